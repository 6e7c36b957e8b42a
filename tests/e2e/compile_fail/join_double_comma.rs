// Two `,` in a row: the second stands where an expression is due.
pub async fn doubled(a: std::future::Ready<u8>, b: std::future::Ready<u8>) {
    pellorin::try_join!(a, , b);
    //~ ERROR 3:28 expected an expression
}
