//! An awaitable future made of a closure that is called on every poll.

use crate::task::{Context, Poll};
use core::pin::Pin;

pub struct PollFn<F> {
    step: F,
}

// The closure is never pinned: only a mutable call is made through the pin.
impl<F> Unpin for PollFn<F> {}

pub fn poll_fn<T, F>(step: F) -> PollFn<F>
where
    F: FnMut(&mut Context<'_>) -> Poll<T>,
{
    PollFn { step }
}

impl<T, F> core::future::Future for PollFn<F>
where
    F: FnMut(&mut Context<'_>) -> Poll<T>,
{
    type Output = T;

    fn poll(self: Pin<&mut Self>, cx: &mut core::task::Context<'_>) -> core::task::Poll<T> {
        let mut own_cx = Context::from_waker(cx.waker());
        (self.get_mut().step)(&mut own_cx).into_std()
    }
}
