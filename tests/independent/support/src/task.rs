//! Poll results, the context handed to every poll, and a waker that does nothing.

use core::marker::PhantomData;
use core::task::{RawWaker, RawWakerVTable, Waker};

/// The answer of one poll. A type of its own, so that generated code cannot
/// lean on anything of the standard poll type beyond what it is promised.
#[must_use = "a poll result says whether the work finished"]
#[derive(Debug, PartialEq)]
pub enum Poll<T> {
    Ready(T),
    Pending,
}

pub use Poll::{Pending, Ready};

impl<T> Poll<T> {
    pub fn is_ready(&self) -> bool {
        matches!(self, Ready(_))
    }

    pub fn is_pending(&self) -> bool {
        !self.is_ready()
    }

    pub fn map<U>(self, f: impl FnOnce(T) -> U) -> Poll<U> {
        match self {
            Ready(value) => Ready(f(value)),
            Pending => Pending,
        }
    }

    pub(crate) fn from_std(poll: core::task::Poll<T>) -> Self {
        match poll {
            core::task::Poll::Ready(value) => Ready(value),
            core::task::Poll::Pending => Pending,
        }
    }

    pub(crate) fn into_std(self) -> core::task::Poll<T> {
        match self {
            Ready(value) => core::task::Poll::Ready(value),
            Pending => core::task::Poll::Pending,
        }
    }
}

/// What a poll may use of its task: only the waker.
pub struct Context<'a> {
    waker: &'a Waker,
    // Invariant in 'a, as a borrowed task handle should be.
    _task: PhantomData<fn(&'a ()) -> &'a ()>,
}

impl<'a> Context<'a> {
    pub fn from_waker(waker: &'a Waker) -> Self {
        Context { waker, _task: PhantomData }
    }

    pub fn waker(&self) -> &'a Waker {
        self.waker
    }

    /// Runs `f` with a standard context for the same waker, for polling a
    /// standard future.
    pub(crate) fn as_std<R>(&self, f: impl FnOnce(&mut core::task::Context<'_>) -> R) -> R {
        f(&mut core::task::Context::from_waker(self.waker))
    }
}

static NOOP_VTABLE: RawWakerVTable = RawWakerVTable::new(noop_clone, noop, noop, noop);

unsafe fn noop_clone(_: *const ()) -> RawWaker {
    RawWaker::new(core::ptr::null(), &NOOP_VTABLE)
}

unsafe fn noop(_: *const ()) {}

static NOOP_WAKER: Waker = unsafe { Waker::from_raw(RawWaker::new(core::ptr::null(), &NOOP_VTABLE)) };

/// A waker whose wake-ups go nowhere.
pub fn noop_waker_ref() -> &'static Waker {
    &NOOP_WAKER
}
