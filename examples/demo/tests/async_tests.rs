//! The demo's combinators as async tests, run by the test harness through
//! the async test attribute.

use pellorin::future::{self, FutureExt};
use pellorin::stream::{self, StreamExt};
use pellorin::{join, select_biased, stream_select, try_join};

#[pellorin_test::test]
async fn join_gives_outputs_in_list_order() {
    let (a, b) = join!(future::ready(1), future::ready("two"));
    assert_eq!((a, b), (1, "two"));
}

#[pellorin_test::test]
async fn try_join_stops_at_the_first_error() -> Result<(), String> {
    let all: Result<(u8, u8), String> = try_join!(future::ready(Ok(1)), future::ready(Ok(2)));
    assert_eq!(all?, (1, 2));
    let failed: Result<(u8, u8), String> =
        try_join!(future::ready(Ok(1)), future::ready(Err("second".to_string())));
    assert_eq!(failed, Err("second".to_string()));
    Ok(())
}

#[pellorin_test::test]
async fn select_biased_takes_the_ready_case() {
    let mut ready = future::ready(3).fuse();
    let mut never = future::pending::<u8>().fuse();
    let picked = select_biased! {
        x = never => x,
        x = ready => x * 2,
    };
    assert_eq!(picked, 6);
}

#[pellorin_test::test]
async fn stream_select_merges_every_item() {
    let mut items: Vec<u8> = stream_select!(stream::iter(vec![1, 2]), stream::iter(vec![3])).collect().await;
    items.sort_unstable();
    assert_eq!(items, [1, 2, 3]);
}
