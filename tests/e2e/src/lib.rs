//! Helpers for the end-to-end tests: futures and streams whose timing the
//! tests control, and a way to poll by hand.

use std::cell::Cell;
use std::future::Future;
use std::pin::Pin;
use std::rc::Rc;
use std::task::{Context, Poll, Waker};

use pellorin::stream::Stream;

/// Ready with its value on its `polls`-th poll, pending before that (it
/// wakes itself, so `block_on` keeps polling). Counts its polls in `polled`.
pub struct After<T> {
    left: u32,
    value: Option<T>,
    pub polled: Rc<Cell<u32>>,
}

pub fn after<T>(polls: u32, value: T) -> After<T> {
    After {
        left: polls.max(1),
        value: Some(value),
        polled: Rc::new(Cell::new(0)),
    }
}

impl<T> After<T> {
    /// A handle on the poll count that outlives the future.
    pub fn counter(&self) -> Rc<Cell<u32>> {
        self.polled.clone()
    }
}

impl<T> Unpin for After<T> {}

impl<T> Future for After<T> {
    type Output = T;

    fn poll(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<T> {
        self.polled.set(self.polled.get() + 1);
        self.left -= 1;
        if self.left == 0 {
            Poll::Ready(self.value.take().expect("After polled after it finished"))
        } else {
            cx.waker().wake_by_ref();
            Poll::Pending
        }
    }
}

/// Polls `future` once with a waker that does nothing.
pub fn poll_once<F: Future + Unpin>(future: &mut F) -> Poll<F::Output> {
    Pin::new(future).poll(&mut Context::from_waker(Waker::noop()))
}

/// A stream of scripted answers: `Some(item)` is an item, `None` a pending
/// poll; after the script it ends. Counts its polls.
pub struct Scripted<T> {
    script: std::collections::VecDeque<Option<T>>,
    hint: (usize, Option<usize>),
    pub polled: Rc<Cell<u32>>,
}

pub fn scripted<T>(script: impl IntoIterator<Item = Option<T>>) -> Scripted<T> {
    Scripted {
        script: script.into_iter().collect(),
        hint: (0, None),
        polled: Rc::new(Cell::new(0)),
    }
}

impl<T> Scripted<T> {
    pub fn with_size_hint(mut self, lower: usize, upper: Option<usize>) -> Self {
        self.hint = (lower, upper);
        self
    }

    pub fn counter(&self) -> Rc<Cell<u32>> {
        self.polled.clone()
    }
}

impl<T> Unpin for Scripted<T> {}

impl<T> Stream for Scripted<T> {
    type Item = T;

    fn poll_next(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<Option<T>> {
        self.polled.set(self.polled.get() + 1);
        match self.script.pop_front() {
            Some(Some(item)) => Poll::Ready(Some(item)),
            Some(None) => {
                cx.waker().wake_by_ref();
                Poll::Pending
            }
            None => Poll::Ready(None),
        }
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        self.hint
    }
}
