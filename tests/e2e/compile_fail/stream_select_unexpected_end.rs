// The input ends inside the second stream's expression: the message carries
// the end-of-input prefix and points at the invocation.
pub fn two(a: pellorin::stream::Iter<std::vec::IntoIter<u8>>, b: pellorin::stream::Iter<std::vec::IntoIter<u8>>) {
    let _ = pellorin::stream_select!(a, b +);
    //~ ERROR 4:13 unexpected end of input, expected an expression
}
