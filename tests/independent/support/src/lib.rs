//! Alternative support library for the pellorin macros.
//!
//! Deliberately unlike a thin layer over the standard library: the poll type,
//! the context and the future and stream traits are this crate's own, and only
//! meet the standard ones at the edges (`poll_fn` is awaitable, and every
//! standard future is a future of this crate too).

pub mod async_await;
pub mod future;
pub mod stream;
pub mod task;

pub use core::option::Option;
pub use core::option::Option::{None, Some};
pub use core::pin::Pin;
pub use core::result::Result::{Err, Ok};
