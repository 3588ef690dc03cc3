/*
 * Measures and places the children of a node in a row, a column or a grid. Preferred sizes and
 * Arrange both gather the children with Items and run the virtual Place: a measuring pass gives a
 * negative room for what is to be found out and reads only the extent, while Arrange gives the
 * real room and writes the outcome into the children's Rects.
 */
#include "platform/ui/layout.h"

#include "platform/assets/type.h"

namespace tupsanor {
namespace {

constexpr float kOpen = -1;

// The length of a line of items, after the growing ones have shared out the room the others leave.
template <class Items>
float ShareOut(Items items, float Vec2::*axis, float gap, float room) {
  // Needs at least one item, or size() - 1 wraps around; the callers of Place turn empty lists
  // away.
  float total = gap * static_cast<float>(items.size() - 1);
  float shares = 0;
  for (const auto& item : items) shares += room < 0 ? 0 : item.grow;
  for (const auto& item : items) total += shares > 0 && item.grow > 0 ? 0 : item.size.*axis;
  if (shares == 0) return total;
  // In a room of 270 with gaps of 10, a fixed 50 and growers of 1 and 3 leave 200, shared as 50
  // and 150. When the fixed items alone overflow, the growers get 0.
  const float spare = std::max(room - total, 0.f);
  for (auto& item : items) {
    if (item.grow > 0) item.size.*axis = spare * item.grow / shares;
  }
  return total + spare;
}

// Lines the items up along one axis and aligns them on the other; gives the breadth of the line.
template <class Items>
float LineUp(Items items, float Vec2::*along, float Vec2::*across, float gap, float align) {
  float breadth = 0;
  for (const auto& item : items) breadth = std::max(breadth, item.size.*across);
  float at = 0;
  for (auto& item : items) {
    item.corner.*along = at;
    item.corner.*across = (breadth - item.size.*across) * align;
    at += item.size.*along + gap;
  }
  return breadth;
}

}  // namespace

REGISTER_TYPE(Layout, Behaviour);
void Layout::Describe(Type<Layout>& type) {
  type.Field("spacing", &Layout::spacing).Field("padding", &Layout::padding);
  type.Field("align", &Layout::align);
}

void Layout::OnCreated() {
  Rect& rect = Rect::Require(*object());
  rect.parts.layout = this;
  rect.Invalidate();
}

void Layout::OnChildrenChanged() {
  if (Rect* rect = Rect::Of(*object())) rect->Invalidate();
}

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  for (const Object* child : object()->RawChildren()) {
    Rect* rect = Rect::Of(*child);
    // Arranger is null for free, inactive and doomed children, so they take neither place nor gap.
    // The height stays 0 until Place has settled the width.
    if (rect && rect->Arranger())
      items.push_back({rect, rect->grow_, {rect->WantedWidth(), 0}, {}});
  }
  return items;
}

float Layout::PreferredWidth() const {
  std::vector<Item> items = Items();
  return padding.Total().x + (items.empty() ? 0 : Place(items, {kOpen, kOpen}).x);
}

float Layout::PreferredHeight(float width) const {
  std::vector<Item> items = Items();
  const float room = std::max(width - padding.Total().x, 0.f);
  return padding.Total().y + (items.empty() ? 0 : Place(items, {room, kOpen}).y);
}

void Layout::Arrange(const Bounds& box) const {
  std::vector<Item> items = Items();
  if (items.empty()) return;
  const Bounds inner = padding.Inside(box);
  const Vec2 room{std::max(inner.Size().x, 0.f), std::max(inner.Size().y, 0.f)};
  const Vec2 whole = Place(items, room);
  // Item corners run down from the top left but boxes run up from the bottom left, hence whole.y
  // here and the subtraction below: an item 30 down and 20 high has its bottom 50 under the top.
  const Vec2 topLeft = inner.min + (room - whole) * align.Middle() + Vec2{0, whole.y};
  for (const Item& item : items) {
    item.rect->corner_ = topLeft + Vec2{item.corner.x, -item.corner.y - item.size.y};
    item.rect->extent_ = item.size;
  }
}

REGISTER_TYPE(LineLayout, Layout);
void LineLayout::Describe(Type<LineLayout>& type) { type.Field("stretch", &LineLayout::stretch); }

REGISTER_TYPE(RowLayout, LineLayout);
Vec2 RowLayout::Place(std::span<Item> items, Vec2 room) const {
  const float length = ShareOut(items, &Vec2::x, spacing.x, room.x);
  // Heights come after ShareOut, because a grown item's height may depend on its new width.
  for (Item& item : items) item.size.y = stretch && room.y >= 0 ? room.y : HeightOf(item);
  return {length, LineUp(items, &Vec2::x, &Vec2::y, spacing.x, 1 - align.Middle().y)};
}

REGISTER_TYPE(ColumnLayout, LineLayout);
Vec2 ColumnLayout::Place(std::span<Item> items, Vec2 room) const {
  for (Item& item : items) {
    if (stretch && room.x >= 0) item.size.x = room.x;
    // Measured from the settled width and before ShareOut, which needs the heights of the items
    // that do not grow.
    item.size.y = HeightOf(item);
  }
  const float length = ShareOut(items, &Vec2::y, spacing.y, room.y);
  return {LineUp(items, &Vec2::y, &Vec2::x, spacing.y, align.Middle().x), length};
}

REGISTER_TYPE(GridLayout, Layout);
void GridLayout::Describe(Type<GridLayout>& type) {
  type.Field("cell", &GridLayout::cell).Field("columns", &GridLayout::columns);
}

Vec2 GridLayout::Place(std::span<Item> items, Vec2 room) const {
  constexpr float kSlack = 0.001f;  // an exact fit must not lose a column to rounding
  const Vec2 pitch = cell + spacing;
  int across = columns;
  if (across <= 0) {
    // One spacing is added because the last column has none: cells of 100 with a spacing of 10 in
    // 320 give 330 / 110, so 3 columns. Open room puts all items in one row.
    across = room.x < 0 ? Count(items) : ToInt((room.x + spacing.x) / pitch.x + kSlack);
  }
  // A room narrower than a cell still gets one column, which also keeps the divisions below from a
  // zero.
  across = std::max(across, 1);
  for (int i = 0; i < Count(items); ++i) {
    const int row = i / across, column = i % across;
    items[i].size = cell;
    items[i].corner = pitch * Vec2(column, row);
  }
  const int rows = (Count(items) - 1) / across + 1;
  // A grid that is not full keeps its columns where they will be, unless they are fixed.
  const int used = columns > 0 ? std::min(columns, Count(items)) : across;
  return pitch * Vec2(used, rows) - spacing;
}

}  // namespace tupsanor
