//! Forms of the current language, many of them newer than the crates that
//! the acceptance run reads; every one is valid syntax for the compiler.
#![allow(unused)]
#![cfg_attr(feature = "nightly", feature(never_type))]

use std::{self, collections::{HashMap as Map, *}, fmt::Debug as _};
use ::core::mem;
pub(crate) use self::inner::*;
pub(in crate::a) use super::b;
extern crate alloc as _;
extern crate self as this;

#[unsafe(no_mangle)]
pub extern "C" fn exported() {}

unsafe extern "C" {
    pub safe fn abs(x: i32) -> i32;
    pub unsafe fn printf(format: *const u8, ...) -> i32;
    safe static ERRNO: i32;
    pub static mut COUNTER: u32;
    type Opaque;
}

extern "C" { fn old_style(); }

const fn square(x: u32) -> u32 { x * x }
const async unsafe extern "C" fn all_qualifiers() {}
async fn simple() -> u8 { 1 }
pub(super) async unsafe fn both() {}
unsafe extern "system" fn system() {}

fn generics<'a, 'b: 'a + 'static, T: ?Sized + Clone + 'a, const N: usize = 3, U = Vec<T>>(
    x: &'a T,
    mut y: [u8; N],
    (a, b): (u8, u8),
    Wrapper { inner, .. }: Wrapper,
    _: impl Fn(&u8) -> bool + Send,
) -> impl Iterator<Item = &'a T> + use<'a, T>
where
    T: for<'c> Fn(&'c u8) -> &'c u8,
    for<'c> &'c T: IntoIterator,
    U: Default,
    Vec<T>: Clone,
    'b: 'a,
{
    std::iter::empty()
}

struct Unit;
struct Tuple(pub u8, pub(crate) String, (u8,));
struct Named<T> where T: Copy { pub a: T, b: Option<Box<dyn Fn(T) -> T + Send + 'static>> }
struct Defaults { a: u8 = 1, b: u16 = 2 + 3 }
union Bits { f: f32, u: u32 }
enum E<T = ()> { A, B(T), C { x: u8 }, D = 4, #[doc = "e"] F }
enum Discriminants { X = 1 << 2, Y = -1isize as _, }

trait Tr: Sized + Send where Self: 'static {
    type Assoc<'a>: Debug where Self: 'a;
    type WithDefault = u8;
    const C: u32;
    const D: u32 = 4;
    fn required(&self);
    fn provided(&mut self) -> u8 { 0 }
    fn by_value(self: Box<Self>);
    fn lifetimed<'a>(&'a mut self, other: &'a Self) -> &'a Self;
    async fn asynchronous(&self) -> u8;
    fn rpitit(&self) -> impl Iterator<Item = u8> + '_;
}
pub unsafe trait UnsafeTrait {}
auto trait Auto {}
trait Alias = Clone + Send where Self: Sized;
#[const_trait] trait ConstTrait {}

impl<T: Clone> Tr for Named<T> where T: Copy {
    type Assoc<'a> = &'a T where Self: 'a;
    const C: u32 = 1;
    fn required(&self) {}
    fn by_value(self: Box<Self>) {}
    fn lifetimed<'a>(&'a mut self, other: &'a Self) -> &'a Self { other }
    async fn asynchronous(&self) -> u8 { 1 }
    fn rpitit(&self) -> impl Iterator<Item = u8> + '_ { [].into_iter() }
}
impl<T> !Send for Named<T> {}
unsafe impl Send for Bits {}
impl dyn Tr<Assoc<'static> = u8, C = 3> + Send {}
impl<T, const N: usize> From<[T; N]> for Tuple where [T; N]: Default { fn from(_: [T; N]) -> Self { todo!() } }
impl Named<u8> {
    pub const K: u8 = 1;
    pub(crate) fn new() -> Self { Self { a: 1, b: None } }
}

type Alias2<T> = Result<T, Box<dyn std::error::Error + Send + Sync>>;
type Fp = unsafe extern "C" fn(u8, ...) -> !;
type Hr = for<'a> fn(&'a u8) -> &'a u8;
type Ptrs = (*const u8, *mut [u8], &'static mut &'static str, [[u8; 2]; 3], (), (u8,), !);
type Qualified = <Vec<u8> as IntoIterator>::Item;
type Bounds = Box<dyn for<'a> Fn(&'a u8) + Send>;
type Macro = m!(u8);
type Async = Box<dyn AsyncFn(u8) -> u8>;
type Never = fn() -> !;
static S: &str = "s";
static mut M: [u8; 4] = [0; 4];
const _: () = assert!(true);
const ARRAY: [u8; 2] = [1, 2];

mod inner { pub mod deeper { pub fn f() {} } }
mod declared;

