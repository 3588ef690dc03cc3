// UTF-8 texts counted in characters. A malformed byte counts as one character, U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace tupsanor {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// The same text with every malformed byte replaced.
std::string ValidUtf8(std::string_view text);
int CharacterCount(std::string_view text);
// `count` characters from the `first`, as far as there are any; a negative count takes the rest.
std::string Characters(std::string_view text, int first, int count = -1);

}  // namespace tupsanor
