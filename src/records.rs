//! The record tags and status codes of the buffers (`Tag` and `Status` in
//! src/lib/abi.h).

pub const TAG_IDENT: u8 = 0;
pub const TAG_PUNCT: u8 = 1;
pub const TAG_LITERAL: u8 = 2;
pub const TAG_GROUP: u8 = 3;
pub const TAG_END_GROUP: u8 = 4;
pub const TAG_END_STREAM: u8 = 5;
pub const TAG_REF: u8 = 6;

pub const STATUS_EXPANDED: u8 = 0;
pub const STATUS_INTERNAL_FAILURE: u8 = 1;
