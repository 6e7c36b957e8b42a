//! The exported macro table. Each entry only crosses into the C++ core.

use proc_macro::TokenStream;

mod bridge;
mod decode;
mod encode;
mod records;

/// The `join!` macro.
#[proc_macro]
pub fn join_internal(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::MacroId::Join, [input])
}

/// The `try_join!` macro.
#[proc_macro]
pub fn try_join_internal(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::MacroId::TryJoin, [input])
}

/// The `select!` macro.
#[proc_macro]
pub fn select_internal(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::MacroId::Select, [input])
}

/// The `select_biased!` macro.
#[proc_macro]
pub fn select_biased_internal(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::MacroId::SelectBiased, [input])
}

#[proc_macro_attribute]
pub fn test_internal(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::expand(bridge::MacroId::Test, [args, item])
}

/// The `stream_select!` macro.
#[proc_macro]
pub fn stream_select_internal(input: TokenStream) -> TokenStream {
    bridge::expand(bridge::MacroId::StreamSelect, [input])
}
