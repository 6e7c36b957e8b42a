//! Futures that can tell they have finished, so they are not polled again.

use core::ops::DerefMut;
use core::pin::Pin;

pub trait FusedFuture {
    /// `true` once the future has produced its output.
    fn is_terminated(&self) -> bool;
}

impl<F: FusedFuture + ?Sized> FusedFuture for &mut F {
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
