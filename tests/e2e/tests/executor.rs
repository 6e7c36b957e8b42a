//! Run-time behaviour of the async test attribute: rewritten functions run
//! under the real test harness, with the other attributes still in force.

// A rewritten body that lost its inner attributes would break the build.
#![deny(unused_variables)]

use e2e::after;

#[pellorin_test::test]
async fn body_runs_to_completion() {
    assert_eq!(after(3, 42).await, 42);
}

#[pellorin_test::test]
async fn several_awaits_run_in_order() {
    let mut seen = Vec::new();
    for i in 0..3 {
        seen.push(after(2, i).await);
    }
    assert_eq!(seen, [0, 1, 2]);
}

#[pellorin_test::test]
#[should_panic(expected = "assertion `left == right` failed")]
async fn a_failing_assertion_fails_the_test() {
    assert_eq!(after(2, 1).await, 2);
}

#[pellorin_test::test]
async fn question_mark_in_a_result_test() -> Result<(), String> {
    let value: u8 = after(2, Ok::<u8, String>(7)).await?;
    assert_eq!(value, 7);
    Ok(())
}

#[pellorin_test::test]
async fn return_leaves_the_body() -> Result<(), String> {
    if after(1, true).await {
        return Ok(());
    }
    Err("`return` did not leave the body".to_string())
}

// Ignored, so the harness must not run it; its value is checked below.
#[pellorin_test::test]
#[ignore]
async fn ignored_and_failing() -> Result<(), String> {
    let _: u8 = after(1, Err::<u8, String>("early".to_string())).await?;
    Err("not reached".to_string())
}

#[test]
fn the_body_value_is_the_functions_value() {
    assert_eq!(ignored_and_failing(), Err("early".to_string()));
    assert_eq!(return_leaves_the_body(), Ok(()));
}

/// A documented test whose body starts with inner attributes.
#[pellorin_test::test]
async fn inner_attributes_are_kept() {
    #![allow(unused_variables)]
    let unused = after(1, ()).await;
}

#[pellorin_test::test]
async fn an_empty_body() {}

#[pellorin_test::test]
async fn a_tail_expression_ending_in_a_block() {
    let ready = after(1, true).await;
    if ready {
        after(1, ()).await
    }
}

// A declarative macro's `vis` fragment reaches the attribute inside an
// invisible group.
macro_rules! async_test {
    ($v:vis $name:ident) => {
        #[pellorin_test::test]
        $v async fn $name() {
            assert_eq!(after(1, 5).await, 5);
        }
    };
}

async_test!(pub made_by_a_declarative_macro);

// A body passed as a `block` fragment arrives wrapped in an invisible group.
macro_rules! async_test_with_body {
    ($name:ident $body:block) => {
        #[pellorin_test::test]
        async fn $name() $body
    };
}

async_test_with_body!(body_from_a_block_fragment {
    assert_eq!(after(1, 7).await, 7);
});

// A visibility forwarded through a second macro.
macro_rules! forward_visibility {
    ($v:vis $name:ident) => {
        async_test!($v $name);
    };
}

forward_visibility!(pub(crate) made_through_two_macros);
