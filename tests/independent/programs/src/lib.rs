//! Futures and streams with a scripted course, and small drivers, for the
//! run tests of the macros against the alternative libraries.

use pellorin_alt::future::FusedFuture;
use pellorin_alt::stream::Stream;
use pellorin_alt::task::{Context, Poll};
use std::cell::Cell;
use std::future::Future;
use std::pin::Pin;
use std::rc::Rc;
use std::task::Waker;

/// A shared poll counter.
#[derive(Clone, Default)]
pub struct Polls(Rc<Cell<usize>>);

impl Polls {
    pub fn get(&self) -> usize {
        self.0.get()
    }

    fn bump(&self) {
        self.0.set(self.0.get() + 1);
    }
}

/// A future that is pending for a number of polls, waking its task each time,
/// then ready with its value. Polling it after that is a fault of the caller.
pub struct Scripted<T> {
    waits: usize,
    value: Option<T>,
    polls: Polls,
}

impl<T> Unpin for Scripted<T> {}

/// Ready at poll `waits + 1`.
pub fn after<T>(waits: usize, value: T) -> (Scripted<T>, Polls) {
    let polls = Polls::default();
    (Scripted { waits, value: Some(value), polls: polls.clone() }, polls)
}

/// Never ready.
pub fn never<T>() -> (Scripted<T>, Polls) {
    let polls = Polls::default();
    (Scripted { waits: usize::MAX, value: None, polls: polls.clone() }, polls)
}

impl<T> Future for Scripted<T> {
    type Output = T;

    fn poll(mut self: Pin<&mut Self>, cx: &mut std::task::Context<'_>) -> std::task::Poll<T> {
        self.polls.bump();
        if self.waits > 0 {
            self.waits -= 1;
            cx.waker().wake_by_ref();
            return std::task::Poll::Pending;
        }
        std::task::Poll::Ready(self.value.take().expect("polled after it finished"))
    }
}

impl<T> FusedFuture for Scripted<T> {
    fn is_terminated(&self) -> bool {
        self.value.is_none() && self.waits == 0
    }
}

/// One step of a scripted stream.
#[derive(Clone, Debug)]
pub enum Step<T> {
    Item(T),
    Wait,
}

/// A stream that follows its steps, then ends; after the end it answers the
/// end again. Its size hint is fixed by the test.
pub struct ScriptedStream<T> {
    steps: std::collections::VecDeque<Step<T>>,
    hint: (usize, Option<usize>),
    polls: Polls,
    hints_asked: Polls,
}

impl<T> Unpin for ScriptedStream<T> {}

pub fn stream<T>(steps: Vec<Step<T>>) -> (ScriptedStream<T>, Polls) {
    let items = steps.iter().filter(|s| matches!(s, Step::Item(_))).count();
    stream_with_hint(steps, (items, Some(items))).0
}

/// Also gives the counter of size-hint requests.
pub fn stream_with_hint<T>(
    steps: Vec<Step<T>>,
    hint: (usize, Option<usize>),
) -> ((ScriptedStream<T>, Polls), Polls) {
    let polls = Polls::default();
    let hints_asked = Polls::default();
    let s = ScriptedStream { steps: steps.into(), hint, polls: polls.clone(), hints_asked: hints_asked.clone() };
    ((s, polls), hints_asked)
}

pub fn items<T>(values: impl IntoIterator<Item = T>) -> Vec<Step<T>> {
    values.into_iter().map(Step::Item).collect()
}

impl<T> Stream for ScriptedStream<T> {
    type Item = T;

    fn poll_next(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<Option<T>> {
        self.polls.bump();
        match self.steps.pop_front() {
            Some(Step::Item(value)) => Poll::Ready(Some(value)),
            Some(Step::Wait) => {
                cx.waker().wake_by_ref();
                Poll::Pending
            }
            None => Poll::Ready(None),
        }
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        self.hints_asked.bump();
        self.hint
    }
}

/// Polls a stream once with a waker that does nothing.
pub fn poll_stream_once<S: Stream + Unpin>(stream: &mut S) -> Poll<Option<S::Item>> {
    let mut cx = Context::from_waker(pellorin_alt::task::noop_waker_ref());
    Stream::poll_next(Pin::new(stream), &mut cx)
}

/// Drains a stream on the alternative executor: its items, and how many
/// polls answered `Pending` on the way.
pub fn collect<S: Stream + Unpin>(stream: &mut S) -> (Vec<S::Item>, usize) {
    pellorin_test::__private::block_on(async {
        let mut out = Vec::new();
        let mut pendings = 0;
        loop {
            let step = pellorin_alt::future::poll_fn(|cx| {
                let answer = Stream::poll_next(Pin::new(&mut *stream), cx);
                if answer.is_pending() {
                    pendings += 1;
                }
                answer
            })
            .await;
            match step {
                Some(item) => out.push(item),
                None => return (out, pendings),
            }
        }
    })
}

/// Polls a standard future once with a waker that does nothing.
pub fn poll_once<F: Future + Unpin>(future: &mut F) -> std::task::Poll<F::Output> {
    let waker: &Waker = pellorin_alt::task::noop_waker_ref();
    Pin::new(future).poll(&mut std::task::Context::from_waker(waker))
}

pub use pellorin_test::__private::block_on;

/// Wrappers of the kind a support library ships: they bring the hidden root
/// into scope themselves, so callers need no `use` of their own.
#[macro_export]
macro_rules! join {
    ($($input:tt)*) => {{
        use $crate::__alt as __pellorin_crate;
        $crate::__macros::join_internal!($($input)*)
    }};
}

#[macro_export]
macro_rules! select_biased {
    ($($input:tt)*) => {{
        use $crate::__alt as __pellorin_crate;
        $crate::__macros::select_biased_internal!($($input)*)
    }};
}

#[doc(hidden)]
pub use pellorin_alt as __alt;
#[doc(hidden)]
pub use pellorin_macro as __macros;
