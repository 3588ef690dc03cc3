// Image: a picture, or without one a plain colour, in a node's box.
#pragma once

#include "platform/ui/graphic.h"

namespace tupsanor {

// The way a partly filled image grows. Radial goes clockwise from the top.
enum class FillMode { Right, Left, Up, Down, Radial, RadialBack };
constexpr std::string_view EnumNames(FillMode) { return "right left up down radial radial-back"; }

// A picture with a border is sliced: its corners keep their size.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  FillMode fillMode = FillMode::Right;
  bool keepAspect = false;  // the whole picture, as large as fits
  bool cover = false;       // the whole box, cropping the picture
  float radius = 0;         // of the corners

  // As writing `sprite`, and a box that fits the picture follows.
  void SetSprite(const Sprite* picture);
  // Null, and so a plain colour, when there is no such picture.
  void LoadSprite(std::string_view path);
  float Fill() const { return fill_; }
  void SetFill(float fill) { fill_ = fill > 0 ? Clamp01(fill) : 0; }

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Draw(Painter& painter, const Bounds& box, Color tint) const override;

 private:
  float fill_ = 1;
};

}  // namespace tupsanor
