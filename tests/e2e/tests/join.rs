//! Run-time behaviour of `join!` and `try_join!`.

use e2e::after;
use pellorin::executor::block_on;
use pellorin::{join, try_join};

#[test]
fn join_yields_outputs_in_list_order_whatever_finishes_first() {
    let out = block_on(async { join!(after(3, 'a'), after(1, 'b'), after(2, 'c'),) });
    assert_eq!(out, ('a', 'b', 'c'));
}

#[test]
fn join_of_nothing_and_of_one() {
    let () = block_on(async { join!() });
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
fn try_join_yields_ok_of_all_success_values() {
    let out: Result<(u8, &str), ()> =
        block_on(async { try_join!(after(2, Ok(1)), after(1, Ok("x"))) });
    assert_eq!(out, Ok((1, "x")));
    let empty: Result<(), ()> = block_on(async { try_join!() });
    assert_eq!(empty, Ok(()));
}

#[test]
fn try_join_returns_an_error_while_others_are_pending() {
    let (a, b) = (
        after(5, Ok::<u8, &str>(1)),
        after(2, Err::<u8, &str>("b failed")),
    );
    let a_polls = a.counter();
    let out = block_on(async { try_join!(a, b) });
    assert_eq!(out, Err("b failed"));
    assert_eq!(a_polls.get(), 2, "`a` is not polled after the error");
}

#[test]
fn try_join_takes_the_first_error_in_list_order_within_one_poll() {
    let (a, b) = (
        after(1, Err::<u8, &str>("a")),
        after(1, Err::<u8, &str>("b")),
    );
    let b_polls = b.counter();
    assert_eq!(block_on(async { try_join!(a, b) }), Err("a"));
    assert_eq!(b_polls.get(), 0);
}
