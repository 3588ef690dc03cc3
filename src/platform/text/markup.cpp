/*
 * Turns rich text into glyphs that carry a weight and perhaps a colour, and offers the reverse
 * services of escaping and stripping tags. ReadMarkup and TagLength both find a candidate with
 * TagInside and let OpenTags judge it, so they agree on what a tag is. Literally relies on
 * ReadMarkup dropping the marker that it inserts.
 */
#include "platform/text/markup.h"

#include <charconv>
#include <optional>

#include "platform/text/utf8.h"

namespace tupsanor {
namespace {

// Put after a bracket, it keeps the bracket from opening a tag, and is not drawn.
constexpr char32_t kNoTag = U'\u2060';

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
    {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},   {"white", 0xffffff},
    {"yellow", 0xffff00},
};

// Takes a name in lower case or a # with 3, 4, 6 or 8 hex digits, either of them in double quotes
// or not.
std::optional<Color> ReadColor(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::Rgb(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;

  std::string digits;
  // The size includes the #, so up to four digits are doubled: #f80 becomes ff8800, then ff8800ff
  // with full alpha.
  for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  unsigned rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing must reach the end, or a stray letter among the digits would pass.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  return Color::Rgb(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

// Colours nest as a stack and bold as a count, so the two kinds may overlap without closing each
// other.
struct OpenTags {
  std::vector<Color> colors;
  int bold = 0;

  // False when it is not a tag.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "/b") {
      // Without the floor at 0, a surplus </b> would cancel a later <b>.
      bold = std::max(0, bold + (tag == "b" ? 1 : -1));
      return true;
    }
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    const auto color =
        tag.starts_with(kColor) ? ReadColor(tag.substr(kColor.size())) : std::nullopt;
    if (color) colors.push_back(*color);
    return color.has_value();
  }
};

// Between the angle brackets, if the text begins with something of the shape of a tag.
std::optional<std::u32string_view> TagInside(std::u32string_view text) {
  constexpr std::size_t kLongestTag = 24;
  if (!text.starts_with(U'<')) return std::nullopt;
  // The limit includes the closing bracket, so at most 23 characters fit inside, and an unclosed <
  // costs only a short search.
  const std::u32string_view ahead = text.substr(1, kLongestTag);
  const std::size_t length = ahead.find('>');
  if (length == ahead.npos) return std::nullopt;
  return ahead.substr(0, length);
}

}  // namespace

std::size_t TagLength(std::u32string_view text) {
  const std::optional<std::u32string_view> inside = TagInside(text);
  // A fresh OpenTags judges the tag by itself, so </b> gives 4 even with nothing open.
  return inside && OpenTags{}.Apply(EncodeUtf8(*inside)) ? inside->size() + 2 : 0;
}

std::vector<TextLayout::Glyph> ReadMarkup(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<TextLayout::Glyph> glyphs;
  glyphs.reserve(characters.size());
  OpenTags open;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] == kNoTag) continue;
    const auto inside =
        style.tags ? TagInside(std::u32string_view(characters).substr(i)) : std::nullopt;
    if (inside && open.Apply(EncodeUtf8(*inside))) {
      // The loop's own step passes the last character: for <b>, 2 here and 1 there.
      i += inside->size() + 1;
      continue;
    }
    glyphs.push_back({.character = characters[i], .bold = style.bold || open.bold > 0});
    // Without an open colour tag the glyph's colour stays unset, which leaves the choice to the
    // drawing code.
    if (!open.colors.empty()) glyphs.back().color = open.colors.back();
  }
  return glyphs;
}

std::string Literally(std::string_view text) {
  std::u32string characters;
  for (const char32_t character : DecodeUtf8(text)) {
    // Old markers are dropped first, so escaping a text twice gives the same as once.
    if (character == kNoTag) continue;
    characters += character;
    if (character == '<') characters += kNoTag;
  }
  return EncodeUtf8(characters);
}

std::string WithoutTags(std::string_view text) {
  std::u32string characters;
  // The default TextStyle decides whether tags are read here; markers are dropped either way.
  for (const TextLayout::Glyph& glyph : ReadMarkup(text, {})) characters += glyph.character;
  return EncodeUtf8(characters);
}

}  // namespace tupsanor
