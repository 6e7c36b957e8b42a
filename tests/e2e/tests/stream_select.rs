//! Run-time behaviour of `stream_select!`.

use std::cell::{Cell, RefCell};
use std::collections::HashSet;
use std::pin::Pin;
use std::task::{Context, Poll, Waker};

use e2e::scripted;
use pellorin::executor::block_on;
use pellorin::stream::{self, Stream, StreamExt};
use pellorin::stream_select;

/// Polls a stream once with a waker that does nothing.
fn poll_stream<S: Stream + Unpin>(stream: &mut S) -> Poll<Option<S::Item>> {
    Pin::new(stream).poll_next(&mut Context::from_waker(Waker::noop()))
}

/// Panics when polled after it has answered its end, as the stream contract
/// allows a stream to.
struct PanicAfterEnd<S> {
    inner: S,
    ended: bool,
}

fn panic_after_end<S>(inner: S) -> PanicAfterEnd<S> {
    PanicAfterEnd { inner, ended: false }
}

impl<S: Stream + Unpin> Stream for PanicAfterEnd<S> {
    type Item = S::Item;

    fn poll_next(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<Option<S::Item>> {
        assert!(!self.ended, "polled after its end");
        let answer = Pin::new(&mut self.inner).poll_next(cx);
        if let Poll::Ready(None) = answer {
            self.ended = true;
        }
        answer
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        self.inner.size_hint()
    }
}

fn sorted<T: Ord>(mut items: Vec<T>) -> Vec<T> {
    items.sort_unstable();
    items
}

#[test]
fn merges_every_item_of_every_stream() {
    let merged = stream_select!(stream::iter(vec![1, 2, 3]), stream::iter(vec![10, 20]), stream::iter(vec![100]));
    let items: Vec<i32> = block_on(merged.collect());
    assert_eq!(sorted(items), vec![1, 2, 3, 10, 20, 100]);
}

#[test]
fn pending_streams_lose_and_duplicate_nothing() {
    for _ in 0..50 {
        let merged = stream_select!(
            panic_after_end(scripted([Some(1), None, Some(2), None, None, Some(3)])),
            panic_after_end(scripted([None, Some(10), Some(20), None])),
            panic_after_end(scripted([Some(100), Some(200)])),
        );
        let items: Vec<i32> = block_on(merged.collect());
        assert_eq!(sorted(items), vec![1, 2, 3, 10, 20, 100, 200]);
    }
}

#[test]
fn items_of_one_stream_keep_their_order() {
    let merged = stream_select!(stream::iter(0..50), stream::iter(100..150));
    let items: Vec<i32> = block_on(merged.collect());
    let low: Vec<i32> = items.iter().copied().filter(|&i| i < 100).collect();
    let high: Vec<i32> = items.iter().copied().filter(|&i| i >= 100).collect();
    assert_eq!(low, (0..50).collect::<Vec<_>>());
    assert_eq!(high, (100..150).collect::<Vec<_>>());
}

#[test]
fn either_ready_stream_can_come_first() {
    let mut firsts = HashSet::new();
    for _ in 0..200 {
        let mut merged = stream_select!(stream::iter([0]), stream::iter([1]));
        match poll_stream(&mut merged) {
            Poll::Ready(Some(first)) => firsts.insert(first),
            other => panic!("expected an item, got {other:?}"),
        };
    }
    assert_eq!(firsts, HashSet::from([0, 1]));
}

#[test]
fn a_stream_that_ends_while_another_is_pending_leaves_the_merge_pending() {
    let ended = scripted::<u8>([]).with_size_hint(7, Some(7));
    let ended_polls = ended.counter();
    let slow = scripted([None, Some(5)]).with_size_hint(1, Some(1));
    let slow_polls = slow.counter();
    let mut merged = stream_select!(panic_after_end(ended), panic_after_end(slow));

    assert_eq!(poll_stream(&mut merged), Poll::Pending);
    assert_eq!(ended_polls.get(), 1);
    // The ended stream is gone: neither polled nor counted again.
    assert_eq!(merged.size_hint(), (1, Some(1)));
    assert_eq!(poll_stream(&mut merged), Poll::Ready(Some(5)));
    assert_eq!(poll_stream(&mut merged), Poll::Ready(None));
    assert_eq!(ended_polls.get(), 1);
    assert_eq!(slow_polls.get(), 3);

    // Ended for good: later calls answer the end without polling anything.
    for _ in 0..3 {
        assert_eq!(poll_stream(&mut merged), Poll::Ready(None));
    }
    assert_eq!((ended_polls.get(), slow_polls.get()), (1, 3));
    assert_eq!(merged.size_hint(), (0, Some(0)));
}

#[test]
fn a_stream_that_ends_in_a_call_that_returns_an_item_is_not_polled_again() {
    // Shuffling puts the empty stream first in about half of the calls; then
    // it ends in the same call in which the other stream yields.
    for _ in 0..100 {
        let empty = scripted::<u32>([]);
        let empty_polls = empty.counter();
        let merged = stream_select!(panic_after_end(empty), panic_after_end(stream::iter(1..=3)));
        let items: Vec<u32> = block_on(merged.collect());
        assert_eq!(items, vec![1, 2, 3]);
        assert_eq!(empty_polls.get(), 1);
    }
}

#[test]
fn size_hint_adds_the_hints_of_the_streams() {
    let hinted = |lower, upper| scripted::<u8>([]).with_size_hint(lower, upper);
    let cases = [
        ((1, Some(2)), (3, Some(4)), (4, Some(6))),
        ((1, Some(2)), (3, None), (4, None)),
        ((1, None), (3, Some(4)), (4, None)),
        ((0, Some(0)), (0, Some(0)), (0, Some(0))),
        // Overflow saturates the lower bound and drops the upper bound.
        ((usize::MAX, None), (1, Some(2)), (usize::MAX, None)),
        ((usize::MAX, Some(usize::MAX)), (1, Some(1)), (usize::MAX, None)),
        ((usize::MAX - 1, Some(usize::MAX - 1)), (1, Some(1)), (usize::MAX, Some(usize::MAX))),
    ];
    for ((l0, u0), (l1, u1), expected) in cases {
        let merged = stream_select!(hinted(l0, u0), hinted(l1, u1));
        assert_eq!(merged.size_hint(), expected, "{:?} + {:?}", (l0, u0), (l1, u1));
    }
    let three = stream_select!(hinted(usize::MAX, None), hinted(usize::MAX, None), hinted(5, Some(5)));
    assert_eq!(three.size_hint(), (usize::MAX, None));
}

#[test]
fn three_and_eleven_streams_work() {
    let three = stream_select!(stream::iter(vec!['a']), stream::iter(vec!['b', 'c']), stream::iter(vec![]));
    assert_eq!(sorted(block_on(three.collect::<Vec<char>>())), vec!['a', 'b', 'c']);

    let eleven = stream_select!(
        stream::iter(0..1),
        stream::iter(10..12),
        stream::iter(20..23),
        stream::iter(30..34),
        stream::iter(40..45),
        stream::iter(50..56),
        stream::iter(60..67),
        stream::iter(70..78),
        stream::iter(80..89),
        stream::iter(90..100),
        panic_after_end(scripted([None, Some(1000), None])),
    );
    assert_eq!(eleven.size_hint(), (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10, None));
    let expected: Vec<i32> = (0..10).flat_map(|k| k * 10..k * 10 + k + 1).chain([1000]).collect();
    assert_eq!(sorted(block_on(eleven.collect::<Vec<i32>>())), sorted(expected));
}

#[test]
fn arguments_are_evaluated_once_in_order_and_the_merge_is_debug() {
    let log = RefCell::new(Vec::new());
    let calls = Cell::new(0);
    let merged = stream_select!(
        {
            log.borrow_mut().push("first");
            stream::iter(vec![1u8])
        },
        (|| {
            calls.set(calls.get() + 1);
            log.borrow_mut().push("second");
            stream::iter(vec![2u8])
        })(),
    );
    assert_eq!(*log.borrow(), ["first", "second"]);
    assert_eq!(calls.get(), 1);
    assert!(format!("{merged:?}").starts_with("StreamSelect(Some("));
    assert_eq!(sorted(block_on(merged.collect::<Vec<u8>>())), vec![1, 2]);
}

#[test]
fn streams_can_be_borrowed_mutably() {
    let mut a = stream::iter(vec![1, 2]);
    let mut b = stream::iter(vec![3]);
    let merged = stream_select!(&mut a, &mut b);
    let items: Vec<i32> = block_on(merged.collect());
    assert_eq!(sorted(items), vec![1, 2, 3]);
    assert_eq!(poll_stream(&mut a), Poll::Ready(None));
}

/// Streams captured as expressions by a user's macro arrive in invisible
/// groups; each is still one argument.
macro_rules! merge_two {
    ($a:expr, $b:expr) => {
        stream_select!($a, $b)
    };
}

#[test]
fn streams_forwarded_as_captured_expressions() {
    let merged = merge_two!(stream::iter(vec![1, 2]), stream::iter(vec![3]));
    assert_eq!(sorted(block_on(merged.collect::<Vec<i32>>())), vec![1, 2, 3]);
}
