// One stream, with a trailing comma: the count rule's message at the
// invocation; nothing is reported about the stream itself, not even that it
// is undefined.
pub fn one() {
    let _ = pellorin::stream_select!(undefined_stream,);
    //~ ERROR 5:13 stream select macro needs at least two arguments.
}
