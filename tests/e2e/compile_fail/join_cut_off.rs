// An expression cut off by the end of the input: reported at the invocation.
pub async fn cut_off(a: std::future::Ready<u8>) {
    pellorin::join!(a +);
    //~ ERROR 3:5 unexpected end of input, expected an expression
}
