// Patterns, one function a line; each line is valid syntax for the compiler in edition 2015.
fn f() { match x { async => {} } }
