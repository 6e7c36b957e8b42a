//! join and try_join against the alternative support library.

use independent_programs::{after, block_on, never};
use pellorin_alt as __pellorin_crate;
use pellorin_macro::{join_internal, try_join_internal};
use std::cell::RefCell;

#[test]
fn join_gives_outputs_in_input_order_and_polls_a_finished_input_no_more() {
    let (a, a_polls) = after(3, "a");
    let (b, b_polls) = after(0, 2u8);
    let (c, c_polls) = after(1, 'c');
    let out = block_on(async { join_internal!(a, b, c) });
    assert_eq!(out, ("a", 2u8, 'c'));
    assert_eq!((a_polls.get(), b_polls.get(), c_polls.get()), (4, 1, 2));
}

#[test]
fn join_evaluates_each_input_once_in_order_before_polling() {
    let log = RefCell::new(Vec::new());
    let make = |name: &'static str| {
        log.borrow_mut().push(name);
        async move { name }
    };
    let out = block_on(async { join_internal!(make("x"), make("y"),) });
    assert_eq!(out, ("x", "y"));
    assert_eq!(*log.borrow(), ["x", "y"]);
}

#[test]
fn join_of_none_and_of_one() {
    let unit: () = block_on(async { join_internal!() });
    assert_eq!(unit, ());
    let (a, _) = after(2, 7);
    assert_eq!(block_on(async { join_internal!(a) }), (7,));
}

#[test]
fn join_of_eleven_inputs() {
    let out = block_on(async {
        join_internal!(
            after(10, 0).0, after(9, 1).0, after(8, 2).0, after(7, 3).0, after(6, 4).0, after(5, 5).0,
            after(4, 6).0, after(3, 7).0, after(2, 8).0, after(1, 9).0, after(0, 10).0
        )
    });
    assert_eq!(out, (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

#[test]
fn try_join_gives_ok_of_all_values_in_input_order() {
    let (a, _) = after(2, Ok::<_, String>(1));
    let (b, _) = after(0, Ok::<_, String>("two"));
    let out = block_on(async { try_join_internal!(a, b) });
    assert_eq!(out, Ok((1, "two")));
}

#[test]
fn try_join_returns_an_error_while_others_still_wait() {
    let (a, a_polls) = never::<Result<u8, &str>>();
    let (b, b_polls) = after(2, Err::<u8, _>("b failed"));
    let out = block_on(async { try_join_internal!(a, b) });
    assert_eq!(out, Err("b failed"));
    // The error came at b's third poll; a was polled alongside and then left.
    assert_eq!((a_polls.get(), b_polls.get()), (3, 3));
}

#[test]
fn try_join_takes_the_first_error_in_input_order_within_one_poll() {
    let (a, _) = after(0, Err::<(), _>(1));
    let (b, b_polls) = after(0, Err::<(), _>(2));
    let out = block_on(async { try_join_internal!(a, b,) });
    assert_eq!(out, Err(1));
    assert_eq!(b_polls.get(), 0, "inputs after an error are not polled in that poll");
}

#[test]
fn try_join_keeps_a_finished_success_until_the_end() {
    let (a, a_polls) = after(0, Ok::<_, ()>(String::from("kept")));
    let (b, _) = after(4, Ok::<_, ()>(()));
    let out = block_on(async { try_join_internal!(a, b) });
    assert_eq!(out, Ok((String::from("kept"), ())));
    assert_eq!(a_polls.get(), 1);
}

#[test]
fn try_join_of_none_is_ok_of_unit() {
    let out: Result<(), String> = block_on(async { try_join_internal!() });
    assert_eq!(out, Ok(()));
}
