//! The future trait of this library, bridged from the standard one, and the
//! future helpers that generated code names.

mod fused;
mod maybe_done;
mod poll_fn;

pub use fused::FusedFuture;
pub use maybe_done::{maybe_done, MaybeDone};
pub use poll_fn::{poll_fn, PollFn};

use crate::task::{Context, Poll};
use core::pin::Pin;

/// A future as this library polls it. Every standard future is one; nothing
/// else can be, so users keep writing standard futures and async blocks.
pub trait Future {
    type Output;
    fn poll(self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<Self::Output>;
}

impl<F: core::future::Future + ?Sized> Future for F {
    type Output = <F as core::future::Future>::Output;

    fn poll(self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<Self::Output> {
        Poll::from_std(cx.as_std(|std_cx| core::future::Future::poll(self, std_cx)))
    }
}

pub trait FutureExt: Future {
    /// Polls a future that may move, without pinning it first.
    fn poll_unpin(&mut self, cx: &mut Context<'_>) -> Poll<Self::Output>
    where
        Self: Unpin,
    {
        Future::poll(Pin::new(self), cx)
    }
}

impl<F: Future + ?Sized> FutureExt for F {}
