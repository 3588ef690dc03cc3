// The placeholders and tags in what the story's people say.
#pragma once

#include <string>
#include <string_view>

namespace tupsanor {

inline constexpr std::string_view kPlayerPlaceholder = "[名字]";

// Takes out every shortest span from `opening` to a "]".
std::string RemoveBracketed(std::string_view text, std::string_view opening);

// The tags are those that a text shows as tags; any other "<" is an ordinary character.
std::string RemoveRichTextTags(std::string_view text);

}  // namespace tupsanor
