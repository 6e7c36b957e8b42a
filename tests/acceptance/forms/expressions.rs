// Expressions and statements, one function a line; each line is valid syntax for the compiler.
fn f() { let x = if a { 1 } else { 2 } as u8; }
fn f() { match x { _ => {} } - 1; }
fn f() { let _ = match x { _ => 1 } - 1; }
fn f() { { 1 } - 1; }
fn f() { x = { 1 } - 1; }
fn f() -> u8 { return { 1 } + 1 }
fn f() { if x {} else {} - 1 }
fn f() { a.b::<c>(); }
fn f() { a::<b>::c(); }
fn f() { let x: fn() -> u8; }
fn f() { let x = |a| a; }
fn f() { let x = | a | -> u8 { a }; }
fn f() { let x = move |a| a; }
fn f() { x.0.0.0; }
fn f() { x.0 .0; }
fn f() { 1.0.max(2.0); }
fn f() { 1..2; }
fn f() { ..; }
fn f() { a..; }
fn f() { let x = ..=1; }
fn f() { for x in 0.. {} }
fn f() { if x == y {} }
fn f() { if x < y {} }
fn f() { if x as u8 > y {} }
fn f() { let _ = (x as u8) < y; }
fn f() { while { true } {} }
fn f() { match (S {}) {} }
fn f() { if let S { a } = s {} }
fn f() { let S { a, .. } = s; }
fn f() { let [a, b @ .., c] = arr; }
fn f() { let (a, ..) = t; }
fn f() { let &(a, b) = r; }
fn f() { let &mut x = r; }
fn f() { match x { 'a'..='z' => {} _ => {} } }
fn f() { match x { -1 => {} -2..=-1 => {} _ => {} } }
fn f() { match x { A::B => {} <A as B>::C => {} _ => {} } }
fn f() { match x { m!() => {} _ => {} } }
fn f() { match x { box a => {} } }
fn f() { match x { x @ 1 | x @ 2 => {} _ => {} } }
fn f() { match x { (1 | 2, 3) => {} _ => {} } }
fn f() { match x { | 1 | 2 => {} _ => {} } }
fn f() { let Foo(ref mut a, ref b) = x; }
fn f() { let Foo { ref mut a, ref b, mut c, box d } = x; }
fn f() { a = b; a += b; a -= b; a *= b; a /= b; a %= b; a ^= b; a &= b; a |= b; a <<= b; a >>= b; }
fn f() { let x = a || b && c; }
fn f() { let x = &&&a; }
fn f() { let x = &mut &mut a; }
fn f() { let x = !!a; }
fn f() { let x = - -a; }
fn f() { let x = *&*&a; }
fn f() { let x = a? ?; }
fn f() { let x = a.await?; }
fn f() { let x = (a.b)(c); }
fn f() { let x = a[b][c](d); }
fn f() { let x = S { a: 1 }.a; }
fn f() { let x = [1; 3].len(); }
fn f() { let x = (1, 2).0; }
fn f() { let x = "a".len(); }
fn f() { let x = 'a'.is_alphabetic(); }
fn f() { let x = 1u8 as char; }
fn f() { let x = -1i32.abs(); }
fn f() { let x = <[u8]>::len(&[]); }
fn f() { let x = <u8>::max_value(); }
fn f() { let x = <dyn Fn()>::call; }
fn f() { let x = <fn()>::clone; }
fn f() { let x = <&u8>::clone; }
fn f() { let x = <(u8,)>::clone; }
fn f() { let x: <u8 as A>::B = 1; }
fn f() { let x: &dyn for<'a> Fn(&'a u8); }
fn f() { let x: Box<dyn Fn() + 'static>; }
fn f() { let x: Box<(dyn Fn() + 'static)>; }
fn f() { let x: impl Fn(); }
fn f() { let x: Vec<<u8 as A>::B>; }
fn f() { let x: [u8; { 1 + 1 }]; }
fn f() { let x: [u8; N]; }
fn f() { let x: Foo<{ N }>; }
fn f() { let x: Foo<-1>; }
fn f() { let x: Foo<'a, 'b>; }
fn f() { let x: Foo<()>; }
fn f() { let x: Foo<[u8]>; }
fn f() { let x: Foo<Item = u8>; }
fn f() { let x: Foo<Item: Clone>; }
fn f() { let x: Foo<Item<'a> = u8>; }
fn f() { let x: Foo<Item<'a>: Clone>; }
fn f() { let x: Foo::<u8>; }
fn f() { let x: Foo<u8>::Bar; }
fn f() { let x: Foo(u8) -> u8; }
fn f() { let x: Foo(); }
fn f() { let x: fn(u8, ...); }
fn f() { let x: extern fn(); }
fn f() { let x: unsafe fn(); }
fn f() { let x: unsafe extern "C" fn(a: u8) -> u8; }
fn f() { let x: for<'a> unsafe fn(&'a u8); }
fn f() { let x: *const *mut u8; }
fn f() { let x: &'a &'b mut u8; }
fn f() { let x: _ = 1; }
fn f() { let x: !; }
fn f() { let x: (u8); }
fn f() { let x: ((u8, u16), (u8,)); }
fn f() { let x: Vec<Vec<u8>>= vec![]; }
fn f() { let x: Vec<u8>= vec![]; }
fn f() { let x = Vec::<Vec<u8>>::new(); }
fn f() { let x = a::<b>; }
fn f() { let x = a::<b, c>(1); }
fn f() { x.f::<>(); }
fn f() { let x = S::<> {}; }
fn f() { let x = self::a; }
fn f() { let x = super::a; }
fn f() { let x = crate::a; }
fn f() { let x = Self::a; }
fn f() { let x = Self { a: 1 }; }
fn f() { let x = Self(1); }
fn f() { let x = r#match; }
fn f() { let r#fn = 1; }
fn f() { 'a: loop { 'b: while x { break 'a; } } }
fn f() { let x = loop { break 1; }; }
fn f() { let x = 'a: { break 'a 1 }; }
fn f() { let x = unsafe { 1 } + 1; }
fn f() { let x = async { 1 }; }
fn f() { let x = async move { 1 }; }
fn f() { let x = async |a| a; }
fn f() { let x = async move |a| a; }
fn f() { let x = || async {}; }
fn f() { let x = || -> u8 { 1 }; }
fn f() { let x = |a: &u8, b: &mut u8| -> () {}; }
fn f() { let x = |(a, b): (u8, u8)| a; }
fn f() { let x = |S { a, .. }: S| a; }
fn f() { let x = |&a: &u8| a; }
fn f() { let x = |_: u8| (); }
fn f() { let x = |mut a: u8| a; }
fn f() { let x = |ref a: u8| a; }
fn f() { let c = || || 1; }
fn f() { let c = |a| |b| a + b; }
fn f() { let c = |a||b| a; }
fn f() { f(|| {}); }
fn f() { f(move || {}, 1); }
fn f() { let x = [|| 1, || 2]; }
fn f() { return; }
fn f() { return 1; }
fn f() { loop { break } }
fn f() { loop { continue } }
fn f() { let x = match x { _ => return }; }
fn f() { let x = match x { _ => break, }; }
fn f() { match x { _ => return 1, } }
fn f() { match x { _ => loop {} } }
fn f() { match x { A => if a { 1 } else { 2 }, B => 3 } }
fn f() { match x { A => unsafe { 1 } B => 3 } }
fn f() { match x { A => { 1 } B => 3 } }
fn f() { match x { A => {} .. => 3 } }
fn f() { match x { A if let Some(y) = z => 1, _ => 2 } }
fn f() { match x { A => m! {}, _ => 2 } }
fn f() { match x { #[cfg(x)] A => 1, _ => 2 } }
fn f() { match x { #![allow(x)] _ => 2 } }
fn f() { #[allow(x)] let a = 1; }
fn f() { #[allow(x)] a(); }
fn f() { #[allow(x)] {} }
fn f() { #[allow(x)] fn g() {} }
fn f() { #[rustfmt::skip] let a = 1; }
fn f() { let a = #[allow(x)] 1; }
fn f() { let a = (#[allow(x)] 1); }
fn f() { let a = [#[allow(x)] 1]; }
fn f() { f(#[allow(x)] 1); }
fn f() { S { #[allow(x)] a: 1 }; }
fn f() { { #![allow(x)] } }
fn f() { unsafe { #![allow(x)] } }
fn f() { let x = y?.z?; }
fn f() { x.await; }
fn f() { let x = &raw const a; }
fn f() { let raw = 1; let x = &raw; }
fn f() { let x = &raw.field; }
fn f() { let x = &mut raw; }
fn f() { let x = r#try!(a); }
fn f() { let union = 1; union += 1; }
fn f() { let auto = 1; auto + 1; }
fn f() { let default = 1; default; }
fn f() { let macro_rules = 1; }
fn f() { let x: dyn::Foo; }
fn f() { let gen = 1; if gen { } }
fn f() { let x = gen; }
fn f() { async fn g() {} }
fn f() { unsafe fn g() {} }
fn f() { const fn g() {} }
fn f() { extern "C" fn g() {} }
fn f() { extern fn g() {} }
fn f() { extern "C" { fn g(); } }
fn f() { extern crate core; }
fn f() { use a::b; }
fn f() { struct S; }
fn f() { enum E {} }
fn f() { union U { a: u8 } }
fn f() { trait T {} }
fn f() { impl T for S {} }
fn f() { type T = u8; }
fn f() { const C: u8 = 1; }
fn f() { static S: u8 = 1; }
fn f() { static mut S: u8 = 1; }
fn f() { mod m {} }
fn f() { macro_rules! m { () => {} } }
fn f() { m!(); }
fn f() { m![]; }
fn f() { m! {} }
fn f() { m!{} m!{} }
fn f() { m!() }
fn f() { a::m!(); }
fn f() { ::a::m!(); }
fn f() { m!().a(); }
fn f() { m!{}.a(); }
fn f() { m!{}? ; }
fn f() { let x = m!{}; }
fn f() { pub(crate) fn g() {} }
fn f() { pub struct S; }
fn f() { ; }
fn f() { ;; }
fn f() { x;; y }
fn f() { let x = 1; x }
fn f() { x }
fn f() { if x { } x }
fn f() { let x = 5 else { return; }; }
fn f() { let Some(x) = y else { return; }; }
fn f() { let x: u8 = 1 else { panic!() }; }
fn f() { let x; }
fn f() { let (a, b); }
fn f() { let _: u8; }
fn f() { let x = S { a, b }; }
fn f() { let x = S { a: 1, ..Default::default() }; }
fn f() { let x = S { 0: 1, 1: 2 }; }
fn f() { let x = S { r#type: 1 }; }
fn f() { let x = a::S { b: 1 }; }
fn f() { let x = <S>::T { b: 1 }; }
fn f() { let x = S::<u8> { b: 1 }; }
fn f() { if (S { a: 1 }) == s {} }
fn f() { if s == (S { a: 1 }) {} }
fn f() { for x in (S { a: 1 }).iter() {} }
fn f() { while let S { a } = s {} }
fn f() { match s { S { a } => {} } }
fn f() { if let [a, b] = c {} }
fn f() { let x = 1 + if a { 1 } else { 2 }; }
fn f() { let x = 1 + match a { _ => 1 }; }
fn f() { let x = 1 + { 1 }; }
fn f() { let x = 1 + loop { break 1 }; }
fn f() { let x = -{ 1 }; }
fn f() { let x = !{ true }; }
fn f() { let x = &{ 1 }; }
fn f() { let x = { 1 } as u8; }
fn f() { let x = { 1 }.clone(); }
fn f() { { 1 }.clone(); }
fn f() { if true { 1 } else { 2 }.clone(); }
fn f() { match x { _ => 1 }.clone(); }
fn f() { loop {}.clone(); }
fn f() { let x = [a, b][0]; }
fn f() { let x = (a, b).0; }
fn f() { (a)(); }
fn f() { (a.b)(); }
fn f() { a.b()(); }
fn f() { x.0(); }
fn f() { x.0.f(); }
fn f() { x.f.0; }
fn f() { let x = 1.; }
fn f() { let x = 1.0; }
fn f() { let x = 1e10; }
fn f() { let x = 1E-10; }
fn f() { let x = 1_000; }
fn f() { let x = 0x_ff; }
fn f() { let x = 0b1010u8; }
fn f() { let x = 0o777; }
fn f() { let x = 1f32; }
fn f() { let x = b'a'; }
fn f() { let x = b"ab"; }
fn f() { let x = br"ab"; }
fn f() { let x = r"ab"; }
fn f() { let x = r##"a"#b"##; }
fn f() { let x = "a\"b"; }
fn f() { let x = '\''; }
fn f() { let x = '\u{1F600}'; }
fn f() { let x = a as u8 + b; }
fn f() { let x = a as u8 * b; }
fn f() { let x = a as u8 == b; }
fn f() { let x = a as u8 >= b; }
fn f() { let x = a as u8 != b; }
fn f() { let x = a as u8 >> b; }
fn f() { let x = a as *const u8; }
fn f() { let x = a as &u8; }
fn f() { let x = a as Box<dyn Fn()>; }
fn f() { let x = a as fn(); }
fn f() { let x = a as _; }
fn f() { let x = a as [u8; 2]; }
fn f() { let x = a as (u8, u8); }
fn f() { let x = a as <T as A>::B; }
fn f() { let x = &a as *const u8; }
fn f() { let x = -a as u8; }
fn f() { let x = !a as u8; }
fn f() { let x = *a as u8; }
fn f() { let x = a as u8 as u16 as u32; }
fn f() { let x = a..b; }
fn f() { let x = a..=b; }
fn f() { let x = ..b; }
fn f() { let x = a..; }
fn f() { let x = (..); }
fn f() { let x = [a..b]; }
fn f() { x[..]; }
fn f() { x[1..]; }
fn f() { x[..1]; }
fn f() { x[..=1]; }
fn f() { let x = a == b..c; }
fn f() { let x = a..b == c; }
fn f() { let x = (a..b).len(); }
fn f() { let x = a..-1; }
fn f() { let x = -1..1; }
fn f() { let x = 1.0..2.0; }
fn f() { let x = 'a'..='z'; }
fn f() { let x = a || b..c; }
fn f() { let x = ..a || b; }
fn f() { x = ..; }
fn f() { x = a..b; }
fn f() { a < b && b < c; }
fn f() { a = b = c; }
fn f() { a += b += c; }
fn f() { if let 1..=5 = x {} }
fn f() { if let ..=5 = x {} }
fn f() { if let 5.. = x {} }
fn f() { if let ..5 = x {} }
fn f() { if let 1...5 = x {} }
fn f() { if let A::B..=A::C = x {} }
fn f() { if let -5..=-1 = x {} }
fn f() { if let [1.., ..] = x {} }
fn f() { let x = yield; }
fn f() { let x = yield 1; }
fn f() { let x = do yeet; }
fn f() { let x = become f(); }
fn f() { try { 1 }; }
fn f() { let x = try { 1 }; }
fn f() { let x = try { 1 }?; }
fn f() { let x = const { 1 }; }
fn f() { const { 1 }; }
fn f() { let x = unsafe { 1 }; }
fn f() { let x = static || 1; }
fn f() { let x = static move || 1; }
fn f() { let x = static async || 1; }
fn f() { let x = for<'a> |y: &'a u8| y; }
fn f() { let x = for<'a> move |y: &'a u8| y; }
fn f() { let x = async || -> u8 { 1 }; }
fn f() { let x = const || 1; }
fn f() { let x = x.use; }
fn f() { x.match { _ => 1 }; }
fn f() { let x = x.r#match; }
fn f() { let x = x.r#type(); }
fn f() { let x = x.await.await; }
fn f() { let x = S {}; }
fn f() { let x = S {} .a; }
fn f() { let x = 1 as u8 as u8; }
fn f() { let _ = |x| async move { x }; }
fn f() { *x.y = z; }
fn f() { &mut *x; }
fn f() { let x = &mut **y; }
fn f() { x.y.z(1)[2].w?; }
fn f() { let v: Vec<_> = it.collect(); }
fn f() { let v = it.collect::<Vec<_>>(); }
fn f() { let v = it.map(|(a, b)| a + b).sum::<i32>(); }
fn f() { if let Ok(x) | Err(x) = r {} }
fn f() { let x = if let Some(y) = z { y } else { 0 }; }
fn f() { let x = match (a, b) { (Some(a), Some(b)) => a + b, _ => 0 }; }
fn f() { let f = |x: &mut Vec<u8>| x.push(1); }
fn f() { let x = Box::new(|| {}) as Box<dyn Fn()>; }
fn f() { let x = &[1, 2, 3][..]; }
fn f() { let x = &v[1..][..2]; }
fn f() { let x = (0..10).rev().step_by(2); }
fn f() { for i in (0..10).rev() {} }
fn f() { for _ in 0..n {} }
fn f() { while i < n && v[i] != 0 { i += 1; } }
fn f() { loop { match x { _ => break } } }
fn f() { let x = loop { if a { break b } }; }
fn f() { 'a: for i in 0.. { for j in 0.. { continue 'a; } } }
fn f() { let x = unsafe { *p }; }
fn f() { unsafe { *p = 1 }; }
fn f() { let s = format!("{}", x); }
fn f() { println!("{x}"); }
fn f() { assert_eq!(a, b, "msg {}", c); }
fn f() { vec![0; n]; }
fn f() { let x = r#"a"#.to_string(); }
fn f() { let x = b"abc"[0]; }
fn f() { let x = "abc".as_bytes()[0] as char; }
fn f() { let x = 1.0_f64.sqrt(); }
fn f() { let x = 1_u8.wrapping_add(1); }
fn f() { let x = 0xffu8; }
fn f() { let x = 2.0f32.powi(2); }
fn f() { let x = -(1 as i32); }
fn f() { let x = !(a && b); }
fn f() { let x = a & !b; }
fn f() { let x = a | b & c ^ d; }
fn f() { let x = a << 1 | b >> 2; }
fn f() { let x = a % b == 0; }
fn f() { let x = a / -b; }
fn f() { let x = a*-b; }
fn f() { let x = a&&b||!c; }
fn f() { let x=a==b; }
fn f() { let x=a!=b; }
fn f() { let x=a<=b; }
fn f() { let x=a>=b; }
fn f() { x+=1; }
fn f() { x-=1; }
fn f() { x>>=1; }
fn f() { x<<=1; }
fn f() { let x=y.0.1; }
fn f() { let x=|a|a+1; }
fn f() { let x=||1; }
fn f() { let x=&&y; }
fn f() { let x=&mut&mut y; }
fn f() { let x=*&y; }
fn f() { let x=a..b; }
fn f() { let x=a..=b; }
fn f() { let x=..=b; }
fn f() { let x:Vec<Vec<u8>>=v; }
fn f() { let x:&'static str="a"; }
fn f() { let x=<T>::f(); }
fn f() { let x=<T as U>::f(); }
fn f() { let x=a::<B>(); }
fn f() { let x=a.b::<C>(); }
fn f() { if a<b{} }
fn f() { if a>b{} }
fn f() { if a< -b{} }
fn f() { if x<<1>2{} }
fn f() { let x = (a as u32)<<2; }
fn f() { let x = a as u32 >> 2; }
fn f() { let x = a as u32 == 2; }
fn f() { let x = a as u32 <= 2; }
fn f() { let x: [u8; 3] = [1, 2, 3]; }
fn f() { let [a, b, c]: [u8; 3] = arr; }
fn f() { let (a, b): (u8, u8); }
fn f() { let x = (a, b,); }
fn f() { let x = (a,); }
fn f() { let x = ((a)); }
fn f() { let x = [(a, b); 3]; }
fn f() { let x = [[0; 3]; 3]; }
fn f() { let x = S { ..s }; }
fn f() { let x = S { a: S { b: 1 } }; }
fn f() { let x = E::V { a: 1 }; }
fn f() { let x = E::V(1); }
fn f() { let x = E::V; }
fn f() { match e { E::V { a, .. } | E::W { a, .. } => a } }
fn f() { let x = m!(a, b)?; }
fn f() { x?.y?.z?; }
fn f() { x.await?.y.await?; }
fn f() -> Result<(), E> { Ok(()) }
fn f() -> impl Future<Output = ()> { async {} }
fn f() { let _: fn(&str) -> Result<u8, ParseIntError> = str::parse; }
fn f() { let x = a.iter().map(|x| { x + 1 }).collect::<Vec<_>>(); }
fn f() { let x = { let y = 1; y + 1 }; }
fn f() { let x = 'a: { break 'a 1; }; }
fn f() { let x = if a { b } else if c { d } else { e }; }
fn f() { let x = match a { _ if b => c, _ => d }; }
fn f() { let x = |a| if a { 1 } else { 2 }; }
fn f() { let x = |a| match a { _ => 1 }; }
fn f() { let x = |a| loop { break a; }; }
fn f() { let x = move || -> Result<(), ()> { Ok(()) }; }
fn f() { let x = async { 1 }.await; }
fn f() { let x = async move { 1 }.await; }
fn f() { let x = unsafe { f() }.g(); }
fn f() { let x = S::default().a; }
fn f() { let x = <S as Default>::default().a; }
fn f() { let x = S::<T>::default(); }
fn f() { let x = std::mem::size_of::<T>(); }
fn f() { let x = core::ptr::null::<u8>(); }
fn f() { let _ = ::std::mem::drop(x); }
fn f() { let x = &raw const (*p).field; }
fn f() { let x = &raw mut (*p)[0]; }
fn f() { let x = std::ptr::addr_of!((*p).f); }
fn f() { let x = #[allow(unused)] 1 + 2; }
fn f() { #[allow(unused)] let (a, b) = (1, 2); }
fn f() { #[cfg(test)] { a(); } }
fn f() { #[cfg(test)] a(); }
fn f() { #[cfg(test)] a }
fn f() { #[cfg(test)] m!(); }
fn f() { #[cfg(test)] m! {} }
fn f() { #[cfg(test)] struct S; }
fn f() { #[cfg(test)] use a; }
fn f() { #[cfg(test)] if a {} }
fn f() { let x = (#[cfg(a)] 1, #[cfg(b)] 2); }
fn f() { let x = [#[cfg(a)] 1]; }
fn f() { S { #[cfg(a)] x, ..s }; }
fn f() { match x { #[cfg(a)] A => 1, #[cfg(not(a))] _ => 2 } }
fn f() { let c = #[inline] || 1; }
fn f() { let c = #[track_caller] |x: u8| x; }
fn f() { let _ = #[rustfmt::skip] { 1 }; }
