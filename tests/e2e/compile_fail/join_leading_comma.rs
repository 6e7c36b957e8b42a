// A `,` before the first future: no expression where one is due.
pub async fn leading(a: std::future::Ready<u8>) {
    pellorin::join!(, a);
    //~ ERROR 3:21 expected an expression
}
