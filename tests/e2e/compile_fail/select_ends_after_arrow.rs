// The input ends where a body is due: reported at the invocation (called
// directly, since through the wrapper that span lies in the support crate).
use pellorin::future::Fuse;
use std::future::Ready;

pub async fn no_body(mut f: Fuse<Ready<u8>>) -> u8 {
    pellorin_macro::select_biased_internal! { x = f => }
    //~ ERROR 7:5 unexpected end of input, expected an expression
}
