// Token streams in the notation of the expansion fixtures: tokens separated by
// one blank, a Joint punctuation written directly before the next token.
#pragma once

#include <string>
#include <vector>

#include "tokens/lexer.h"
#include "tokens/token.h"

namespace pellorin {

std::string print_tokens(const TokenStream& stream);

// Every token alone, a Joint punctuation marked `~`, each token (and each
// group after its opening delimiter) marked `@cs` or `@LINE:COL`.
std::string print_tokens_with_spans(const TokenStream& stream,
                                    const std::vector<SourcePosition>& positions);

}  // namespace pellorin
