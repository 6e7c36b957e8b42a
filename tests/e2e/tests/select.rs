//! Run-time behaviour of `select!` and `select_biased!`.

use e2e::after;
use pellorin::executor::block_on;
use pellorin::future::{self, FutureExt};
use pellorin::{select, select_biased};

#[test]
fn select_biased_takes_the_first_written_of_two_ready_futures() {
    let mut a = after(1, 'a').fuse();
    let mut b = after(1, 'b').fuse();
    let first = block_on(async {
        select_biased! {
            x = a => x,
            x = b => x,
        }
    });
    assert_eq!(first, 'a');
}

#[test]
fn select_visits_ready_futures_in_shuffled_order() {
    let mut winners = [0u32; 2];
    for _ in 0..200 {
        let mut a = future::ready(0).fuse();
        let mut b = future::ready(1).fuse();
        let i: usize = block_on(async {
            select! {
                x = a => x,
                x = b => x,
            }
        });
        winners[i] += 1;
    }
    assert!(
        winners[0] > 0 && winners[1] > 0,
        "both orders occur: {winners:?}"
    );
}

#[test]
fn default_runs_when_nothing_is_ready_and_complete_when_nothing_is_left() {
    let mut later = after(2, 1).fuse();
    let first = block_on(async {
        select_biased! {
            x = later => Some(x),
            default => None,
        }
    });
    assert_eq!(first, None);

    let mut done = future::ready(1).fuse();
    let mut outcomes = Vec::new();
    block_on(async {
        loop {
            select_biased! {
                x = done => outcomes.push(x),
                default => outcomes.push(0),
                complete => break,
            }
        }
    });
    assert_eq!(outcomes, vec![1]);
}

#[test]
#[should_panic(
    expected = "all pellorin in select! were completed, but no `complete =>` handler was provided"
)]
fn all_terminated_without_complete_panics() {
    let mut done = future::ready(1).fuse();
    block_on(async {
        loop {
            select_biased! {
                _x = done => {}
            }
        }
    });
}
