//! Run-time behaviour of the async test attribute.

use e2e::after;

#[pellorin_test::test]
async fn body_runs_to_completion() {
    assert_eq!(after(3, 42).await, 42);
}

#[pellorin_test::test]
async fn the_body_value_is_the_test_result() -> Result<(), String> {
    let value: Result<u8, String> = after(2, Ok(1)).await;
    value.map(|_| ())
}

#[pellorin_test::test]
#[should_panic(expected = "from the body")]
async fn a_panic_in_the_body_fails_the_test() {
    after(1, ()).await;
    panic!("from the body");
}
