//! The async test attribute, run by the harness through the alternative
//! test-support library's block_on.

use independent_programs::after;
use pellorin_alt as __pellorin_crate;
use pellorin_macro::{join_internal, test_internal};

#[test_internal]
async fn body_runs_inside_the_alternative_block_on() {
    assert!(pellorin_test::inside_block_on());
    let (f, polls) = after(3, 9);
    assert_eq!(f.await, 9);
    assert_eq!(polls.get(), 4);
}

#[test_internal]
async fn the_body_value_is_the_test_result() -> Result<(), String> {
    let value = after(1, Ok::<u8, String>(1)).0.await?;
    assert_eq!(value, 1);
    Ok(())
}

#[test_internal]
#[should_panic(expected = "from the body")]
async fn a_panic_in_the_body_fails_the_test() {
    after(1, ()).0.await;
    panic!("from the body");
}

#[test_internal]
async fn other_macros_work_inside_an_async_test() {
    let (a, _) = after(2, 'a');
    let (b, _) = after(0, 'b');
    assert_eq!(join_internal!(a, b), ('a', 'b'));
}
