// Expressions and statements, one function a line; each line is valid syntax for the compiler in edition 2024.
fn f() { if let Some(x) = y && let Some(z) = x {} }
fn f() { while let Some(x) = y && x > 0 {} }
fn f() { let x = gen { 1 }; }
fn f() { let x = gen move { 1 }; }
fn f() { let x = async gen { 1 }; }
