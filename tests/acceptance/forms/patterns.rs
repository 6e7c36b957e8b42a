// Patterns, one function a line; each line is valid syntax for the compiler.
fn f() { let a @ b = 1; }
fn f() { let a @ (b, c) = t; }
fn f() { let ref a @ b = 1; }
fn f() { let a @ Some(_) = o; }
fn f() { match x { a @ 1..=5 => {} _ => {} } }
fn f() { match x { a @ (1 | 2) => {} _ => {} } }
fn f() { match x { a @ 1 | a @ 2 => {} _ => {} } }
fn f() { match x { Some(a @ _) => {} _ => {} } }
fn f() { match x { [a, b @ .., c] => {} } }
fn f() { match x { [.., a] => {} } }
fn f() { match x { [a, ..] => {} } }
fn f() { match x { [..] => {} } }
fn f() { match x { [] => {} } }
fn f() { match x { (..) => {} } }
fn f() { match x { (a, ..) => {} } }
fn f() { match x { (.., a) => {} } }
fn f() { match x { (a, .., b) => {} } }
fn f() { match x { S(..) => {} } }
fn f() { match x { S(a, ..) => {} } }
fn f() { match x { S { .. } => {} } }
fn f() { match x { S { a, .. } => {} } }
fn f() { match x { S { a: 1, b: _, .. } => {} } }
fn f() { match x { S { 0: a, 1: b } => {} } }
fn f() { match x { S { #[cfg(x)] a, b } => {} } }
fn f() { match x { S { ref a, ref mut b, mut c } => {} } }
fn f() { match x { S { a: ref b } => {} } }
fn f() { match x { S { a, } => {} } }
fn f() { match x { S {} => {} } }
fn f() { match x { S() => {} } }
fn f() { match x { S::<u8> { a } => {} } }
fn f() { match x { S::<u8>(a) => {} } }
fn f() { match x { <S as T>::C => {} } }
fn f() { match x { <S>::C => {} } }
fn f() { match x { a::b::C => {} } }
fn f() { match x { ::a::C => {} } }
fn f() { match x { self::C => {} } }
fn f() { match x { Self::C => {} } }
fn f() { match x { Self { a } => {} } }
fn f() { match x { Self(a) => {} } }
fn f() { match x { crate::C => {} } }
fn f() { match x { super::C => {} } }
fn f() { match x { C::<u8> => {} } }
fn f() { match x { 1 => {} } }
fn f() { match x { -1 => {} } }
fn f() { match x { 1.5 => {} } }
fn f() { match x { -1.5 => {} } }
fn f() { match x { 'a' => {} } }
fn f() { match x { b'a' => {} } }
fn f() { match x { "a" => {} } }
fn f() { match x { b"a" => {} } }
fn f() { match x { r"a" => {} } }
fn f() { match x { c"a" => {} } }
fn f() { match x { true => {} } }
fn f() { match x { 1..=2 => {} } }
fn f() { match x { 1..2 => {} } }
fn f() { match x { 1.. => {} } }
fn f() { match x { ..=2 => {} } }
fn f() { match x { ..2 => {} } }
fn f() { match x { 1...2 => {} } }
fn f() { match x { 'a'..='z' => {} } }
fn f() { match x { -10..=-1 => {} } }
fn f() { match x { A..=B => {} } }
fn f() { match x { a::A..=a::B => {} } }
fn f() { match x { <T as U>::A..=5 => {} } }
fn f() { match x { 0x00..=0x7f => {} } }
fn f() { match x { [0..=9, ..] => {} } }
fn f() { match x { (1.., ..=5) => {} } }
fn f() { match x { &a => {} } }
fn f() { match x { &mut a => {} } }
fn f() { match x { &&a => {} } }
fn f() { match x { &&mut a => {} } }
fn f() { match x { &(a, b) => {} } }
fn f() { match x { &[a] => {} } }
fn f() { match x { &1 => {} } }
fn f() { match x { &-1 => {} } }
fn f() { match x { &(1..=2) => {} } }
fn f() { match x { box a => {} } }
fn f() { match x { box (a, b) => {} } }
fn f() { match x { m!() => {} } }
fn f() { match x { m![a] => {} } }
fn f() { match x { a::m!() => {} } }
fn f() { match x { (a) => {} } }
fn f() { match x { (a | b) => {} } }
fn f() { match x { (| a | b) => {} } }
fn f() { match x { Some(| a | b) => {} } }
fn f() { match x { [| a | b] => {} } }
fn f() { match x { S { a: | b | c } => {} } }
fn f() { match x { _ => {} } }
fn f() { match x { _a => {} } }
fn f() { match x { mut a => {} } }
fn f() { match x { ref a => {} } }
fn f() { match x { ref mut a => {} } }
fn f() { match x { mut ref a => {} } }
fn f() { match x { mut ref mut a => {} } }
fn f() { match x { r#type => {} } }
fn f() { match x { union => {} } }
fn f() { match x { default => {} } }
fn f() { match x { a if a > 1 => {} } }
fn f() { match x { a | b if a > 1 => {} } }
fn f() { match x { a if let Some(b) = a => {} } }
fn f() { match x { a if let Some(b) = a && b => {} } }
fn f() { match x { a => a, b => b } }
fn f() { match x { a => {}, b => {}, } }
fn f() { match x { a => (), } }
fn f() { match x { a => 1 + 1, } }
fn f() { match x { a => {} (1) } }
fn f() { match x { a => return, } }
fn f() { match x { a => |x| x, } }
fn f() { match x { a => S {}, } }
fn f() { match x { Err(!) } }
fn f() { match x { Err(!), } }
fn f() { match x { ! } }
fn f() { match x { 1 | 2 | 3 } }
fn f() { let (a, b, c,) = t; }
fn f() { let (a) = t; }
fn f() { let [a, b,] = t; }
fn f() { let S(a,) = t; }
fn f() { let (a | b) = t; }
fn f() { for a | b in t {} }
fn f() { for | a in t {} }
fn f() { if let a | b = t {} }
fn f() { if let | a = t {} }
fn f() { while let a | b = t {} }
fn f() { let 1 = x; }
fn f() { let -1 = x; }
fn f() { let .. = x; }
fn f() { let _ = x; }
fn f() { let &_ = x; }
fn f() { let a: u8; }
fn f() { let mut a: u8 = 1; }
fn f() { let S { .. } = s; }
fn f() { let m!() = s; }
fn f() { let x = |a @ 1| a; }
fn f() { let x = |a | b| a; }
fn f() { let x = |(a | b)| a; }
fn f() { let x = |&&a| a; }
fn f() { let x = |[a, b]| a; }
fn f() { let x = |S { a }| a; }
fn f() { let x = |S(a)| a; }
fn f() { let x = |..| 1; }
fn f() { let x = |_: &u8| 1; }
fn f() { let x = |a: u8| -> u8 { a }; }
fn f() { let x = |#[a] b| b; }
fn f() { let x = | | 1; }
fn f() { let x = |a,| 1; }
fn f() { let x = |a, b,| 1; }
fn f() { (x) = 1; }
fn f() { (a, b) = (1, 2); }
fn f() { [a, .., b] = c; }
fn f() { S { a, .. } = s; }
fn f() { S(a, _) = s; }
fn f() { _ = 1; }
fn f() { (_, a) = t; }
fn f() { *a = 1; }
fn f() { a.b = 1; }
fn f() { a[0] = 1; }
fn f() { a.0 = 1; }
