//! Run-time behaviour of `select!` and `select_biased!`: visiting order, the
//! `default` and `complete` cases, futures polled in place, control flow in
//! bodies, and polling without heap allocation.

use std::alloc::{GlobalAlloc, Layout, System};
use std::cell::Cell;
use std::future::Future;
use std::panic::{self, AssertUnwindSafe};
use std::pin::{pin, Pin};
use std::rc::Rc;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Arc;
use std::task::{Context, Poll, Wake, Waker};

use e2e::{after, poll_once};
use pellorin::executor::block_on;
use pellorin::future::{self, FusedFuture, FutureExt};
use pellorin::{select, select_biased};

/// Counts heap allocations per thread, so that a test can watch its own.
struct CountingAllocator;

thread_local! {
    static ALLOCATIONS: Cell<usize> = const { Cell::new(0) };
}

unsafe impl GlobalAlloc for CountingAllocator {
    unsafe fn alloc(&self, layout: Layout) -> *mut u8 {
        let _ = ALLOCATIONS.try_with(|n| n.set(n.get() + 1));
        unsafe { System.alloc(layout) }
    }

    unsafe fn dealloc(&self, ptr: *mut u8, layout: Layout) {
        unsafe { System.dealloc(ptr, layout) }
    }
}

#[global_allocator]
static ALLOCATOR: CountingAllocator = CountingAllocator;

fn allocations() -> usize {
    ALLOCATIONS.with(|n| n.get())
}

/// Never ready; counts its polls, asks for a wake-up on each and tells when
/// it has been dropped.
struct Probe {
    polls: Rc<Cell<u32>>,
    dropped: Rc<Cell<bool>>,
}

impl Probe {
    fn new() -> (Probe, Rc<Cell<u32>>, Rc<Cell<bool>>) {
        let polls = Rc::new(Cell::new(0));
        let dropped = Rc::new(Cell::new(false));
        let probe = Probe {
            polls: polls.clone(),
            dropped: dropped.clone(),
        };
        (probe, polls, dropped)
    }
}

impl Future for Probe {
    type Output = u8;

    fn poll(self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<u8> {
        self.polls.set(self.polls.get() + 1);
        cx.waker().wake_by_ref();
        Poll::Pending
    }
}

impl FusedFuture for Probe {
    fn is_terminated(&self) -> bool {
        false
    }
}

impl Drop for Probe {
    fn drop(&mut self) {
        self.dropped.set(true);
    }
}

/// A waker of the enclosing task that counts the wake-ups reaching it.
#[derive(Default)]
struct CountWakes(AtomicUsize);

impl Wake for CountWakes {
    fn wake(self: Arc<Self>) {
        self.0.fetch_add(1, Ordering::SeqCst);
    }

