//! Stand-in for the pellorin test-support library: the async test attribute
//! and the `block_on` that its rewritten tests call.

/// Turns an `async fn` into a test that runs its body to completion.
pub use pellorin_macro::test_internal as test;

#[doc(hidden)]
pub mod __private {
    /// Runs a future on the current thread, parking while it is pending.
    pub use pellorin::executor::block_on;
}
