// `complete` is a keyword here, not a pattern: the `=` is where `=>` is due.
use pellorin::future::Fuse;
use std::future::Ready;

pub async fn keyword(mut f: Fuse<Ready<u8>>) -> u8 {
    pellorin::select! {
        complete = f => 1,
    }
    //~ ERROR 7:18 expected `=>`
}
