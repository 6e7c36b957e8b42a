// Only a brace block may go without a comma: an `if` body needs one.
use pellorin::future::Fuse;
use std::future::Ready;

pub async fn two(mut a: Fuse<Ready<u8>>, mut b: Fuse<Ready<u8>>, c: bool) -> u8 {
    pellorin::select_biased! {
        x = a => if c { x } else { 0 }
        y = b => y,
    }
    //~ ERROR 8:9 expected `,`
}
