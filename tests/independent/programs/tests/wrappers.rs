//! The macros reached through macro_rules wrappers that bring the hidden root
//! into scope, with no `__pellorin_crate` at the calling site.

use independent_programs::{after, block_on, join, select_biased};

#[test]
fn wrapped_join_and_select_resolve_the_root_inside_the_wrapper() {
    let (a, _) = after(1, 1);
    let (b, _) = after(0, 2);
    assert_eq!(block_on(async { join!(a, b) }), (1, 2));
    let (mut waiting, _) = after(5, 0);
    let got = select_biased! { x = waiting => x, default => -1 };
    assert_eq!(got, -1);
    let got = block_on(async { select_biased! { x = waiting => x, complete => -2 } });
    assert_eq!(got, 0);
}
