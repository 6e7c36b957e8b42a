// Items, types, generics and attributes, one item a line; each line is valid syntax for the compiler.
struct S<T>(T) where T: Copy;
struct S<T: ?Sized>(Box<T>);
struct S<'a, T: 'a + ?Sized = u8, const N: usize = 1>(&'a T);
struct S { a: u8, }
struct S { pub a: u8, pub(crate) b: u8, pub(super) c: u8, pub(in crate::x) d: u8, pub(self) e: u8 }
struct S(pub (u8, u8));
struct S(pub(crate) u8);
struct S(#[attr] u8, #[attr] pub u8);
struct S where T: Copy { a: T }
struct S<T> where T: Copy, { a: T }
enum E { A(u8,), B { a: u8, }, }
enum E { A = 1, B = 2, }
enum E { #[default] A }
enum E<T> where T: Clone { A(T) }
enum E { pub A }
union U<T: Copy> { a: T, b: u8 }
trait T { fn f(_: u8); }
trait T { fn f(&self) -> Self where Self: Sized; }
trait T { type A: Clone = u8; }
trait T { const C: u8 = 1; }
trait T<U = Self> {}
trait T: for<'a> Fn(&'a u8) {}
trait T where Self: Sized {}
trait T { fn f<const N: usize>() where [(); N]:; }
trait T = Sized;
trait T<A> = Iterator<Item = A>;
impl S {}
impl<T> S<T> {}
impl<T> T for S<T> {}
impl<'a, T: 'a> T for &'a S<T> {}
impl<const N: usize> T for [u8; N] {}
impl T for dyn U {}
impl T for fn() {}
impl T for (u8, u16) {}
impl T for [u8] {}
impl T for *const u8 {}
impl T for ! {}
impl<T> T for T where T: Clone {}
impl<T: ?Sized> T for Box<T> {}
impl <T> T for S {}
impl<T> T for <T as U>::A {}
impl <T as U>::A {}
impl dyn Fn() {}
impl Fn() for S {}
impl<F> T for F where F: Fn() -> u8 {}
impl S { fn f(self) {} }
impl S { pub fn f(&mut self) -> &mut Self { self } }
impl S { const C: u8 = 1; type T = u8; }
impl S { default fn f() {} }
impl S { m!(); }
impl S { m! {} }
type T = u8;
type T<U> = Vec<U>;
type T<U> where U: Copy = Vec<U>;
type T<U> = Vec<U> where U: Copy;
type T: Clone;
type T<'a> = &'a u8;
const C: u8 = 1;
const _: u8 = 1;
const C: &'static str = "";
pub const C: [u8; 3] = [0; 3];
static S: u8 = 1;
static mut S: u8 = 1;
pub static S: &[u8] = &[];
mod m;
pub mod m;
mod m { use super::*; }
mod m { #![allow(x)] }
#[path = "x.rs"] mod m;
extern crate a;
extern crate a as b;
pub extern crate a;
extern "C" { fn f(x: u8, ...); static S: u8; type T; }
extern { fn f(); }
extern "C" { pub fn f(); pub static mut S: u8; }
extern "C" { #[link_name = "x"] fn f(); }
use a;
use a::b;
use a::{b, c};
use a::{b::{c, d}, e};
use a::*;
use a::b as c;
use a::b as _;
use ::a;
use ::{a, b};
use {a, b};
use a::{self, b};
use self::a;
use super::a;
use crate::a;
use a::{};
pub use a;
pub(crate) use a;
use r#type::x;
macro_rules! m { () => {}; }
macro_rules! m { () => {} }
macro_rules! m ( () => {} );
macro_rules! m [ () => {} ];
m!();
m![];
m!{}
a::m!();
pub macro m() {}
macro m { () => {} }
#[derive(Debug)] struct S;
#[cfg_attr(x, derive(Debug))] struct S;
#[doc = "a"] struct S;
#[doc = concat!("a", "b")] struct S;
#[a::b::c] struct S;
#[a(b = "c", d(e))] struct S;
#[a = 1] struct S;
#[a = -1] struct S;
#[a = b] struct S;
#[a[b]] struct S;
#[a{b}] struct S;
#[unsafe(no_mangle)] fn f() {}
#[unsafe(export_name = "x")] fn f() {}
fn f<T>() where T: Iterator, T::Item: Copy {}
fn f<T>() where <T as Iterator>::Item: Copy {}
fn f<T>() where for<'a> T: Fn(&'a u8) {}
fn f<T>() where T: ?Sized {}
fn f<T>() where T: {}
fn f<T>() where T: 'static + Copy {}
fn f<'a, 'b>() where 'a: 'b {}
fn f<'a, 'b>() where 'a: 'b + 'static, {}
fn f<T>() where T: for<'a> Tr<'a> + 'static {}
fn f<T>() where Vec<T>: Clone {}
fn f<T>() where [T]: Clone {}
fn f<T>() where (T, T): Clone {}
fn f<T>() where &'static T: Clone {}
fn f<T: Fn(u8) -> u8>() {}
fn f<T: Fn(u8) -> u8 + Send>() {}
fn f<T: FnOnce() -> Box<dyn Fn()>>() {}
fn f<T: Iterator<Item = u8>>() {}
fn f<T: Iterator<Item: Clone>>() {}
fn f<T: (Clone)>() {}
fn f<T: ?Sized + (Clone)>() {}
fn f<T: (?Sized)>() {}
fn f<T: for<'a> Fn(&'a u8)>() {}
fn f<T: ~const Clone>() {}
fn f<T: const Clone>() {}
fn f<T: async Fn()>() {}
fn f<T: !Clone>() {}
fn f<T: use<>>() {}
fn f() -> impl Sized + use<'a, T> {}
fn f() -> impl Fn() -> u8 {}
fn f() -> impl Fn() -> impl Fn() {}
fn f() -> Box<dyn Fn() -> u8 + Send> {}
fn f() -> impl for<'a> Fn(&'a u8) {}
fn f(x: impl Iterator<Item = impl Clone>) {}
fn f(x: &dyn Fn()) {}
fn f(x: &(dyn Fn() + Send)) {}
fn f(x: &mut dyn FnMut()) {}
fn f(x: Box<dyn Fn() + 'static>) {}
fn f(x: Box<dyn 'static + Fn()>) {}
fn f(x: Box<Fn()>) {}
fn f(x: Box<Fn() + Send>) {}
fn f(x: Box<'static + Fn()>) {}
fn f(x: &'static (Fn() + Send)) {}
fn f(x: fn() -> fn() -> u8) {}
fn f(x: [fn(); 2]) {}
fn f(x: *const fn()) {}
fn f(x: <T as U>::V) {}
fn f(x: <T>::V) {}
fn f(x: T::V::W) {}
fn f(x: ::a::B) {}
fn f(x: crate::a::B) {}
fn f(x: Self) {}
fn f(x: super::A) {}
fn f(x: m!()) {}
fn f(x: a::m!()) {}
fn f(x: _) {}
fn f(x: (u8,)) {}
fn f(x: ((),)) {}
fn f(x: [[u8; 1]; 2]) {}
fn f(x: A<B<C<D>>>) {}
fn f(x: A<B<C<D>>>, y: u8) {}
fn f(x: A<'_>) {}
fn f(x: &'_ u8) {}
fn f(x: A<{ 1 }>) {}
fn f(x: A<1>) {}
fn f(x: A<'a'>) {}
fn f(x: A<true>) {}
fn f(x: A<-1>) {}
fn f(x: A<{ -1 }>) {}
fn f(x: A<N>) {}
fn f(x: A<{ N }>) {}
fn f(x: A<B = C>) {}
fn f(x: A<B = 1>) {}
fn f(x: A<B = { 1 }>) {}
fn f(x: A<B<'a> = C>) {}
fn f(x: A<B: C>) {}
fn f(x: A<B<u8>: C>) {}
fn f(x: A<u8, B = u8>) {}
fn f(x: A<B = u8, u8>) {}
fn f(x: A::<u8>) {}
fn f(x: A::<u8>::B) {}
fn f(x: A<u8>::B<u8>) {}
fn f(x: Fn::(u8)) {}
fn f(x: A<>) {}
fn f(x: A<u8,>) {}
fn f(x: dyn A + B) {}
fn f(x: impl A + B) {}
fn f(x: &impl A) {}
fn f(x: &(impl A + B)) {}
fn f(mut x: u8) {}
fn f(ref x: u8) {}
fn f(ref mut x: u8) {}
fn f(x @ _: u8) {}
fn f((a, b): (u8, u8)) {}
fn f([a, b]: [u8; 2]) {}
fn f(S { a, .. }: S) {}
fn f(S(a): S) {}
fn f(&a: &u8) {}
fn f(&mut a: &mut u8) {}
fn f(_: u8) {}
fn f(#[attr] x: u8) {}
fn f(self) {}
fn f(&self) {}
fn f(&'a self) {}
fn f(&mut self) {}
fn f(&'a mut self) {}
fn f(mut self) {}
fn f(self: Self) {}
fn f(mut self: Self) {}
fn f(self: &Self) {}
fn f(#[attr] self) {}
fn f(self,) {}
fn f(self, x: u8,) {}
fn f(...) {}
fn f(x: u8, ...) {}
fn f(x: u8, y: ...) {}
fn f(x: u8, _: ...) {}
fn f() -> ! {}
fn f() -> () {}
fn f() -> Self {}
fn f<>() {}
fn f<'a,>() {}
fn f<T,>() {}
fn f<#[attr] T>() {}
fn f<T = u8>() {}
fn f<const N: u8 = 1>() {}
fn f<const N: u8 = { 1 }>() {}
fn f<const N: u8 = M>() {}
fn f<const N: u8 = -1>() {}
fn f<'a: 'b + 'c>() {}
fn f<'a:>() {}
fn f<T:>() {}
fn f<T: 'a>() {}
fn f<T: 'a +>() {}
fn f<T: Clone +>() {}
pub(crate) fn f() {}
pub(self) fn f() {}
pub(super) fn f() {}
pub(in a::b) fn f() {}
pub(in crate) fn f() {}
const unsafe fn f() {}
const extern "C" fn f() {}
async unsafe fn f() {}
unsafe extern "C" fn f() {}
extern "C" fn f() {}
extern "Rust" fn f() {}
extern r"C" fn f() {}
unsafe fn f() {}
safe fn f() {}
pub async fn f() {}
fn r#fn() {}
fn f() where {}
fn f();
fn f() -> u8;
struct S {}
struct S();
