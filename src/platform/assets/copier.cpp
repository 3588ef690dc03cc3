/*
 * Deep-copies object trees and puts the copies on the stage. Copying takes two passes: CopyNode
 * builds the tree and notes which copy stands for which original, then RemapNode redirects the
 * references. The second pass must wait for the whole tree, because a reference may point to an
 * object that is copied later. ReadyCopies makes copies ahead of need, leaving only the placing
 * for the moment of use.
 */
#include "platform/assets/copier.h"

#include "platform/assets/template.h"
#include "platform/assets/type.h"
#include "platform/core/stage.h"

namespace tupsanor {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// A busy frame makes copies by the hundred, and each keeps this list only while it is made. A copy
// made within another, by a constructor, finds it taken and grows a list of its own.
std::vector<std::pair<const Tracked*, Tracked*>> sparePairs;

std::unique_ptr<Object> Clone(const Object& original) {
  std::unique_ptr<Object> copy = Copier::Copy(original);
  // Only the top object is renamed; paths to the objects inside still match.
  copy->name += kCloneSuffix;
  return copy;
}

Ref<Object> Place(std::unique_ptr<Object> copy, const Placement& placement) {
  return Stage::Enter(std::move(copy), placement.parent,
                      placement.position ? &*placement.position : nullptr);
}

}  // namespace

std::unique_ptr<Object> Copier::Copy(const Object& original) {
  Copier copier;
  // Takes the spare list and leaves an empty one behind. The list comes back with its old pairs,
  // so it is cleared, which keeps its capacity.
  copier.pairs_ = std::exchange(sparePairs, {});
  copier.pairs_.clear();
  std::unique_ptr<Object> copy(new Object);
  copier.CopyNode(original, *copy);
  copier.RemapNode(*copy);
  sparePairs = std::move(copier.pairs_);
  return copy;
}

void Copier::CopyNode(const Object& from, Object& to) {
  pairs_.emplace_back(&from, &to);
  to.name = from.name;
  to.tag_ = from.tag_;
  to.depth = from.depth;
  to.local_ = from.local_;
  to.activeSelf_ = from.activeSelf_;
  to.behaviours_.reserve(from.behaviours_.size());
  for (const auto& original : from.behaviours_) {
    Behaviour* copy = to.Attach(original->type());
    // Behaviours are noted as well as objects, since a reference may point to either. Until
    // RemapNode runs, copied references still point into the original tree.
    pairs_.emplace_back(original.get(), copy);
    for (const FieldInfo& field : copy->type().fields) field.Copy(copy, original.get());
  }
  to.children_.reserve(from.children_.size());
  for (const Object* original : from.children_) {
    // A condemned child gets no pair, so a reference to it from inside the tree keeps pointing at
    // the original.
    if (original->condemned_) continue;
    auto* child = new Object;
    child->Link(&to);
    CopyNode(*original, *child);
  }
}

void Copier::RemapNode(Object& object) const {
  for (const auto& behaviour : object.behaviours_) {
    // Walks `references` and not `fields`, because the remap of a codec is null for kinds that
    // hold no references.
    for (const FieldInfo& field : behaviour->type().references) {
      field.codec->remap(field.In(behaviour.get()), *this);
    }
  }
  for (Object* child : object.children_) RemapNode(*child);
}

Tracked* Counterpart(const Copier& copier, Tracked* original) {
  // A null reference stays null in the copy.
  if (!original) return nullptr;
  for (const auto& [from, to] : copier.pairs_) {
    if (from == original) return to;
  }
  return original;
}

Ref<Object> Instantiate(const Object& original, const Placement& placement) {
  return Place(Clone(original), placement);
}

Ref<Object> Instantiate(const Template* original, const Placement& placement) {
  if (!original) throw std::logic_error("instantiation of a missing template");
  return Instantiate(original->Prototype(), placement);
}

ReadyCopies::ReadyCopies(const Template* original, int stock, int perRefill)
    : original_(original), stock_(stock), perRefill_(perRefill) {
  if (!original) throw std::logic_error("ready copies of a missing template");
  ready_.reserve(stock);
}

Ref<Object> ReadyCopies::Instantiate(const Placement& placement) {
  // An empty stock costs a copy on the spot. The qualifier is needed because this member hides the
  // free functions of the same name.
  if (ready_.empty()) return tupsanor::Instantiate(original_, placement);
  std::unique_ptr<Object> copy = std::move(ready_.back());
  ready_.pop_back();
  return Place(std::move(copy), placement);
}

void ReadyCopies::Refill() {
  // With a stock of 10, 3 per refill and 8 ready, this makes 2. Spreading the work over several
  // calls bounds the cost of each.
  for (int made = 0; made < perRefill_ && Count(ready_) < stock_; ++made) {
    ready_.push_back(Clone(original_->Prototype()));
  }
}

std::string WithoutClone(std::string_view name) { return Replace(name, kCloneSuffix, ""); }

}  // namespace tupsanor
