//! Runs each of the five combinators once, on futures and streams whose
//! outcome is fixed, and prints what it yields.

use std::future::Future;
use std::pin::Pin;
use std::task::{Context, Poll};

use pellorin::executor::block_on;
use pellorin::future::{self, FutureExt};
use pellorin::stream::{self, StreamExt};
use pellorin::{join, select, select_biased, stream_select, try_join};

/// Ready with `value` on its `polls`-th poll; pending (and waking itself)
/// before that.
struct After<T> {
    polls: u32,
    value: Option<T>,
}

fn after<T>(polls: u32, value: T) -> After<T> {
    After {
        polls,
        value: Some(value),
    }
}

impl<T: Unpin> Future for After<T> {
    type Output = T;

    fn poll(mut self: Pin<&mut Self>, cx: &mut Context<'_>) -> Poll<T> {
        self.polls = self.polls.saturating_sub(1);
        if self.polls == 0 {
            Poll::Ready(self.value.take().expect("polled after completion"))
        } else {
            cx.waker().wake_by_ref();
            Poll::Pending
        }
    }
}

async fn demo() {
    // join!: the tuple comes out in list order, whichever finished first.
    let (slow, fast) = join!(after(3, "slow"), after(1, "fast"));
    println!("join!: ({slow}, {fast})");

    // try_join!: Ok of the tuple, or the first error.
    let all: Result<(u32, u32), String> = try_join!(after(2, Ok(1)), after(1, Ok(2)));
    println!("try_join! (all ok): {all:?}");
    let failed: Result<(u32, u32), String> =
        try_join!(after(5, Ok(1)), after(2, Err("second failed".to_string())));
    println!("try_join! (one error): {failed:?}");

    // select!: whichever future is ready first wins.
    let mut quick = after(1, 10).fuse();
    let mut never = future::pending::<u32>().fuse();
    let winner = select! {
        x = quick => format!("quick won with {x}"),
        y = never => format!("never won with {y}"),
    };
    println!("select!: {winner}");

    // select_biased!: cases in written order; `complete` once nothing is left
    // to poll; `default` when nothing is ready.
    let mut a = after(1, 'a').fuse();
    let mut b = after(1, 'b').fuse();
    let mut seen = Vec::new();
    loop {
        select_biased! {
            x = a => seen.push(x),
            x = b => seen.push(x),
            complete => break,
        }
    }
    println!("select_biased! (until complete): {seen:?}");
    let mut later = after(2, 1).fuse();
    let polled_once = select_biased! {
        x = later => format!("ready with {x}"),
        default => "nothing ready yet".to_string(),
    };
    println!("select_biased! (default): {polled_once}");

    // stream_select!: one stream of the items of all its streams.
    let merged = stream_select!(stream::iter(vec![1, 2, 3]), stream::iter(vec![10, 20]));
    let mut items: Vec<i32> = merged.collect().await;
    items.sort_unstable();
    println!("stream_select!: {items:?}");
}

fn main() {
    block_on(demo());
}
