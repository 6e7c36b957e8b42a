//! Run-time behaviour of `join!` and `try_join!`: what the generated block
//! polls, when, and what it yields.

use std::cell::RefCell;
use std::future::Future;
use std::pin::Pin;
use std::rc::Rc;
use std::task::{Context, Poll};

use e2e::{after, poll_once};
use pellorin::executor::block_on;
use pellorin::{join, try_join};

type Log = Rc<RefCell<Vec<String>>>;

/// Ready with `value` on its `polls`-th poll; writes `name` into the log on
/// every poll, so that a test sees the order of all polls.
struct Traced<T> {
    name: &'static str,
    left: u32,
    value: Option<T>,
    log: Log,
}

fn traced<T>(log: &Log, name: &'static str, polls: u32, value: T) -> Traced<T> {
    log.borrow_mut().push(format!("make {name}"));
    Traced { name, left: polls.max(1), value: Some(value), log: log.clone() }
}

impl<T> Unpin for Traced<T> {}

impl<T> Future for Traced<T> {
    type Output = T;

    fn poll(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<T> {
        self.log.borrow_mut().push(format!("poll {}", self.name));
        self.left -= 1;
        if self.left > 0 {
            cx.waker().wake_by_ref();
            return Poll::Pending;
        }
        Poll::Ready(self.value.take().expect("polled after it finished"))
    }
}

fn taken(log: &Log) -> Vec<String> {
    std::mem::take(&mut *log.borrow_mut())
}

#[test]
fn join_yields_outputs_in_list_order_whatever_finishes_first() {
    let out = block_on(async { join!(after(3, 'a'), after(1, 'b'), after(2, 'c'),) });
    assert_eq!(out, ('a', 'b', 'c'));
}

#[test]
fn join_of_nothing_and_of_one() {
    let mut nothing = Box::pin(async { join!() });
    assert_eq!(poll_once(&mut nothing), Poll::Ready(()), "ready at the first poll");
    let (only,) = block_on(async { join!(after(2, 7)) });
    assert_eq!(only, 7);
}

#[test]
fn join_does_not_poll_a_finished_future_again() {
    let (slow, fast) = (after(4, 1), after(1, 2));
    let (slow_polls, fast_polls) = (slow.counter(), fast.counter());
    assert_eq!(block_on(async { join!(slow, fast) }), (1, 2));
    assert_eq!((slow_polls.get(), fast_polls.get()), (4, 1));
}

#[test]
fn join_evaluates_each_input_once_before_polling_and_polls_all_in_order() {
    let log = Log::default();
    let out = block_on(async {
        join!(traced(&log, "a", 2, 'a'), traced(&log, "b", 3, 'b'), traced(&log, "c", 1, 'c'))
    });
    assert_eq!(out, ('a', 'b', 'c'));
    assert_eq!(
        taken(&log),
        [
            "make a", "make b", "make c", // every input first, in list order
            "poll a", "poll b", "poll c", // a pending input does not hold back later ones
            "poll a", "poll b", // finished `c` is not polled again
            "poll b",
        ]
    );
}

#[test]
fn join_accepts_any_expression_and_many_inputs() {
    let base = 10;
    let pair = || (after(1, 1), after(1, 2));
    let out = block_on(async {
        join!(
            async { base + 1 },
            async move { after(2, "moved").await },
            if base > 5 { after(1, 'y') } else { after(1, 'n') },
            pair().0,
            std::future::ready((3, 4)),
            { let x = [after(1, [1, 2])]; x }.into_iter().next().unwrap(),
        )
    });
    assert_eq!(out, (11, "moved", 'y', 1, (3, 4), [1, 2]));

    let eleven = block_on(async {
        join!(
            after(11, 0), after(10, 1), after(9, 2), after(8, 3), after(7, 4), after(6, 5),
            after(5, 6), after(4, 7), after(3, 8), after(2, 9), after(1, 10)
        )
    });
    assert_eq!(eleven, (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

#[test]
fn generated_names_do_not_capture_the_callers_variables() {
    let (_fut0, __cx) = (after(1, "mine"), 5);
    let out = block_on(async { join!(after(2, 1), _fut0, async { __cx }) });
    assert_eq!(out, (1, "mine", 5));
}

#[test]
fn try_join_yields_ok_of_all_success_values() {
    let out: Result<(u8, &str), ()> = block_on(async { try_join!(after(2, Ok(1)), after(1, Ok("x"))) });
    assert_eq!(out, Ok((1, "x")));
    let mut empty = Box::pin(async { try_join!() });
    assert_eq!(poll_once(&mut empty), Poll::Ready(Ok::<(), ()>(())), "ready at the first poll");
}

#[test]
fn try_join_keeps_list_order_and_does_not_repoll_a_finished_success() {
    let log = Log::default();
    let out: Result<_, ()> = block_on(async {
        try_join!(traced(&log, "a", 3, Ok('a')), traced(&log, "b", 1, Ok("b")), traced(&log, "c", 2, Ok(3)))
    });
    assert_eq!(out, Ok(('a', "b", 3)));
    assert_eq!(
        taken(&log),
        ["make a", "make b", "make c", "poll a", "poll b", "poll c", "poll a", "poll c", "poll a"]
    );
}

#[test]
fn try_join_returns_an_error_while_others_are_pending() {
    let (a, b) = (after(5, Ok::<u8, &str>(1)), after(2, Err::<u8, &str>("b failed")));
    let a_polls = a.counter();
    let out = block_on(async { try_join!(a, b) });
    assert_eq!(out, Err("b failed"));
    assert_eq!(a_polls.get(), 2, "`a` is not polled after the error");
}

#[test]
fn try_join_takes_the_first_error_in_list_order_within_one_poll() {
    let (a, b) = (after(1, Err::<u8, &str>("a")), after(1, Err::<u8, &str>("b")));
    let b_polls = b.counter();
    assert_eq!(block_on(async { try_join!(a, b) }), Err("a"));
    assert_eq!(b_polls.get(), 0);
}

#[test]
fn try_join_returns_the_error_of_the_first_input_to_fail() {
    let log = Log::default();
    let out: Result<(u8, u8, u8), &str> = block_on(async {
        try_join!(traced(&log, "a", 3, Err("a")), traced(&log, "b", 2, Err("b")), traced(&log, "c", 5, Ok(1)))
    });
    assert_eq!(out, Err("b"));
    // The second poll stops at `b`'s error: `c` is not polled in it.
    assert_eq!(taken(&log), ["make a", "make b", "make c", "poll a", "poll b", "poll c", "poll a", "poll b"]);
}

/// Forwards captured expressions, which reach the macros as invisible groups.
macro_rules! join_pair {
    ($a:expr, $b:expr) => {
        (join!($a, $b), try_join!(async { Ok::<_, ()>($a.await) }, async { Ok($b.await) }))
    };
}

#[test]
fn inputs_forwarded_by_another_macro_are_one_expression_each() {
    let out = block_on(async { join_pair!(after(2, 1) , after(1, 2 + 3)) });
    assert_eq!(out, ((1, 5), Ok((1, 5))));
}
