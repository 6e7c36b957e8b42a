//! Helpers that generated code calls: compile-time checks and `shuffle`.

use std::cell::Cell;
use std::collections::hash_map::RandomState;
use std::hash::{BuildHasher, Hash, Hasher};
use std::time::{SystemTime, UNIX_EPOCH};

use crate::future::FusedFuture;

/// Compiles only for a fused future.
pub fn assert_fused_future<T: FusedFuture + ?Sized>(_: &T) {}

/// Compiles only for an `Unpin` value.
pub fn assert_unpin<T: Unpin + ?Sized>(_: &T) {}

thread_local! {
    static STATE: Cell<u64> = Cell::new(seed());
}

/// Seeds each thread differently: its id, the time and the process's random
/// hash keys.
fn seed() -> u64 {
    let mut hasher = RandomState::new().build_hasher();
    std::thread::current().id().hash(&mut hasher);
    SystemTime::now()
        .duration_since(UNIX_EPOCH)
        .map(|d| d.as_nanos())
        .unwrap_or(0)
        .hash(&mut hasher);
    hasher.finish() | 1
}

/// xorshift64*: small and good enough to vary a visiting order.
fn next_random() -> u64 {
    STATE.with(|state| {
        let mut x = state.get();
        x ^= x >> 12;
        x ^= x << 25;
        x ^= x >> 27;
        state.set(x);
        x.wrapping_mul(0x2545_F491_4F6C_DD1D)
    })
}

/// Reorders `slice` in place uniformly at random (Fisher-Yates), from a
/// per-thread pseudo-random sequence.
pub fn shuffle<T>(slice: &mut [T]) {
    for i in (1..slice.len()).rev() {
        let j = ((next_random() as u128 * (i as u128 + 1)) >> 64) as usize;
        slice.swap(i, j);
    }
}
