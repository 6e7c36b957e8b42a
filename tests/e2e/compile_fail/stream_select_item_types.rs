// Streams of different item types do not merge into a stream.
use pellorin::stream::{self, Stream};

fn merged_stream<S: Stream>(s: S) -> S {
    s
}

pub fn mixed() {
    let _ = merged_stream(pellorin::stream_select!(stream::iter(vec![1u8]), stream::iter(vec!["text"])));
    //~ ERROR 9:27 type mismatch resolving `<Iter<IntoIter<&str>> as Stream>::Item == u8`
}
