//! Alternative test-support library: runs an async test body to completion
//! on the test's own thread, sleeping while the body waits.

use std::cell::Cell;
use std::future::Future;
use std::pin::pin;
use std::sync::{Arc, Condvar, Mutex};
use std::task::{Context, Poll, Wake, Waker};

thread_local! {
    static DEPTH: Cell<usize> = const { Cell::new(0) };
}

/// Whether the calling code runs inside `block_on`; tests use it to see that
/// the async test attribute went through this library.
pub fn inside_block_on() -> bool {
    DEPTH.with(|depth| depth.get() > 0)
}

struct Signal {
    woken: Mutex<bool>,
    bell: Condvar,
}

impl Wake for Signal {
    fn wake(self: Arc<Self>) {
        self.wake_by_ref();
    }

    fn wake_by_ref(self: &Arc<Self>) {
        *self.woken.lock().unwrap() = true;
        self.bell.notify_one();
    }
}

pub mod __private {
    use super::*;

    pub fn block_on<F: Future>(body: F) -> F::Output {
        let signal = Arc::new(Signal { woken: Mutex::new(false), bell: Condvar::new() });
        let waker = Waker::from(signal.clone());
        let mut cx = Context::from_waker(&waker);
        let mut body = pin!(body);
        DEPTH.with(|depth| depth.set(depth.get() + 1));
        struct Leave;
        impl Drop for Leave {
            fn drop(&mut self) {
                DEPTH.with(|depth| depth.set(depth.get() - 1));
            }
        }
        let _leave = Leave;
        loop {
            if let Poll::Ready(output) = body.as_mut().poll(&mut cx) {
                return output;
            }
            let mut woken = signal.woken.lock().unwrap();
            while !*woken {
                woken = signal.bell.wait(woken).unwrap();
            }
            *woken = false;
        }
    }
}
