// `x => a`: `=` takes the first character of `=>`, so the future
// expression is due at `>`.
pub async fn no_future() -> u8 {
    let a = 1;
    pellorin::select_biased! {
        x => a,
    }
    //~ ERROR 6:12 expected an expression
}
