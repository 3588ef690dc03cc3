// What is drawn, and in which order: by layer, then order, then greater depth, then tree order.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Painter;

// Back to front. Akuma holds the units; Overlay is for canvases that are drawn last.
enum class SortingLayer { Default, Akuma, UI, Overlay };
constexpr std::string_view EnumNames(SortingLayer) { return "Default Akuma UI Overlay"; }

// A second base for a behaviour that has a place in the drawing order.
class Sorted {
 public:
  template <class T>
  static void DescribeSorting(Type<T>& type) {
    type.Field("sortingLayer", &Sorted::sortingLayer).Field("sortingOrder", &Sorted::sortingOrder);
  }

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  void SortAt(SortingLayer layer, int order) {
    sortingLayer = layer;
    sortingOrder = order;
  }

 protected:
  ~Sorted() = default;
};

// A live behaviour with this base is found and drawn; it needs to register nowhere.
class Drawable : public Sorted {
 public:
  // Runs only when there is a picture to make, so it must change nothing that the game can read.
  virtual void Draw(Painter& painter) = 0;

 protected:
  ~Drawable() = default;
};

// Everything on and below its object is sorted among itself, and drawn as one at the group's place.
class SortingGroup final : public Behaviour, public Sorted {
 public:
  static void Describe(Type<SortingGroup>& type);
};

// The scene's live drawables, back to front. The list holds until the next call.
const std::vector<Drawable*>& DrawingOrder();

}  // namespace tupsanor
