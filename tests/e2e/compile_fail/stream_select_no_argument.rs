// No stream at all: the count rule's message, at the invocation. The entry is
// called directly, so that the invocation's own span lies in this file.
pub fn none() {
    let _ = pellorin_macro::stream_select_internal!();
    //~ ERROR 4:13 stream select macro needs at least two arguments.
}
