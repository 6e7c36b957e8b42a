// Forms that the compiler's parser accepts and a later pass refuses: the
// grammar must take them, since rustc does not reject them as syntax.
fn bare_impl() -> impl {}
type NoBounds = impl;
fn variadic_then_impl(_: u8, ...) -> impl {}
fn paren_args() { let p = ::std::str::()::from_utf8(b"x"); let b = Bar::(isize, usize)::new(); }
fn bool_ranges() { match x { true ..= "what" => {} _ => {} } }
fn patterns_in_fn_pointers(f: fn(mut arg: u8), g: fn(mut self), h: fn(&self)) {}
impl <'a + Trait>::AssocTy {}
impl Trait1 for .. {}
struct Split<T: Clone +=  ()> { t: T }
const impl Foo {}
impl ~const T {}
fn numbered_shorthand() { match e { E::S { 0, 1 } => {} } }
trait WhereOnly = where Self: Send;
trait Generic<T> = where T: Trait;
trait HigherRanked = where for<'b> &'b Self: Send;
fn try_scrutinee() { match try { } { Err(()) => (), Ok(()) => () } }
fn float_index() { let _ = tuple.0. 0; }
macro_rules! {}
fn bodyless_arms() { match x { a => {} (1) } match y { 1 | 2 | 3 } }
fn box_tuple_pattern() { let box (a, b) = x; }
