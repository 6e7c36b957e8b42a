//! The crossing into the C++ core: one request buffer out, one answer back.

use proc_macro::TokenStream;

use crate::decode::{decode, Answer};
use crate::encode::encode;

/// The core's names for the six macros (`MacroId` in src/lib/abi.h).
#[derive(Clone, Copy)]
#[repr(u32)]
pub enum MacroId {
    Join = 0,
    TryJoin = 1,
    Select = 2,
    SelectBiased = 3,
    Test = 4,
    StreamSelect = 5,
}

#[repr(C)]
struct PellorinBuffer {
    data: *mut u8,
    len: usize,
}

extern "C" {
    fn pellorin_expand(request: *const u8, len: usize) -> PellorinBuffer;
    fn pellorin_free(buffer: PellorinBuffer);
}

/// Owns the core's answer, so that it is released on every path out,
/// a panic included.
struct AnswerBuffer(Option<PellorinBuffer>);

impl AnswerBuffer {
    fn bytes(&self) -> &[u8] {
        match &self.0 {
            Some(buffer) if !buffer.data.is_null() => {
                // SAFETY: the core hands out `len` initialised bytes at `data`,
                // valid until `pellorin_free`, which only `drop` calls.
                unsafe { std::slice::from_raw_parts(buffer.data, buffer.len) }
            }
            _ => &[],
        }
    }
}

impl Drop for AnswerBuffer {
    fn drop(&mut self) {
        if let Some(buffer) = self.0.take() {
            // SAFETY: the buffer came from `pellorin_expand` and is freed once.
            unsafe { pellorin_free(buffer) }
        }
    }
}

/// Runs one expansion in the core. An internal failure of the core, or an
/// answer that cannot be read, becomes a panic of the entry.
pub fn expand<const N: usize>(id: MacroId, streams: [TokenStream; N]) -> TokenStream {
    let request = encode(id as u32, streams);
    // SAFETY: the pointer and length describe the live request buffer; the
    // core copies what it needs and never throws across the call.
    let answer = AnswerBuffer(Some(unsafe {
        pellorin_expand(request.bytes.as_ptr(), request.bytes.len())
    }));
    let result = decode(answer.bytes(), &request.spans, &request.trees);
    drop(answer);
    match result {
        Ok(Answer::Expanded(stream)) => stream,
        Ok(Answer::Failure(message)) => panic!("{}", message),
        Err(malformed) => panic!(
            "pellorin-macro: malformed answer from the core: {}",
            malformed
        ),
    }
}
