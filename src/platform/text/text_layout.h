// TextLayout: a text broken into lines and placed in a box. It works in the box's own units, y up,
// and comes out the same at every window size and without a window.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tupsanor {

class Painter;

enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
constexpr std::string_view EnumNames(TextAlign) {
  return "TopLeft Top TopRight Left Centre Right BottomLeft Bottom BottomRight";
}

struct TextStyle {
  float size = 14;  // the width of a Chinese character
  bool bold = false;
  TextAlign align = TextAlign::TopLeft;
  bool wrap = true;
  float lineSpacing = 1;  // times the usual 1.25 sizes
  bool tags = true;       // <color=#rrggbb>, <color=red> and <b>, closed or not

  bool operator==(const TextStyle&) const = default;
};

struct TextPaint {
  Color color = kBlack;  // a tag replaces the hue and keeps this alpha
  float outline = 0;     // its width
  Color outlineColor = kBlack;
  int characters = std::numeric_limits<int>::max();  // drawn, from the first
  // For a text that grows or shrinks as it shows: its glyphs come in a few sizes at every size and
  // are scaled, so that passing through sizes adds none to the atlas after the first.
  bool swells = false;
};

class TextLayout {
 public:
  struct Glyph {
    char32_t character;
    float x, advance;
    bool bold;
    std::optional<Color> color;
  };
  // Characters are numbered without the tags, from 0; `end` is one past the line's last.
  struct Line {
    int begin, end;
    float left, width;
    float middle;  // its y
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Bounds& box);

  // What the lines take up, which may be more than the box. An empty text has one line.
  Vec2 Size() const { return size_; }
  float LineHeight() const;
  const std::vector<Line>& Lines() const { return lines_; }
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }

  // A caret stands before the character of its index; its position is at the line's middle.
  Vec2 CaretPosition(int index) const;
  int CaretNear(Vec2 point) const;
  // One box for each line that has any of the characters from `begin` up to `end`.
  std::vector<Bounds> SelectionBoxes(int begin, int end) const;

  // In the painter's current transform, with glyphs rendered at the size they have on the screen.
  void Draw(Painter& painter, const TextPaint& paint) const;

 private:
  void BreakLines(float width);
  void KeepLastCharactersCompany(float width, const std::string& breaks);
  void PlaceLines(const Bounds& box);
  float CaretX(const Line& line, int index) const;

  TextStyle style_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Vec2 size_;
};

// The text as it reads on the screen.
std::string WithoutTags(std::string_view text);
// Text from a player, such as a name, to be spliced into text with tags: its angle brackets open
// none, and it shows as typed.
std::string Literally(std::string_view text);

}  // namespace tupsanor
