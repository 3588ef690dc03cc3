#include "platform/text/text_layout.h"

#include <linebreak.h>

#include "platform/core/strings.h"
#include "platform/text/font.h"
#include "platform/text/markup.h"

namespace tupsanor {
namespace {

constexpr float kLineHeight = 1.25f;

bool IsBlank(char32_t character) { return character <= ' '; }

// Marks that keep company with a character rather than stand for one: stops, brackets, quotes.
bool IsPunctuation(char32_t c) {
  if (c < 0x80)
    return c > ' ' && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
  return (c >= 0x2010 && c <= 0x205e) || (c >= 0x3000 && c <= 0x303f) ||
         (c >= 0xff01 && c <= 0xff0f) || (c >= 0xff1a && c <= 0xff20) ||
         (c >= 0xff3b && c <= 0xff40) || (c >= 0xff5b && c <= 0xff65);
}

float AdvanceOf(const TextLayout::Glyph& glyph) {
  if (glyph.character == '\t') return 1;
  return glyph.character < ' ' ? 0 : GlyphAdvance(glyph.character, glyph.bold);
}

// For each character, whether the Unicode rules let a line end after it.
std::string BreaksAfter(const std::vector<TextLayout::Glyph>& glyphs) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> characters;
  characters.reserve(glyphs.size());
  for (const TextLayout::Glyph& glyph : glyphs) characters.push_back(glyph.character);
  std::string breaks(glyphs.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
  return breaks;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Bounds& box)
    : style_(style), glyphs_(ReadMarkup(text, style)) {
  for (Glyph& glyph : glyphs_) glyph.advance = AdvanceOf(glyph) * style.size;
  // A box made to a text's own width must hold it, whatever the rounding.
  BreakLines(style.wrap ? box.Size().x + 0.01f : std::numeric_limits<float>::infinity());
  PlaceLines(box);
}

float TextLayout::LineHeight() const { return style_.size * kLineHeight * style_.lineSpacing; }

void TextLayout::BreakLines(float width) {
  std::string breaks;  // most texts are one short line, and never need them
  int begin = 0;
  float x = 0;
  const auto endLine = [&](int end) {
    lines_.push_back({.begin = begin, .end = end});
    begin = end;
    x = 0;
  };
  for (int i = 0; i < Count(glyphs_);) {
    Glyph& glyph = glyphs_[i];
    if (i == begin || IsBlank(glyph.character) || x + glyph.advance <= width) {
      glyph.x = x;
      x += glyph.advance;
      ++i;
      if (glyph.character == '\n') endLine(i);
      continue;
    }
    if (breaks.empty()) breaks = BreaksAfter(glyphs_);
    int end = i;
    while (end > begin && breaks[end - 1] > LINEBREAK_ALLOWBREAK) --end;
    // A word longer than the line is cut where the line is full.
    if (end > begin) i = end;
    endLine(i);
  }
  endLine(Count(glyphs_));
  if (!breaks.empty()) KeepLastCharactersCompany(width, breaks);
}

// As in Chinese typesetting, a paragraph's last line never holds a character alone: the one
// before it comes down too, or as many more as the rules of breaking ask.
void TextLayout::KeepLastCharactersCompany(float width, const std::string& breaks) {
  const auto endsParagraph = [&](const Line& line) {
    return &line == &lines_.back() || glyphs_[line.end - 1].character == '\n';
  };
  for (size_t k = 1; k < lines_.size(); ++k) {
    Line &before = lines_[k - 1], &last = lines_[k];
    if (!endsParagraph(last) || endsParagraph(before)) continue;
    const auto characters = std::ranges::count_if(
        glyphs_.begin() + last.begin, glyphs_.begin() + last.end, [](const Glyph& glyph) {
          return !IsBlank(glyph.character) && !IsPunctuation(glyph.character);
        });
    if (characters != 1) continue;
    int start = before.end - 1;
    while (start > before.begin && breaks[start - 1] > LINEBREAK_ALLOWBREAK) --start;
    if (start == before.begin) continue;
    float x = 0;
    for (int i = start; i < last.end; ++i) x += glyphs_[i].advance;
    if (x > width) continue;
    before.end = last.begin = start;
    x = 0;
    for (int i = start; i < last.end; ++i) {
      glyphs_[i].x = x;
      x += glyphs_[i].advance;
    }
  }
}

void TextLayout::PlaceLines(const Bounds& box) {
  const int align = static_cast<int>(style_.align);
  const int column = align % 3, row = align / 3;
  const float across = static_cast<float>(column) / 2, down = static_cast<float>(row) / 2;
  const float firstHeight = style_.size * kLineHeight;
  size_.y = firstHeight + static_cast<float>(lines_.size() - 1) * LineHeight();
  float middle = box.max.y - (box.Size().y - size_.y) * down - firstHeight / 2;
  for (Line& line : lines_) {
    // Blanks at which a line was broken take no room.
    int end = line.end;
    while (&line != &lines_.back() && end > line.begin && IsBlank(glyphs_[end - 1].character))
      --end;
    line.width = end > line.begin ? glyphs_[end - 1].x + glyphs_[end - 1].advance : 0;
    line.left = box.min.x + (box.Size().x - line.width) * across;
    line.middle = middle;
    for (int i = line.begin; i < line.end; ++i) glyphs_[i].x += line.left;
    size_.x = std::max(size_.x, line.width);
    middle -= LineHeight();
  }
}

float TextLayout::CaretX(const Line& line, int index) const {
  if (index <= line.begin || line.begin == line.end) return line.left;
  const Glyph& before = glyphs_[std::min(index, line.end) - 1];
  return before.x + before.advance;
}

Vec2 TextLayout::CaretPosition(int index) const {
  for (const Line& line : lines_) {
    if (index < line.end || &line == &lines_.back()) return {CaretX(line, index), line.middle};
  }
  return {};
}

int TextLayout::CaretNear(Vec2 point) const {
  if (lines_.empty()) return 0;
  const Line& line = *std::ranges::min_element(
      lines_, {}, [point](const Line& candidate) { return std::abs(candidate.middle - point.y); });
  // The place after a broken line's last character is the start of the next.
  const int last = &line == &lines_.back() ? line.end : line.end - 1;
  int index = line.begin;
  while (index < last && point.x > glyphs_[index].x + glyphs_[index].advance / 2) ++index;
  return index;
}

std::vector<Bounds> TextLayout::SelectionBoxes(int begin, int end) const {
  std::vector<Bounds> boxes;
  const float half = LineHeight() / 2;
  for (const Line& line : lines_) {
    if (std::max(begin, line.begin) >= std::min(end, line.end)) continue;
    boxes.push_back(
        {{CaretX(line, begin), line.middle - half}, {CaretX(line, end), line.middle + half}});
  }
  return boxes;
}

}  // namespace tupsanor
