// The attribute belongs on a function; anything else is rejected at parse.
#[pellorin_test::test]
struct NotAFunction;
//~ ERROR 3:1 expected `fn`
