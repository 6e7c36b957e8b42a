// Items, types, generics and attributes, one item a line; each line is valid syntax for the compiler in edition 2024.
gen fn f() {}
async gen fn f() {}
