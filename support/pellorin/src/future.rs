//! Futures: `maybe_done` for join, fused futures for select, `poll_fn`.

use core::mem;
use core::ops::DerefMut;
use core::pin::Pin;
use core::task::{Context, Poll};

pub use core::future::{pending, poll_fn, ready, Future, Pending, PollFn, Ready};

/// A future that knows whether it has finished, so that it is not polled
/// again after that.
pub trait FusedFuture: Future {
    fn is_terminated(&self) -> bool;
}

impl<F: FusedFuture + Unpin + ?Sized> FusedFuture for &mut F {
    fn is_terminated(&self) -> bool {
        (**self).is_terminated()
    }
}

impl<F: FusedFuture + Unpin + ?Sized> FusedFuture for Box<F> {
    fn is_terminated(&self) -> bool {
        (**self).is_terminated()
    }
}

impl<P> FusedFuture for Pin<P>
where
    P: DerefMut,
    P::Target: FusedFuture,
{
    fn is_terminated(&self) -> bool {
        (**self).is_terminated()
    }
}

impl<T> FusedFuture for Pending<T> {
    fn is_terminated(&self) -> bool {
        false
    }
}

pub trait FutureExt: Future {
    /// Wraps the future so that it answers `Pending` once finished and
    /// reports that it has terminated.
    fn fuse(self) -> Fuse<Self>
    where
        Self: Sized,
    {
        Fuse { inner: Some(self) }
    }

    fn poll_unpin(&mut self, cx: &mut Context<'_>) -> Poll<Self::Output>
    where
        Self: Unpin,
    {
        Pin::new(self).poll(cx)
    }
}

impl<F: Future + ?Sized> FutureExt for F {}

#[derive(Debug)]
#[must_use = "futures do nothing unless polled"]
pub struct Fuse<F> {
    inner: Option<F>,
}

impl<F> Fuse<F> {
    /// A fused future that has already terminated.
    pub fn terminated() -> Self {
        Fuse { inner: None }
    }
}

impl<F: Future> Future for Fuse<F> {
    type Output = F::Output;

    fn poll(self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<F::Output> {
        // SAFETY: the inner future is never moved; it is dropped in place.
        let this = unsafe { self.get_unchecked_mut() };
        let Some(inner) = this.inner.as_mut() else {
            return Poll::Pending;
        };
        match unsafe { Pin::new_unchecked(inner) }.poll(cx) {
            Poll::Ready(output) => {
                this.inner = None;
                Poll::Ready(output)
            }
            Poll::Pending => Poll::Pending,
        }
    }
}

impl<F: Future> FusedFuture for Fuse<F> {
    fn is_terminated(&self) -> bool {
        self.inner.is_none()
    }
}

/// A future, then its output once it has finished, then nothing once the
/// output has been taken.
#[derive(Debug)]
pub enum MaybeDone<F: Future> {
    Future(F),
    Done(F::Output),
    Gone,
}

pub fn maybe_done<F: Future>(future: F) -> MaybeDone<F> {
    MaybeDone::Future(future)
}

impl<F: Future> MaybeDone<F> {
    pub fn output_mut(self: Pin<&mut Self>) -> Option<&mut F::Output> {
        // SAFETY: the output is not pinned structurally; the future is not touched.
        match unsafe { self.get_unchecked_mut() } {
            MaybeDone::Done(output) => Some(output),
            _ => None,
        }
    }

    /// The output, once; `None` before the future has finished and after.
    pub fn take_output(self: Pin<&mut Self>) -> Option<F::Output> {
        if !matches!(&*self, MaybeDone::Done(_)) {
            return None;
        }
        // SAFETY: in `Done` there is no future left to keep in place.
        match mem::replace(unsafe { self.get_unchecked_mut() }, MaybeDone::Gone) {
            MaybeDone::Done(output) => Some(output),
            _ => unreachable!(),
        }
    }
}

impl<F: Future> Future for MaybeDone<F> {
    type Output = ();

    /// Ready once the future has finished, on every later poll too, without
    /// polling the future again.
    fn poll(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<()> {
        // SAFETY: the future is polled in place and only replaced (dropped in
        // place) once it has finished.
        let output = match unsafe { self.as_mut().get_unchecked_mut() } {
            MaybeDone::Future(future) => match unsafe { Pin::new_unchecked(future) }.poll(cx) {
                Poll::Ready(output) => output,
                Poll::Pending => return Poll::Pending,
            },
            MaybeDone::Done(_) => return Poll::Ready(()),
            MaybeDone::Gone => panic!("MaybeDone polled after its output was taken"),
        };
        self.set(MaybeDone::Done(output));
        Poll::Ready(())
    }
}

impl<F: Future> FusedFuture for MaybeDone<F> {
    fn is_terminated(&self) -> bool {
        matches!(self, MaybeDone::Gone)
    }
}
