//! Run-time behaviour of `stream_select!`.

use e2e::scripted;
use pellorin::executor::block_on;
use pellorin::stream::{self, Stream, StreamExt};
use pellorin::stream_select;

#[test]
fn merges_every_item_of_every_stream() {
    let merged = stream_select!(
        stream::iter(vec![1, 2, 3]),
        stream::iter(vec![10, 20]),
        stream::iter(vec![100])
    );
    let mut items: Vec<i32> = block_on(merged.collect());
    items.sort_unstable();
    assert_eq!(items, vec![1, 2, 3, 10, 20, 100]);
}

#[test]
fn an_ended_stream_is_dropped_and_not_polled_again() {
    let ended = scripted::<u8>([]);
    let ended_polls = ended.counter();
    let mut merged = stream_select!(ended, scripted([None, Some(5)]));
    let items: Vec<u8> = block_on(async { merged.by_ref_collect().await });
    assert_eq!(items, vec![5]);
    assert_eq!(ended_polls.get(), 1);
    assert_eq!(merged.size_hint(), (0, Some(0)));
}

#[test]
fn size_hint_adds_the_hints_of_the_streams() {
    let merged = stream_select!(
        scripted::<u8>([]).with_size_hint(1, Some(2)),
        scripted::<u8>([]).with_size_hint(3, Some(4)),
    );
    assert_eq!(merged.size_hint(), (4, Some(6)));
    let unbounded = stream_select!(
        scripted::<u8>([]).with_size_hint(1, Some(2)),
        scripted::<u8>([]).with_size_hint(3, None),
    );
    assert_eq!(unbounded.size_hint(), (4, None));
}

/// Collects through a mutable reference, so that the merged stream stays
/// usable afterwards.
trait ByRefCollect: Stream + Unpin + Sized {
    async fn by_ref_collect(&mut self) -> Vec<Self::Item> {
        let mut items = Vec::new();
        while let Some(item) = self.next().await {
            items.push(item);
        }
        items
    }
}

impl<S: Stream + Unpin> ByRefCollect for S {}
