/*
 * Walks the active part of the scene tree and lists its live drawables from back to front. Gather
 * enters a sorting group as a single entry; Flatten sorts the entries and, on reaching a group,
 * gathers its inside and flattens that in place. `entries_` serves as a stack for these nested
 * lists, and both vectors keep their memory between calls.
 */
#include "platform/render/sorting.h"

#include <tuple>

#include "platform/assets/type.h"

namespace tupsanor {
namespace {

// A drawable, or else a group with the object whose subtree it holds.
struct Entry {
  // Compared from left to right. Depth is negated, so 5 comes before 2 and is drawn behind it. The
  // index makes each key unique, which keeps tree order although std::sort is not stable.
  std::tuple<SortingLayer, int, float, std::size_t> key;
  Drawable* drawable;
  const Object* group;
};

class Sorter {
 public:
  const std::vector<Drawable*>& SortScene() {
    order_.clear();
    for (const Object* root : Object::Roots()) Gather(*root);
    Flatten(0);
    return order_;
  }

 private:
  void Add(const Sorted& place, const Object& object, Drawable* drawable) {
    entries_.push_back({{place.sortingLayer, place.sortingOrder, -object.depth, entries_.size()},
                        drawable,
                        &object});
  }

  void Gather(const Object& object) {
    // This cuts off the whole subtree, not just the object.
    if (!object.Active() || object.Doomed()) return;
    for (const auto& behaviour : object.Behaviours()) {
      if (&behaviour->type() != &groupType_ || !behaviour->Live()) continue;
      Add(static_cast<const SortingGroup&>(*behaviour), object, nullptr);
      // The first live group takes everything below; Flatten comes back for it.
      return;
    }
    GatherInside(object);
  }

  // Does not look for a group on `object` itself, or Flatten would meet the same group without
  // end.
  void GatherInside(const Object& object) {
    for (const auto& behaviour : object.Behaviours()) {
      if (!behaviour->Live()) continue;
      if (auto* drawable = dynamic_cast<Drawable*>(behaviour.get())) {
        Add(*drawable, object, drawable);
      }
    }
    for (const Object* child : object.RawChildren()) Gather(*child);
  }

  // Moves the entries from `first` on into the order. A group's members stack up behind them.
  void Flatten(std::size_t first) {
    // Fixed before the loop, as members of a group are added past it. They may move the vector's
    // memory, hence indices and not iterators.
    const std::size_t end = entries_.size();
    std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (std::size_t i = first; i < end; ++i) {
      if (entries_[i].drawable) {
        order_.push_back(entries_[i].drawable);
      } else {
        GatherInside(*entries_[i].group);
        Flatten(end);
      }
    }
    // Drops this level's entries, so the next group starts at the same place.
    entries_.resize(first);
  }

  const TypeInfo& groupType_ = TypeInfo::Of(typeid(SortingGroup));
  std::vector<Entry> entries_;
  std::vector<Drawable*> order_;
};

}  // namespace

REGISTER_TYPE(SortingGroup, Behaviour);
void SortingGroup::Describe(Type<SortingGroup>& type) { DescribeSorting(type); }

const std::vector<Drawable*>& DrawingOrder() {
  static Sorter sorter;
  return sorter.SortScene();
}

}  // namespace tupsanor
