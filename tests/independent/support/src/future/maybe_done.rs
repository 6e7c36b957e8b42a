//! A future kept together with its output once it has one, so that a group
//! of futures can be polled until all are done and the outputs taken after.

use super::FusedFuture;
use core::future::Future as StdFuture;
use core::pin::Pin;
use core::task::{Context, Poll};

pub struct MaybeDone<F: StdFuture> {
    stage: Stage<F>,
}

enum Stage<F: StdFuture> {
    Running(F),
    Finished(F::Output),
    Emptied,
}

pub fn maybe_done<F: StdFuture>(future: F) -> MaybeDone<F> {
    MaybeDone { stage: Stage::Running(future) }
}

impl<F: StdFuture> MaybeDone<F> {
    /// The output, once, after the future finished.
    pub fn take_output(self: Pin<&mut Self>) -> Option<F::Output> {
        // Safety: only a finished stage is moved out, and it holds no future.
        let this = unsafe { self.get_unchecked_mut() };
        match this.stage {
            Stage::Finished(_) => match core::mem::replace(&mut this.stage, Stage::Emptied) {
                Stage::Finished(output) => Some(output),
                _ => unreachable!(),
            },
            _ => None,
        }
    }

    pub fn output_mut(self: Pin<&mut Self>) -> Option<&mut F::Output> {
        // Safety: the output is not pinned; the future is never handed out.
        match unsafe { &mut self.get_unchecked_mut().stage } {
            Stage::Finished(output) => Some(output),
            _ => None,
        }
    }
}

impl<F: StdFuture> StdFuture for MaybeDone<F> {
    type Output = ();

    fn poll(self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<()> {
        // Safety: the running future stays where it is until it is dropped in
        // place by the assignment below.
        let this = unsafe { self.get_unchecked_mut() };
        let output = match &mut this.stage {
            Stage::Running(future) => match unsafe { Pin::new_unchecked(future) }.poll(cx) {
                Poll::Ready(output) => output,
                Poll::Pending => return Poll::Pending,
            },
            Stage::Finished(_) | Stage::Emptied => return Poll::Ready(()),
        };
        this.stage = Stage::Finished(output);
        Poll::Ready(())
    }
}

impl<F: StdFuture> FusedFuture for MaybeDone<F> {
    fn is_terminated(&self) -> bool {
        !matches!(self.stage, Stage::Running(_))
    }
}
