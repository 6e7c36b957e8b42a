// An error in an argument's own code points at the user's tokens.
pub fn two(a: pellorin::stream::Iter<std::vec::IntoIter<u8>>) {
    let _ = pellorin::stream_select!(a, no_such_stream);
    //~ ERROR 3:41 cannot find value `no_such_stream` in this scope
}
