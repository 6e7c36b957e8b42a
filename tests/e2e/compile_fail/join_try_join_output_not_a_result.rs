// `try_join!` over a future whose output is no result: the expansion passes,
// rustc rejects the generated block at the invocation.
pub async fn not_a_result(a: std::future::Ready<u8>) {
    let _ = pellorin::try_join!(a);
    //~ ERROR 4:13 no method named `is_err` found for mutable reference `&mut u8` in the current scope
    //~ ERROR 4:13 no method named `err` found for type `u8` in the current scope
    //~ ERROR 4:13 no method named `ok` found for type `u8` in the current scope
}
