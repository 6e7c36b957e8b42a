// The input ends where a body is due: reported at the invocation.
use pellorin::future::Fuse;
use std::future::Ready;

pub async fn no_body(mut f: Fuse<Ready<u8>>) -> u8 {
    pellorin::select_biased! { x = f => }
    //~ ERROR 6:5 unexpected end of input, expected an expression
}
