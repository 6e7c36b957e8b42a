//! select and select_biased against the alternative support library.

use independent_programs::{after, block_on, never, poll_once, Scripted};
use pellorin_alt as __pellorin_crate;
use pellorin_alt::future::FusedFuture;
use pellorin_macro::{select_biased_internal, select_internal};

fn finished<T>(value: T) -> Scripted<T> {
    let (mut f, _) = after(0, value);
    assert!(poll_once(&mut f).is_ready());
    f
}

#[test]
fn biased_takes_the_first_written_of_ready_cases() {
    for _ in 0..50 {
        let got = block_on(async {
            select_biased_internal! {
                x = after(0, "first").0 => x,
                y = after(0, "second").0 => y,
            }
        });
        assert_eq!(got, "first");
    }
}

#[test]
fn unbiased_visits_ready_cases_in_a_random_order() {
    let mut wins = [0; 3];
    for _ in 0..300 {
        let got = block_on(async {
            select_internal! {
                x = after(0, 0).0 => x,
                y = after(0, 1).0 => y,
                z = after(0, 2).0 => z,
            }
        });
        wins[got] += 1;
    }
    assert!(wins.iter().all(|&n| n > 0), "every case should win some runs: {wins:?}");
}

#[test]
fn the_first_case_to_become_ready_runs_with_its_output() {
    for biased in [false, true] {
        let (mut a, a_polls) = after(3, 1);
        let (mut b, b_polls) = after(1, 2);
        let got = block_on(async {
            if biased {
                select_biased_internal! { x = a => ("a", x), y = &mut b => ("b", y) }
            } else {
                select_internal! { x = a => ("a", x), y = &mut b => ("b", y) }
            }
        });
        assert_eq!(got, ("b", 2));
        assert_eq!(b_polls.get(), 2);
        // In the winning poll a comes before b only when biased or shuffled so.
        assert!(if biased { a_polls.get() == 2 } else { (1..=2).contains(&a_polls.get()) });
        assert!(b.is_terminated());
    }
}

#[test]
fn named_futures_are_reused_across_a_loop_until_complete() {
    let (mut a, a_polls) = after(2, 1);
    let (mut b, b_polls) = after(0, 10);
    let mut seen = Vec::new();
    let mut rounds = 0;
    block_on(async {
        loop {
            rounds += 1;
            select_internal! {
                x = a => seen.push(x),
                y = b => seen.push(y),
                complete => break,
            }
        }
    });
    assert_eq!(seen, [10, 1]);
    assert_eq!(rounds, 3);
    // Finished futures are passed over, never polled again.
    assert_eq!((a_polls.get(), b_polls.get()), (3, 1));
    assert!(a.is_terminated() && b.is_terminated());
}

#[test]
fn default_runs_after_one_poll_when_nothing_is_ready() {
    let (mut waiting, polls) = never::<u8>();
    let got = select_internal! { x = waiting => x, default => 99 };
    assert_eq!(got, 99);
    assert_eq!(polls.get(), 1);
    let got = select_biased_internal! { x = waiting => x, y = after(0, 5).0 => y, default => 99 };
    assert_eq!(got, 5);
}

#[test]
fn complete_runs_when_every_case_is_finished_even_beside_default() {
    let mut a = finished(1);
    let mut b = finished(2);
    let got = select_internal! { x = a => x, y = b => y, default => 0, complete => -1 };
    assert_eq!(got, -1);
    let got = block_on(async { select_biased_internal! { x = a => x, complete => -2 } });
    assert_eq!(got, -2);
}

#[test]
fn no_cases_at_all_runs_complete() {
    assert_eq!(block_on(async { select_internal! { complete => 3 } }), 3);
    assert_eq!(select_biased_internal! { default => 1, complete => 4 }, 4);
}

#[test]
#[should_panic(expected = "all pellorin in select! were completed, but no `complete =>` handler was provided")]
fn every_case_finished_without_complete_panics() {
    let mut a = finished(1);
    block_on(async { select_internal! { x = a => x } });
}

#[test]
#[should_panic(expected = "all pellorin in select! were completed, but no `complete =>` handler was provided")]
fn every_case_finished_without_complete_panics_even_with_default() {
    let mut a = finished(1);
    let _ = select_biased_internal! { x = a => x, default => 0 };
}
