//! Task types, and a waker that does nothing for single-shot polls.

pub use core::task::{Context, Poll, RawWaker, RawWakerVTable, Waker};

/// A waker whose wake-ups are dropped: for polling once without waiting.
pub fn noop_waker_ref() -> &'static Waker {
    Waker::noop()
}

pub fn noop_waker() -> Waker {
    Waker::noop().clone()
}