    fn wake_by_ref(self: &Arc<Self>) {
        self.0.fetch_add(1, Ordering::SeqCst);
    }
}

/// A fused future that has finished already; its poll counter is returned.
fn finished() -> (future::Fuse<e2e::After<u8>>, Rc<Cell<u32>>) {
    let inner = after(1, 0u8);
    let polls = inner.counter();
    let mut fused = inner.fuse();
    assert_eq!(poll_once(&mut fused), Poll::Ready(0));
    assert!(fused.is_terminated());
    (fused, polls)
}

/// The message of a panic payload.
fn panic_message(payload: Box<dyn std::any::Any + Send>) -> String {
    match payload.downcast::<String>() {
        Ok(text) => *text,
        Err(payload) => payload
            .downcast::<&'static str>()
            .map(|text| text.to_string())
            .unwrap_or_default(),
    }
}

const ALL_COMPLETED: &str =
    "all pellorin in select! were completed, but no `complete =>` handler was provided";

#[test]
fn select_biased_takes_the_first_ready_case_in_written_order() {
    for _ in 0..50 {
        let mut later = after(3, 'l').fuse();
        let mut a = future::ready('a').fuse();
        let mut b = future::ready('b').fuse();
        let first = block_on(async {
            select_biased! {
                x = later => x,
                x = a => x,
                x = b => x,
            }
        });
        assert_eq!(first, 'a');
    }
    // Pending cases before the ready one do not win either.
    let (mut pending, _, _) = Probe::new();
    let mut c = after(2, 'c').fuse();
    let winner = block_on(async {
        select_biased! {
            x = pending => x as char,
            x = c => x,
        }
    });
    assert_eq!(winner, 'c');
}

#[test]
fn select_visits_the_cases_in_shuffled_order() {
    let mut wins = [0u32; 3];
    for _ in 0..600 {
        let i: usize = block_on(async {
            select! {
                x = future::ready(0).fuse() => x,
                x = future::ready(1).fuse() => x,
                x = future::ready(2).fuse() => x,
            }
        });
        wins[i] += 1;
    }
    assert!(wins.iter().all(|&n| n > 0), "every ready case wins sometimes: {wins:?}");
}

#[test]
fn default_polls_each_live_future_once_with_a_waker_that_does_nothing() {
    let (mut live, live_polls, live_dropped) = Probe::new();
    let (mut done, done_polls) = finished();
    let (fresh, fresh_polls, fresh_dropped) = Probe::new();
    let mut fresh = Some(fresh);
    let wakes = Arc::new(CountWakes::default());
    let waker = Waker::from(wakes.clone());
    let mut task = pin!(async {
        select_biased! {
            x = live => x,
            x = done => x,
            x = fresh.take().unwrap() => x,
            default => {
                // The fresh local is gone before any body runs; the path
                // future is the user's and stays.
                assert!(fresh_dropped.get());
                assert!(!live_dropped.get());
                9
            }
        }
    });
    assert_eq!(task.as_mut().poll(&mut Context::from_waker(&waker)), Poll::Ready(9));
    assert_eq!(live_polls.get(), 1);
    assert_eq!(fresh_polls.get(), 1);
    assert_eq!(done_polls.get(), 1, "a terminated future is not polled");
    assert_eq!(wakes.0.load(Ordering::SeqCst), 0, "no wake-up reaches the task");
}

#[test]
fn default_does_not_run_when_a_case_is_ready() {
    let (mut pending, _, _) = Probe::new();
    let mut ready = future::ready(5u8).fuse();
    let got = block_on(async {
        select_biased! {
            x = pending => x,
            default => 0,
            x = ready => x,
        }
    });
    assert_eq!(got, 5);
}

#[test]
fn complete_runs_once_every_future_has_terminated_also_beside_default() {
    let (mut a, _) = finished();
    let (mut b, _) = finished();
    let plain = block_on(async {
        select_biased! {
            x = a => x,
            x = b => x,
            complete => 100,
        }
    });
    assert_eq!(plain, 100);
    let with_default = block_on(async {
        select! {
            default => 1,
            x = a => x,
            complete => 100,
            x = b => x,
        }
    });
    assert_eq!(with_default, 100);
    // No ordinary case at all.
    assert_eq!(block_on(async { select_biased! { complete => 7 } }), 7);
    assert_eq!(block_on(async { select! { default => 1, complete => 7 } }), 7);
}

#[test]
fn without_complete_every_future_terminated_panics() {
    let runs: [fn(); 2] = [
        || {
            let (mut a, _) = finished();
            block_on(async { select_biased! { x = a => x } });
        },
        || {
            let (mut a, _) = finished();
            block_on(async {
                select! {
                    x = a => x,
                    default => 0,
                }
            });
        },
    ];
    for run in runs {
        let payload = panic::catch_unwind(AssertUnwindSafe(run)).expect_err("the select panics");
        let message = panic_message(payload);
        assert_eq!(message, ALL_COMPLETED);
        assert_eq!(message.len(), 81);
    }
}

#[test]
fn a_path_future_is_polled_in_place_and_stays_usable() {
    let slow = after(3, 'a');
    let slow_polls = slow.counter();
    let mut a = slow.fuse();
    let mut b = after(1, 'b').fuse();
    let mut seen = Vec::new();
    block_on(async {
        loop {
            select_biased! {
                x = a => seen.push(x),
                x = b => seen.push(x),
                complete => break,
            }
        }
    });
    assert_eq!(seen, ['b', 'a']);
    // Three polls over two selects: the state survived between them.
    assert_eq!(slow_polls.get(), 3);
    assert!(a.is_terminated() && b.is_terminated());
    assert_eq!(poll_once(&mut a), Poll::Pending);
}

async fn doubled_or_zero(ready: bool) -> u8 {
    let mut a = if ready {
        future::ready(21u8).fuse()
    } else {
        future::Fuse::terminated()
    };
    select_biased! {
        x = a => return x * 2,
        complete => {}
    }
    0
}

async fn checked(input: Result<u8, String>) -> Result<u8, String> {
    let got = select_biased! {
        r = future::ready(input).fuse() => r? + 1,
    };
    Ok(got)
}

#[test]
fn control_flow_in_bodies_acts_on_the_surrounding_code() {
    assert_eq!(block_on(doubled_or_zero(true)), 42);
    assert_eq!(block_on(doubled_or_zero(false)), 0);
    assert_eq!(block_on(checked(Ok(1))), Ok(2));
    assert_eq!(block_on(checked(Err("no".into()))), Err("no".to_string()));

    let mut odd_sum = 0;
    let last = block_on(async {
        let mut i = 0u32;
        loop {
            i += 1;
            select_biased! {
                x = future::ready(i).fuse() => {
                    if x % 2 == 0 {
                        continue;
                    }
                    odd_sum += x;
                    if x >= 7 {
                        break x;
                    }
                }
            }
        }
    });
    assert_eq!((odd_sum, last), (1 + 3 + 5 + 7, 7));

    // `.await` in a body waits inside the surrounding future.
    let awaited = block_on(async {
        select! {
            x = future::ready(1).fuse() => after(2, x + 1).await,
        }
    });
    assert_eq!(awaited, 2);
}

#[test]
fn under_default_a_body_naming_result_sees_the_generated_binding() {
    // Called directly: through a macro_rules wrapper, hygiene would hide it.
    use pellorin as __pellorin_crate;
    let result = "user";
    let mut ready = future::ready(7u8).fuse();
    let mut seen = Vec::new();
    block_on(async {
        loop {
            pellorin_macro::select_internal! {
                x = ready => seen.push(matches!(result, __PrivResult::_0(7)) && x == 7),
                complete => {
                    seen.push(matches!(result, __PrivResult::Complete));
                    break;
                }
                default => seen.push(false),
            }
        }
        // The default body stands outside the binding.
        let (mut pending, _, _) = Probe::new();
        pellorin_macro::select_internal! {
            x = pending => seen.push(x == 0),
            default => seen.push(result == "user"),
        }
    });
    assert_eq!(seen, [true, true, true]);
}

#[test]
fn polling_allocates_nothing() {
    let run = || {
        let (mut pending, _, _) = Probe::new();
        let mut ready = after(2, 3u8).fuse();
        let mut task = pin!(async {
            let first = select! {
                x = pending => x,
                x = future::ready(1u8).fuse() => x,
                x = ready => x,
                default => 0,
            };
            let second = select_biased! {
                x = pending => x,
                x = ready => x,
                x = async { 4u8 }.fuse() => x,
            };
            let third = select! {
                x = ready => x,
                complete => 0,
            };
            first as u32 + second as u32 + third as u32
        });
        let before = allocations();
        let mut cx = Context::from_waker(Waker::noop());
        let out = loop {
            if let Poll::Ready(out) = task.as_mut().poll(&mut cx) {
                break out;
            }
        };
        (out, allocations() - before)
    };
    run(); // the shuffle's per-thread state is set up on first use
    let (out, allocated) = run();
    assert!(out > 0);
    assert_eq!(allocated, 0);
}
