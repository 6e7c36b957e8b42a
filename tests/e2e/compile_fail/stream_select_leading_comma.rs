// A leading `,` where the first stream must begin.
pub fn two(a: pellorin::stream::Iter<std::vec::IntoIter<u8>>, b: pellorin::stream::Iter<std::vec::IntoIter<u8>>) {
    let _ = pellorin::stream_select!(, a, b);
    //~ ERROR 3:38 expected an expression
}
