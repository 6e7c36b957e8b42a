// A second `default` case: reported at the second word, before its body is read.
use pellorin::future::Fuse;
use std::future::Ready;

pub async fn twice(mut a: Fuse<Ready<u8>>) -> u8 {
    pellorin::select_biased! {
        x = a => x,
        default => 0,
        default =>
    }
    //~ ERROR 9:9 multiple `default` cases found, only one allowed
}
