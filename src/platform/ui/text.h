// Text: a label or paragraph in a node's box. It takes <color=#rrggbb> tags.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace tupsanor {

class TextLayout;
struct TextStyle;

class Text final : public Graphic {
 public:
  static void Describe(Type<Text>& type);
  Text();
  ~Text() override;

  float outline = 0;  // its width
  Color outlineColor = Color::Rgb(0x3a2a35);
  bool swells = false;  // see TextPaint

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetText(int number);
  void SetText(float number);  // in its shortest form
  float FontSize() const { return size_; }
  void SetFontSize(float size);
  void SetAlign(const Anchor& align);
  // Draws only the first so many characters, tags not counted, each where the whole text puts it,
  // as a typewriter does.
  void ShowFirst(int characters) { shownCharacters_ = characters; }
  int ShownCharacters() const { return shownCharacters_; }
  static constexpr int kAll = std::numeric_limits<int>::max();

  // Of the text at its full size: on unbroken lines, and broken to a width.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  float PreferredHeight() const { return PreferredHeight(rect()->Width()); }
  // Another text in this one's type, on one line that begins at x = 0.
  TextLayout OnOneLine(std::string_view text) const;
  // Whether some of it lies outside the box, even after shrinking.
  bool Overflows() const;
  // The size it is drawn at in its box, after shrinking.
  float ShownSize() const;
  // The least size that still reads on the smallest screen; a text may shrink to no less.
  static constexpr float kReadable = 8;

  void Draw(Painter& painter, const Bounds& box, Color tint) const override;

 private:
  struct Cache;
  TextStyle Style() const;
  const TextLayout& SetIn(const Bounds& box) const;
  void Changed();

  std::string text_;
  float size_ = 14;
  float shrinkTo_ = 0;  // the least size it may take to fit its box; 0: never shrinks
  float lineSpacing_ = 1;
  int shownCharacters_ = kAll;
  Anchor align_;
  bool bold_ = false;
  bool wrap_ = false;
  bool tags_ = true;
  std::unique_ptr<Cache> cache_;
};

}  // namespace tupsanor
