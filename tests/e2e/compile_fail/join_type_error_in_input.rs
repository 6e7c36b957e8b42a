// A type error inside an input is reported at the user's own tokens.
pub async fn mistyped(a: std::future::Ready<u8>) {
    pellorin::join!(a, async { 1 + "x" });
    //~ ERROR 3:34 cannot add `&str` to `{integer}`
}
