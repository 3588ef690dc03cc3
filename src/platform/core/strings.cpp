/*
 * Splits, joins, trims and parses texts; Replace is a Split followed by a Join.
 */
#include "platform/core/strings.h"

#include <charconv>

namespace tupsanor {
namespace {

// Gives nothing for an empty text, for one with a rest, as in 12px, and for a number out of range.
// from_chars takes no leading plus, so one is dropped first.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

}  // namespace

Names Split(std::string_view text, std::string_view separator) {
  Names pieces;
  // An empty separator would be found at 0 for ever, so the text then stays one piece. Splitting
  // a,,b at the comma gives a, an empty piece and b.
  while (!separator.empty()) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const Names& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // True for all but the first piece, which is told by its address.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace tupsanor
