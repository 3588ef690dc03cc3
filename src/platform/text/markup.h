// The tags of rich text: <color=…> and <b>. Anything else in angle brackets is ordinary text.
#pragma once

#include <string_view>
#include <vector>

#include "platform/text/text_layout.h"

namespace tupsanor {

// The text's characters with their colour and weight, not yet measured.
std::vector<TextLayout::Glyph> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace tupsanor
