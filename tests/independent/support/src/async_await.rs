//! Compile-time checks on select's named futures, and the random visiting
//! order of select and stream select.

use crate::future::{FusedFuture, Future};
use core::cell::Cell;
use std::collections::hash_map::RandomState;
use std::hash::{BuildHasher, Hasher};

pub fn assert_fused_future<F: FusedFuture + Future + ?Sized>(_: &F) {}

pub fn assert_unpin<T: Unpin + ?Sized>(_: &T) {}

thread_local! {
    static STATE: Cell<u64> = Cell::new(seed());
}

fn seed() -> u64 {
    // Each RandomState carries fresh random keys; xorshift must not start at 0.
    RandomState::new().build_hasher().finish() | 1
}

fn next_random() -> u64 {
    STATE.with(|state| {
        let mut x = state.get();
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        state.set(x);
        x
    })
}

/// Puts the items in a uniformly random order (Fisher-Yates).
pub fn shuffle<T>(items: &mut [T]) {
    for last in (1..items.len()).rev() {
        let bound = last as u64 + 1;
        let pick = ((next_random() as u128 * bound as u128) >> 64) as usize;
        items.swap(last, pick);
    }
}
