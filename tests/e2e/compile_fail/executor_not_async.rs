// Only an `async fn` can be rewritten; the error sits on `fn`.
#[pellorin_test::test]
pub fn t() {
    let _ = 1;
}
//~ ERROR 3:5 Only async functions are supported
