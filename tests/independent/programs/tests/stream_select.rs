//! stream_select against the alternative support library.

use independent_programs::{collect, items, poll_stream_once, stream, stream_with_hint, Step};
use pellorin_alt as __pellorin_crate;
use pellorin_alt::stream::Stream;
use pellorin_alt::task::Poll;
use pellorin_macro::stream_select_internal;

#[test]
fn every_item_arrives_in_each_streams_order_then_the_end() {
    let (a, a_polls) = stream(vec![Step::Item(1), Step::Wait, Step::Item(2), Step::Item(3)]);
    let (b, b_polls) = stream(vec![Step::Wait, Step::Item(10), Step::Wait, Step::Item(20)]);
    let (c, _) = stream(items([100]));
    let mut merged = stream_select_internal!(a, b, c,);
    let (got, _) = collect(&mut merged);
    let mut sorted = got.clone();
    sorted.sort();
    assert_eq!(sorted, [1, 2, 3, 10, 20, 100]);
    let from = |range: std::ops::Range<i32>| got.iter().copied().filter(|v| range.contains(v)).collect::<Vec<_>>();
    assert_eq!(from(0..10), [1, 2, 3]);
    assert_eq!(from(10..100), [10, 20]);
    // Ended streams are dropped from the merged one: nothing is polled again.
    let polls = (a_polls.get(), b_polls.get());
    assert_eq!(poll_stream_once(&mut merged), Poll::Ready(None));
    assert_eq!(poll_stream_once(&mut merged), Poll::Ready(None));
    assert_eq!((a_polls.get(), b_polls.get()), polls);
    assert_eq!(merged.size_hint(), (0, Some(0)));
}

#[test]
fn ready_streams_are_visited_in_a_random_order() {
    let mut firsts = std::collections::BTreeSet::new();
    for _ in 0..200 {
        let mut merged = stream_select_internal!(stream(items([0])).0, stream(items([1])).0, stream(items([2])).0);
        if let Poll::Ready(Some(first)) = poll_stream_once(&mut merged) {
            firsts.insert(first);
        }
    }
    assert_eq!(firsts.into_iter().collect::<Vec<_>>(), [0, 1, 2]);
}

#[test]
fn a_stream_that_ends_while_another_waits_is_cleared() {
    let ((ended, ended_polls), ended_hints) = stream_with_hint(Vec::<Step<u8>>::new(), (0, Some(0)));
    let (waiting, _) = stream(vec![Step::Wait, Step::Item(5)]);
    let mut merged = stream_select_internal!(ended, waiting);
    assert_eq!(poll_stream_once(&mut merged), Poll::Pending);
    assert_eq!(ended_polls.get(), 1);
    assert_eq!(merged.size_hint(), (1, Some(1)));
    assert_eq!(poll_stream_once(&mut merged), Poll::Ready(Some(5)));
    assert_eq!(poll_stream_once(&mut merged), Poll::Ready(None));
    assert_eq!(ended_polls.get(), 1);
    assert_eq!(ended_hints.get(), 0, "a cleared stream is not asked for its hint");
}

#[test]
fn size_hints_add_up() {
    let cases = [
        ((1, Some(2)), (3, Some(4)), (4, Some(6))),
        ((1, Some(2)), (3, None), (4, None)),
        ((1, None), (3, Some(4)), (4, None)),
    ];
    for (left, right, sum) in cases {
        let ((a, _), _) = stream_with_hint(items([1]), left);
        let ((b, _), _) = stream_with_hint(items([2]), right);
        let merged = stream_select_internal!(a, b);
        assert_eq!(merged.size_hint(), sum, "{left:?} + {right:?}");
    }
}