macro_rules! m {
    ($($t:tt)*) => { $($t)* };
}
m!(struct FromMacro;);
m! { fn from_macro() {} }
m![];

fn expressions() {
    let x = 1;
    let (a, mut b): (u8, u8) = (1, 2);
    let Some(y) = Some(1) else { return };
    let v = vec![1, 2, 3];
    let closure = |a: u8, b| -> u8 { a + b };
    let async_closure = async move |z: u8| z;
    let c = async || {};
    let block = async move { x };
    let un = unsafe { 1 };
    let cst = const { 3 };
    let r = &raw const x;
    let r2 = &raw mut b;
    let lbl = 'outer: { if x > 0 { break 'outer 1; } 2 };
    let t = (1,).0;
    let nested = ((1, 2), 3).0.1;
    let range = ..=5;
    let _ = 0..;
    let _ = x as u64 <= 2;
    let cs = c"c string";
    let bs = br#"raw bytes"#;
    if let Some(a) = Some(1) && let Some(b) = Some(2) && a < b {}
    while let Some(_) = None::<u8> {}
    match x {
        0 | 1 => {}
        2..=5 if x > 3 => {}
        ..=-1 => {}
        6.. => {}
        ref r @ 100 => {}
        _ => unreachable!(),
    }
    match v.as_slice() {
        [first, .., last] => {}
        [single] => {}
        [rest @ ..] => {}
    }
    for (i, item) in v.iter().enumerate() { continue; }
    loop { break; }
    let s = Named::<u8> { a: 1, b: None };
    let Named { a: aa, .. } = s;
    let u = Unit;
    let sum: u32 = v.iter().map(|x| x * 2).filter(|&x| x > 2).sum::<u32>();
    let f = <Vec<u8>>::new;
    let g = <Vec<u8> as Default>::default();
    x.clone().to_string().len();
    (a, b) = (b, a);
    [a, _] = [1, 2];
    _ = 1;
    b += 1;
    b <<= 1;
    let neg = -x;
    let not = !true;
    let deref = *&x;
    let nest = &&x;
    let cast = x as u8 as char;
    let q = Some(1).map(|v| v + 1)?;
    let mut mr = 1;
    let ret = return;
}

async fn awaits() {
    let a = simple().await;
    let b = async { 1 }.await;
    let c = simple().await.checked_add(1);
}

fn gen_like() -> impl Iterator<Item = u8> { std::iter::from_fn(move || None) }

fn lifetimes<'a>(x: &'a str) -> &'a str where 'a: 'a { x }

fn self_forms() {
    struct S;
    impl S {
        fn a(self) {}
        fn b(&self) {}
        fn c(&mut self) {}
        fn d<'a>(&'a self) {}
        fn e<'a>(&'a mut self) {}
        fn f(mut self) {}
        fn g(self: &Self) {}
        fn h(mut self: Box<Self>) {}
        fn i(#[allow(unused)] self) {}
    }
}

#[cfg(any())]
mod gated {
    fn try_blocks() { let x: Result<u8, ()> = try { 1 }; }
    fn yields() { let c = #[coroutine] || { yield 1; }; }
    fn becomes() -> u8 { become f() }
    fn yeets() { do yeet 1; }
    fn postfix() { x.match { _ => () }; }
    fn never_pat(x: Result<u8, !>) { match x { Ok(_) => {} Err(!) } }
    fn box_pat() { let box x = Box::new(1); }
    fn deref_pat() { match x { deref!(y) => {} } }
    fn mut_ref() { let mut ref x = 1; }
    fn gen_block() { let g = gen { yield 1; }; }
    fn super_let() { super let x = 1; }
    fn ergonomic() { let c = x.use; }
    impl const Tr for u8 {}
    const trait CT {}
    fn precise() -> impl Sized + use<> {}
    fn async_bound<F: async Fn()>(f: F) {}
    fn const_bound<T: [const] Tr>() {}
    fn maybe_const<T: ~const Tr>() {}
    fn rtn<T: Tr<method(..): Send>>() {}
    fn raw_lifetime<'r#a>(x: &'r#a u8) {}
    macro m($x:expr) { $x }
    default fn spec() {}
    fn pin_refs(x: &pin mut u8) { let y = &pin const *x; }
    fn unsafe_binder(x: unsafe<'a> &'a u8) {}
    struct UnsafeField { unsafe f: u8 }
    fn offset() { builtin # offset_of(S, f); }
    fn c_variadic(x: u8, mut args: ...) {}
    extern "C" fn defined_variadic(x: u8, args: ...) {}
    fn labels() { 'a: while true { break 'a } }
    fn closures_binder() { let c = for<'a> |x: &'a u8| -> &'a u8 { x }; }
    fn static_closure() { let c = static || 1; }
    fn async_gen() { let s = async gen { yield 1; }; }
}
