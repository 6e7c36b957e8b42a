//! Writes the request: every input token tree depth first, one record each,
//! keeping the trees and their spans in tables that the answer refers to.

use std::fmt::{self, Write};

use proc_macro::{token_stream, Delimiter, Spacing, Span, TokenStream, TokenTree};

use crate::records::*;

pub struct Request {
    pub bytes: Vec<u8>,
    /// Span index 0 is `call_site`; the others are handed out in record order.
    pub spans: Vec<Span>,
    /// Every input tree in record order; a group is kept whole.
    pub trees: Vec<TokenTree>,
}

pub fn encode<const N: usize>(id: u32, streams: [TokenStream; N]) -> Request {
    let mut request = Request {
        bytes: Vec::with_capacity(1024),
        spans: vec![Span::call_site()],
        trees: Vec::new(),
    };
    put_u32(&mut request.bytes, id);
    put_u32(&mut request.bytes, N as u32);
    // An explicit stack of open groups: nesting depth costs heap, not call stack.
    let mut open: Vec<token_stream::IntoIter> = Vec::new();
    for stream in streams {
        open.push(stream.into_iter());
        while let Some(top) = open.last_mut() {
            let Some(tree) = top.next() else {
                open.pop();
                request.bytes.push(if open.is_empty() {
                    TAG_END_STREAM
                } else {
                    TAG_END_GROUP
                });
                continue;
            };
            if let TokenTree::Group(group) = &tree {
                open.push(group.stream().into_iter());
            }
            request.write_tree(&tree);
            request.trees.push(tree);
        }
    }
    request
}

impl Request {
    fn span(&mut self, span: Span) -> u32 {
        let index = u32::try_from(self.spans.len()).expect("too many spans for one request");
        self.spans.push(span);
        index
    }

    fn write_tree(&mut self, tree: &TokenTree) {
        match tree {
            TokenTree::Ident(ident) => {
                let span = self.span(ident.span());
                self.bytes.push(TAG_IDENT);
                put_u32(&mut self.bytes, span);
                put_text(&mut self.bytes, ident);
            }
            TokenTree::Punct(punct) => {
                let span = self.span(punct.span());
                self.bytes.push(TAG_PUNCT);
                put_u32(&mut self.bytes, span);
                // Every punctuation character that rustc hands out is ASCII.
                self.bytes.push(punct.as_char() as u8);
                self.bytes.push(match punct.spacing() {
                    Spacing::Alone => 0,
                    Spacing::Joint => 1,
                });
            }
            TokenTree::Literal(literal) => {
                let span = self.span(literal.span());
                self.bytes.push(TAG_LITERAL);
                put_u32(&mut self.bytes, span);
                put_text(&mut self.bytes, literal);
            }
            TokenTree::Group(group) => {
                let whole = self.span(group.span());
                let open = self.span(group.span_open());
                let close = self.span(group.span_close());
                self.bytes.push(TAG_GROUP);
                self.bytes.push(match group.delimiter() {
                    Delimiter::Parenthesis => 0,
                    Delimiter::Brace => 1,
                    Delimiter::Bracket => 2,
                    Delimiter::None => 3,
                });
                put_u32(&mut self.bytes, whole);
                put_u32(&mut self.bytes, open);
                put_u32(&mut self.bytes, close);
            }
        }
    }
}

fn put_u32(bytes: &mut Vec<u8>, value: u32) {
    bytes.extend_from_slice(&value.to_le_bytes());
}

/// Writes a length-prefixed text straight from `Display`, with no string of
/// its own per token.
fn put_text(bytes: &mut Vec<u8>, text: &dyn fmt::Display) {
    let at = bytes.len();
    put_u32(bytes, 0);
    write!(ByteWriter(bytes), "{}", text).expect("writing to a Vec cannot fail");
    let len = u32::try_from(bytes.len() - at - 4).expect("token text longer than 4 GiB");
    bytes[at..at + 4].copy_from_slice(&len.to_le_bytes());
}

struct ByteWriter<'a>(&'a mut Vec<u8>);

impl Write for ByteWriter<'_> {
    fn write_str(&mut self, s: &str) -> fmt::Result {
        self.0.extend_from_slice(s.as_bytes());
        Ok(())
    }
}
