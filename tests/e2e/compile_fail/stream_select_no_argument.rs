// No stream at all: the count rule's message, at the invocation.
pub fn none() {
    let _ = pellorin::stream_select!();
    //~ ERROR 3:13 stream select macro needs at least two arguments.
}
