// Expressions and statements, one function a line; each line is valid syntax for the compiler in edition 2015.
fn f() { let async = 1; }
fn f() { let await = 1; }
fn f() { let dyn = 1; }
fn f() { let try = 1; }
fn f() { let x = try!(a); }
fn f() { let x: dyn<u8>; }
fn f() { let x = async; }
fn f() { let x = await; }
