/*
 * Strips bracketed spans and rich text tags from UTF-8 text.
 */
#include "story/story_text.h"

#include "platform/text/markup.h"
#include "platform/text/utf8.h"

namespace tupsanor {

std::string RemoveBracketed(std::string_view text, std::string_view opening) {
  std::string kept;
  for (;;) {
    const std::size_t from = text.find(opening);
    // Without an opening, `from` is npos and this finds nothing either, so one test covers both.
    // The search begins at the opening itself, so one that ends in "]" is a whole span.
    const std::size_t to = text.find(']', from);
    if (to == text.npos) return kept.append(text);
    kept.append(text.substr(0, from));
    text.remove_prefix(to + 1);
  }
}

std::string RemoveRichTextTags(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::u32string plain;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::size_t tag = TagLength(rest);
    if (tag == 0) plain += rest.front();
    rest.remove_prefix(tag > 0 ? tag : 1);
  }
  return EncodeUtf8(plain);
}

}  // namespace tupsanor
