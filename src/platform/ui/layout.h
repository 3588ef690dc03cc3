// Layouts place the active children of their node: in a row, a column or a grid.
#pragma once

#include <span>

#include "platform/ui/rect.h"

namespace tupsanor {

// The fields are read from YAML; code that changes one calls Invalidate on the node's Rect.
class Layout : public Behaviour {
 public:
  static void Describe(Type<Layout>& type);

  Vec2 spacing;
  Insets padding;
  Anchor align = Anchor::At({0, 1});

  // What the node needs to hold its children.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  void Arrange(const Bounds& box) const;

  void OnCreated() override;
  void OnChildrenChanged() override;

 protected:
  struct Item {
    Rect* rect;
    float grow;
    Vec2 size;
    Vec2 corner;  // its top left from that of the whole, y down
  };
  // Sizes and places the items in that much room, and gives the extent of the whole. An axis of
  // the room is negative when it is to be found out.
  virtual Vec2 Place(std::span<Item> items, Vec2 room) const = 0;
  static float HeightOf(const Item& item) { return item.rect->WantedHeight(item.size.x); }

 private:
  std::vector<Item> Items() const;
};

class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout>& type);
  bool stretch = false;  // children take the whole breadth of the line
};

// Left to right.
class RowLayout final : public LineLayout {
  Vec2 Place(std::span<Item> items, Vec2 room) const override;
};

// Top to bottom.
class ColumnLayout final : public LineLayout {
  Vec2 Place(std::span<Item> items, Vec2 room) const override;
};

// Equal cells, row by row.
class GridLayout final : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);
  Vec2 cell{100, 100};
  int columns = 0;  // 0: as many as fit

 private:
  Vec2 Place(std::span<Item> items, Vec2 room) const override;
};

}  // namespace tupsanor
