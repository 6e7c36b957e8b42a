// A second `complete` case: reported at the second word.
use pellorin::future::Fuse;
use std::future::Ready;

pub async fn twice(mut a: Fuse<Ready<u8>>) -> u8 {
    pellorin::select! {
        complete => 0,
        x = a => x,
        complete => 1,
    }
    //~ ERROR 9:9 multiple `complete` cases found, only one allowed
}
