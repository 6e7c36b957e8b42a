// Two streams without a `,`: the parse error comes before the count rule.
pub fn two(a: pellorin::stream::Iter<std::vec::IntoIter<u8>>, b: pellorin::stream::Iter<std::vec::IntoIter<u8>>) {
    let _ = pellorin::stream_select!(a b);
    //~ ERROR 3:40 expected `,`
}
