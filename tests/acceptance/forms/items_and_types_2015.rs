// Items, types, generics and attributes, one item a line; each line is valid syntax for the compiler in edition 2015.
trait T { fn f(u8); }
trait T { fn f(&self, u8); }
