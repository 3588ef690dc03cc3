/*
 * Converts between UTF-8 and UTF-32. Whatever reads UTF-8 goes through TakeCharacter, so decoding,
 * counting and slicing agree on where a character begins. Malformed input raises no error and
 * comes out as replacement characters.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <bit>

namespace tupsanor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  // Indexed by length in bytes. A value below its entry was written longer than it needs: C0 80
  // decodes to 0, under 0x80, and is refused.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const std::size_t length = std::countl_one(lead);
  // On failure only the lead byte has been taken, so what follows is read afresh: E4 41 gives
  // U+FFFD and then "A".
  if (length < 2 || length > 4 || text.size() < length - 1) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLeastOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t c : characters) {
    // The number of bytes after the lead. U+4E2D gives 1 + 1 + 0 = 2, hence lead E4, then B8 and
    // AD.
    const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    text += static_cast<char>(kLeads[following] | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return text;
}

std::string ValidUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string Characters(std::string_view text, int first, int count) {
  const std::u32string all = DecodeUtf8(text);
  const auto begin = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(all.size())));
  // A start clamped to the end yields an empty text, and substr itself stops at the end.
  return EncodeUtf8(all.substr(begin, count < 0 ? all.npos : static_cast<std::size_t>(count)));
}

}  // namespace tupsanor
