/*
 * Lays out a string in a box, in smaller type if it may shrink, and keeps the results until
 * something they depend on changes. The setters drop what they make stale, and Changed also tells
 * the Rect, whose size may follow the text. Drawing, Overflows and ShownSize share the layout made
 * by SetIn, so they agree on the size. The const methods can fill the cache because it sits behind
 * a pointer.
 */
#include "platform/ui/text.h"

#include "platform/assets/type.h"
#include "platform/render/painter.h"
#include "platform/text/text_layout.h"

namespace tupsanor {
namespace {

constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.5f;

bool Fits(const TextLayout& layout, const Bounds& box) {
  return layout.Size().x <= box.Size().x + kSlack && layout.Size().y <= box.Size().y + kSlack;
}

}  // namespace

struct Text::Cache {
  std::optional<float> width;
  std::optional<Vec2> wrapped;  // a width and the height it gives
  std::optional<Bounds> box;
  TextLayout layout;  // in that box
  float size = 0;     // the layout's
};

REGISTER_TYPE(Text, Graphic);
void Text::Describe(Type<Text>& type) {
  type.Field("text", &Text::text_).Field("size", &Text::size_).Field("bold", &Text::bold_);
  type.Field("align", &Text::align_).Field("wrap", &Text::wrap_).Field("tags", &Text::tags_);
  type.Field("shrinkTo", &Text::shrinkTo_).Field("lineSpacing", &Text::lineSpacing_);
  type.Field("outline", &Text::outline).Field("outlineColor", &Text::outlineColor);
  type.Watch("overflows", &Text::Overflows).Watch("shownSize", &Text::ShownSize);
}

Text::Text() : cache_(std::make_unique<Cache>()) { blocks = false; }
// Defaulted here because the unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Changed();
}

void Text::SetText(int number) { SetText(ShowValue(number)); }
void Text::SetText(float number) { SetText(ShowValue(number)); }

void Text::SetFontSize(float size) {
  if (size == size_) return;
  size_ = size;
  Changed();
}

void Text::SetAlign(const Anchor& align) {
  // The measured width and height are kept and the Rect is not told: alignment is treated as
  // moving the text within its box, not resizing it.
  align_ = align;
  cache_->box.reset();
}

void Text::Changed() {
  cache_->width.reset();
  cache_->wrapped.reset();
  cache_->box.reset();
  if (rect()) rect()->ContentChanged();
}

TextStyle Text::Style() const {
  const int column = RoundToInt(Clamp01(align_.Middle().x) * 2);
  // Rows count from the top while y runs up, hence the 1 - y. The cast below relies on TextAlign
  // listing its values row by row: the default centre gives 3 * 1 + 1 = 4.
  const int row = RoundToInt(Clamp01(1 - align_.Middle().y) * 2);
  return {.size = size_,
          .bold = bold_,
          .align = static_cast<TextAlign>(3 * row + column),
          .wrap = wrap_,
          .lineSpacing = lineSpacing_,
          .tags = tags_};
}

TextLayout Text::OnOneLine(std::string_view text) const {
  TextStyle style = Style();
  style.align = TextAlign::Left;
  style.wrap = false;
  return {text, style, {}};
}

float Text::PreferredWidth() const {
  // The slack keeps a box of just this width from breaking the line.
  if (!cache_->width) cache_->width = OnOneLine(text_).Size().x + kSlack;
  return *cache_->width;
}

float Text::PreferredHeight(float width) const {
  // Only the last width asked for is remembered; another one replaces it.
  if (!cache_->wrapped || cache_->wrapped->x != width) {
    cache_->wrapped = Vec2{width, TextLayout(text_, Style(), {{}, {width, 0}}).Size().y};
  }
  return cache_->wrapped->y;
}

const TextLayout& Text::SetIn(const Bounds& box) const {
  if (cache_->box == box) return cache_->layout;
  cache_->box = box;
  TextStyle style = Style();
  cache_->layout = TextLayout(text_, style, box);
  // From size 14 with a limit of 12 this tries 13.5, 13, 12.5 and 12, then stops even if the text
  // still does not fit. Each try is a full layout, made once for a box.
  while (shrinkTo_ > 0 && style.size > shrinkTo_ && !Fits(cache_->layout, box)) {
    // The max keeps the last step from going below a limit that lies between two steps.
    style.size = std::max(style.size - kShrinkStep, shrinkTo_);
    cache_->layout = TextLayout(text_, style, box);
  }
  cache_->size = style.size;
  return cache_->layout;
}

bool Text::Overflows() const {
  const Bounds box = rect()->Box();
  return !text_.empty() && !Fits(SetIn(box), box);
}

float Text::ShownSize() const {
  // Called for its effect: the cached size is current only once SetIn has seen this box.
  SetIn(rect()->Box());
  return cache_->size;
}

void Text::Draw(Painter& painter, const Bounds& box, Color tint) const {
  if (text_.empty()) return;
  const TextLayout& layout = SetIn(box);
  // However it is aligned, the text stays within its own size of the box.
  if (!painter.Shows({box.min - layout.Size(), box.max + layout.Size()})) return;
  // The outline takes the tint's alpha so that it fades with the letters. The count of shown
  // characters is applied here, so revealing more needs no new layout.
  layout.Draw(painter, {tint, outline, outlineColor.WithAlpha(outlineColor.a * tint.a),
                        shownCharacters_, swells});
}

}  // namespace tupsanor
