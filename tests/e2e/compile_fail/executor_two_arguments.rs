// Attribute arguments are refused as a whole: the error runs from the first
// argument to the last, and rustc points at the first.
#[pellorin_test::test(a, b)]
async fn t() {}
//~ ERROR 3:23 invalid argument
