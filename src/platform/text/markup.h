// The tags of rich text: <color=…> and <b>. Anything else in angle brackets is ordinary text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/text_layout.h"

namespace tupsanor {

// The text's characters with their colour and weight, not yet measured.
std::vector<TextLayout::Glyph> ReadMarkup(std::string_view text, const TextStyle& style);
// The length of the tag that the text begins with, or 0 when it begins with none.
std::size_t TagLength(std::u32string_view text);

}  // namespace tupsanor
