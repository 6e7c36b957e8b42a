// One argument token: the error sits on it.
#[pellorin_test::test(value)]
async fn t() {}
//~ ERROR 2:23 invalid argument
