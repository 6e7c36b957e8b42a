//! Reads the core's answer back into the compiler's tokens. Every malformed
//! answer is an error value here, never undefined behaviour.

use std::str::FromStr;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::records::*;

pub enum Answer {
    Expanded(TokenStream),
    Failure(String),
}

pub fn decode(bytes: &[u8], spans: &[Span], trees: &[TokenTree]) -> Result<Answer, String> {
    let mut reader = Reader { bytes, pos: 0 };
    match reader.u8("status")? {
        STATUS_EXPANDED => {}
        STATUS_INTERNAL_FAILURE => {
            let len = reader.u32("failure message length")? as usize;
            let message = reader.text(len, "failure message")?;
            return Ok(Answer::Failure(message.to_string()));
        }
        other => return Err(format!("unknown status {other}")),
    }
    let stream = decode_stream(&mut reader, spans, trees)?;
    if reader.pos != bytes.len() {
        return Err(format!(
            "{} bytes after the end of the stream",
            bytes.len() - reader.pos
        ));
    }
    Ok(Answer::Expanded(stream))
}

struct OpenGroup {
    delimiter: Delimiter,
    span: Span,
    trees: Vec<TokenTree>,
}

/// Builds the stream with an explicit stack of open groups; the trees of a
/// closed group go back to a pool, so their vectors are reused.
fn decode_stream(
    reader: &mut Reader,
    spans: &[Span],
    trees: &[TokenTree],
) -> Result<TokenStream, String> {
    let mut top: Vec<TokenTree> = Vec::new();
    let mut open: Vec<OpenGroup> = Vec::new();
    let mut pool: Vec<Vec<TokenTree>> = Vec::new();
    loop {
        let at = reader.pos;
        let tree = match reader.u8("record tag")? {
            TAG_IDENT => {
                let span = reader.span(spans)?;
                let len = reader.u32("identifier length")? as usize;
                let text = reader.text(len, "identifier")?;
                let ident = match text.strip_prefix("r#") {
                    Some(raw) => Ident::new_raw(raw, span),
                    None => Ident::new(text, span),
                };
                TokenTree::Ident(ident)
            }
            TAG_PUNCT => {
                let span = reader.span(spans)?;
                let ch = reader.u8("punctuation character")?;
                let spacing = match reader.u8("spacing")? {
                    0 => Spacing::Alone,
                    1 => Spacing::Joint,
                    other => return Err(format!("unknown spacing {other} at byte {at}")),
                };
                if !b"=<>!~+-*/%^&|@.,;:#$?'".contains(&ch) {
                    return Err(format!(
                        "{:?} is no punctuation character (byte {at})",
                        ch as char
                    ));
                }
                let mut punct = Punct::new(ch as char, spacing);
                punct.set_span(span);
                TokenTree::Punct(punct)
            }
            TAG_LITERAL => {
                let span = reader.span(spans)?;
                let len = reader.u32("literal length")? as usize;
                let text = reader.text(len, "literal")?;
                let mut literal = Literal::from_str(text)
                    .map_err(|_| format!("{text:?} is no literal (byte {at})"))?;
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            TAG_GROUP => {
                let delimiter = match reader.u8("delimiter")? {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    3 => Delimiter::None,
                    other => return Err(format!("unknown delimiter {other} at byte {at}")),
                };
                let span = reader.span(spans)?;
                // A new group's open and close spans are not read: the core
                // may leave them as anything.
                reader.u32("open span")?;
                reader.u32("close span")?;
                open.push(OpenGroup {
                    delimiter,
                    span,
                    trees: pool.pop().unwrap_or_default(),
                });
                continue;
            }
            TAG_END_GROUP => {
                let Some(mut closed) = open.pop() else {
                    return Err(format!("end of a group that was never opened (byte {at})"));
                };
                let mut group = Group::new(closed.delimiter, closed.trees.drain(..).collect());
                group.set_span(closed.span);
                pool.push(closed.trees);
                TokenTree::Group(group)
            }
            TAG_REF => {
                let k = reader.u32("tree number")? as usize;
                match trees.get(k) {
                    Some(tree) => tree.clone(),
                    None => {
                        return Err(format!(
                            "reference to input tree {k} of {} (byte {at})",
                            trees.len()
                        ))
                    }
                }
            }
            TAG_END_STREAM => {
                if !open.is_empty() {
                    return Err(format!(
                        "{} groups left open at the end of the stream",
                        open.len()
                    ));
                }
                return Ok(top.into_iter().collect());
            }
            other => return Err(format!("unknown record tag {other} at byte {at}")),
        };
        match open.last_mut() {
            Some(group) => group.trees.push(tree),
            None => top.push(tree),
        }
    }
}

struct Reader<'a> {
    bytes: &'a [u8],
    pos: usize,
}

impl<'a> Reader<'a> {
    fn take(&mut self, n: usize, what: &str) -> Result<&'a [u8], String> {
        match self.bytes.get(self.pos..).and_then(|rest| rest.get(..n)) {
            Some(taken) => {
                self.pos += n;
                Ok(taken)
            }
            None => Err(format!(
                "answer ends inside the {what} at byte {}",
                self.pos
            )),
        }
    }

    fn u8(&mut self, what: &str) -> Result<u8, String> {
        Ok(self.take(1, what)?[0])
    }

    fn u32(&mut self, what: &str) -> Result<u32, String> {
        let bytes = self.take(4, what)?;
        Ok(u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]))
    }

    fn text(&mut self, len: usize, what: &str) -> Result<&'a str, String> {
        let at = self.pos;
        let bytes = self.take(len, what)?;
        std::str::from_utf8(bytes).map_err(|_| format!("{what} at byte {at} is not UTF-8"))
    }

    fn span(&mut self, spans: &[Span]) -> Result<Span, String> {
        let at = self.pos;
        let index = self.u32("span index")? as usize;
        spans
            .get(index)
            .copied()
            .ok_or_else(|| format!("span index {index} of {} (byte {at})", spans.len()))
    }
}
