/*
 * Keeps the object tree and the state that flows down it: activity, doom and world transforms.
 * These are cached in the objects, and a change walks down only as far as the cached values are
 * affected. Link and Unlink move an object between lists of siblings, while SetParent adds the
 * checks, the kept pose and the callbacks around them. World transforms are lazy: setters mark a
 * subtree stale, and a read brings the ancestors up to date before the object itself.
 */
#include "platform/core/object.h"

#include "platform/assets/type.h"
#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/stage.h"

namespace tupsanor {
namespace {

// Returns a copy, so callers may destroy or move objects while they loop over it.
std::vector<Ref<Object>> Undoomed(const std::vector<Object*>& objects) {
  std::vector<Ref<Object>> alive;
  for (Object* object : objects) {
    if (!object->Doomed()) alive.emplace_back(object);
  }
  return alive;
}

// Depth first, a parent before its children. An inactive or doomed object hides its whole subtree.
Object* FindActive(const std::vector<Object*>& among, std::string_view name) {
  for (Object* object : among) {
    if (!object->Active() || object->Doomed()) continue;
    if (object->name == name) return object;
    if (Object* found = FindActive(object->RawChildren(), name)) return found;
  }
  return nullptr;
}

void GatherBehaviours(const Object& object, std::vector<Behaviour*>& into) {
  for (const auto& behaviour : object.Behaviours()) into.push_back(behaviour.get());
  for (const Object* child : object.RawChildren()) GatherBehaviours(*child, into);
}

// No local scale can make up for an outer scale of zero, so the wanted value is kept: 6 over 3
// gives 2, 6 over 0 gives 6.
float SafeRatio(float a, float b) { return b == 0 ? a : a / b; }

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<Object> object(new Object);
  object->name = std::move(name);
  return Stage::Enter(std::move(object), parent);
}

Object::~Object() {
  for (Object* child : children_) delete child;
}

Ref<Object> Object::Find(std::string_view path) {
  const auto slash = path.find('/');
  Object* first = FindActive(Stage::Roots(), path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  const Ref<Object> found = first->Child(path.substr(slash + 1));
  // Child also finds inactive objects, so the end of the path is tested here; active_ covers the
  // ancestors between.
  return found && found->active_ ? found : nullptr;
}

std::vector<Ref<Object>> Object::Roots() { return Undoomed(Stage::Roots()); }

void Object::SetTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  ++tagChanges_;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

// --- Life ---

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
  if (parent_) parent_->TellChildrenChanged();
}

void Object::RefreshActive(bool retire) {
  retired_ |= retire;
  const bool before = active_;
  // A root has no parent to ask and takes onStage_ instead, so a root that is not on the stage
  // stays inactive.
  MarkActive(parent_ ? parent_->active_ : onStage_);
  // The flags of the whole subtree are settled before the first behaviour hears of it, so
  // callbacks never see it half switched.
  if (active_ != before) ForEachBehaviourBelow([](Behaviour& behaviour) { behaviour.Refresh(); });
}

void Object::MarkActive(bool parentActive) {
  // Children depend on this object only through active_, so when that holds, the walk can end.
  // Setting activeSelf_ under an inactive parent changes nothing below.
  if (active_ == (parentActive && activeSelf_ && !retired_)) return;
  active_ = !active_;
  if (!active_) {
    // Stopped while marking, and so before RefreshActive calls Refresh on the behaviours.
    for (const auto& behaviour : behaviours_) behaviour->StopRoutines();
  }
  for (Object* child : children_) child->MarkActive(active_);
}

void Object::ForEachBehaviourBelow(void (*visit)(Behaviour&)) {
  // Nested walks stack up in the one buffer. Nothing is freed before the frame's end.
  static std::vector<Behaviour*> walk;
  const std::size_t begin = walk.size();
  GatherBehaviours(*this, walk);
  // By index up to a fixed end, since a nested walk may reallocate the buffer and appends its own
  // entries behind these.
  for (std::size_t i = begin, end = walk.size(); i < end; ++i) visit(*walk[i]);
  walk.resize(begin);
}

void Object::Destroy() { Stage::Condemn(*this, 0); }
void Object::DestroyAfter(float seconds) { Stage::Condemn(*this, seconds); }

void Object::RefreshDoom() {
  // Works both ways: an object moved from a doomed parent to a live one is no longer doomed,
  // unless it was condemned itself.
  if (doomed_ == (condemned_ || (parent_ && parent_->doomed_))) return;
  doomed_ = !doomed_;
  for (Object* child : children_) child->RefreshDoom();
}

void Object::MarkFarewelled() {
  farewelled_ = true;
  for (Object* child : children_) child->MarkFarewelled();
}

void Object::Keep() {
  // Comes first, as only a root can be kept; the world pose stays the same.
  SetParent(nullptr);
  kept_ = true;
}

// --- Tree ---

void Object::Link(Object* parent) {
  parent_ = parent;
  onStage_ = !parent;
  (parent ? parent->children_ : Stage::MutableRoots()).push_back(this);
  RefreshDoom();
  // A fresh object under a stale parent would break the rule by which MarkStale stops early.
  MarkStale();
}

void Object::Unlink() {
  std::vector<Object*>& siblings = parent_ ? parent_->children_ : Stage::MutableRoots();
  // The young leave soonest, so one search goes from the back. When hundreds of damage numbers end
  // together, each is where the one before it left or a little after, so the other goes on from
  // there.
  static std::size_t lastPlace = 0;
  const std::size_t count = siblings.size();
  // The last place may come from a longer list, hence the min. The object must be in the list,
  // since finding it is what ends the search. Among 5 siblings with the last place 2, an object at
  // 3 is found after looking at 2 and 4.
  std::size_t ahead = std::min(lastPlace, count - 1), behind = count;
  while (siblings[ahead] != this && siblings[--behind] != this) {
    if (++ahead == count) ahead = 0;
  }
  lastPlace = siblings[ahead] == this ? ahead : behind;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(lastPlace));
  parent_ = nullptr;
  onStage_ = false;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
  if (parent.get() == parent_) return;
  // Starts at the new parent itself, so an object cannot join itself either. All checks come
  // before the first change, and a throw leaves the tree as it was.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("'" + name + "' cannot be its own ancestor");
  }
  if (farewelled_) throw std::logic_error("'" + name + "' is being destroyed and cannot be moved");
  if (parent && parent->farewelled_) {
    throw std::logic_error("'" + name + "' cannot join '" + parent->name +
                           "', which is being destroyed");
  }
  // Read before Unlink, while the old ancestors still count.
  const Pose world = keepWorldPose ? Pose{Position(), Rotation(), WorldScale()} : Pose{};
  Object* const former = parent_;
  Unlink();
  Link(parent);
  TellParentChanged();
  if (keepWorldPose) {
    // WorldScale multiplies in the animation too, so it is divided out with the parent's. A world
    // scale of 6 under a parent of 2 with an animation of 1.5 needs a local 6 / 3 = 2.
    const Vec2 outer = (parent ? parent->WorldScale() : Vec2{1, 1}) * animation_.scale;
    SetLocalScale({SafeRatio(world.scale.x, outer.x), SafeRatio(world.scale.y, outer.y)});
    SetRotation(world.rot);
    SetPosition(world.pos);
  }
  // After the pose is restored, so behaviours that this wakes find the object in its final place.
  RefreshActive();
  if (former) former->TellChildrenChanged();
  if (parent) parent->TellChildrenChanged();
}

void Object::TellChildrenChanged() {
  // By index, as a callback may attach a behaviour and reallocate the list; the behaviours
  // themselves stay where they are.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* behaviour = behaviours_[i].get();
    Guarded(behaviour, "OnChildrenChanged", [behaviour] { behaviour->OnChildrenChanged(); });
  }
}

void Object::TellParentChanged() {
  ForEachBehaviourBelow([](Behaviour& behaviour) {
    Guarded(&behaviour, "OnParentChanged", [&] { behaviour.OnParentChanged(); });
  });
}

std::vector<Ref<Object>> Object::Children() const { return Undoomed(children_); }

int Object::ChildCount() const {
  return static_cast<int>(std::ranges::count(children_, false, &Object::doomed_));
}

Ref<Object> Object::ChildAt(int index) const {
  for (Object* child : children_) {
    // The index counts down only on children that are not doomed: for a doomed child, A and B,
    // index 1 is B. A negative index gives null.
    if (!child->doomed_ && index-- == 0) return child;
  }
  return nullptr;
}

Ref<Object> Object::Child(std::string_view path) const {
  const auto slash = path.find('/');
  for (Object* child : children_) {
    // A doomed unit may still look up its own parts.
    if (child->condemned_ || child->name != path.substr(0, slash)) continue;
    // The first child of that name decides. If it lacks the rest of the path, later siblings of
    // the same name are not tried.
    return slash == std::string_view::npos ? Ref(child) : child->Child(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Object> Object::Descendant(std::string_view wanted) const {
  // A growing queue makes this breadth first, which is why the nearest match wins. A condemned
  // object is skipped with all below it.
  std::vector<Object*> queue = children_;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Object* object = queue[i];
    if (object->condemned_) continue;
    if (object->name == wanted) return object;
    queue.insert(queue.end(), object->children_.begin(), object->children_.end());
  }
  return nullptr;
}

int Object::SiblingIndex() const { return IndexOf(parent_ ? parent_->Children() : Roots(), this); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = parent_ ? parent_->children_ : Stage::MutableRoots();
  // Health bars come to the front on every hit, among hundreds of siblings: one already near the
  // end is found from there, and the end needs no search, which would touch each of them.
  siblings.erase(std::prev(std::ranges::find(siblings.rbegin(), siblings.rend(), this).base()));
  const auto place = index >= Count(siblings)
                         ? siblings.end()
                         : std::ranges::find_if(siblings, [&index](const Object* sibling) {
                             // Doomed siblings do not use up the index. With A, a doomed one and
                             // B, index 1 inserts before B; zero or less inserts before the first
                             // that is not doomed.
                             return !sibling->doomed_ && index-- <= 0;
                           });
  siblings.insert(place, this);
  if (parent_) parent_->TellChildrenChanged();
}

void Object::DestroyChildren() {
  for (const Ref<Object>& child : Children()) child->Destroy();
}

// --- Transform ---

void Object::MarkStale() {
  // A stale object has only stale descendants. Testing first leaves a stale one's line clean, and
  // a moving unit whose parts nobody has read needs no look at each of them.
  if (stale_) return;
  stale_ = true;
  // No child has been read since the last marking, so all of them are stale already.
  if (!freshBelow_) return;
  freshBelow_ = false;
  for (Object* child : children_) child->MarkStale();
}

void Object::UpdateTransform() const {
  // The driver may move the object and thereby mark it stale, so it goes before the test.
  if (driver_) driver_->BeforeRead();
  if (!stale_) return;
  const Affine outer = parent_ ? parent_->Transform() : Affine{};
  world_ = outer * Affine::From({local_.pos + animation_.pos, local_.rot + animation_.rot,
                                 local_.scale * animation_.scale});
  stale_ = false;
  // Without this, the parent's next MarkStale would stop above this object and leave it with an
  // old world transform.
  if (parent_ && !parent_->freshBelow_) parent_->freshBelow_ = true;
}

Vec2 Object::LocalPosition() const {
  if (driver_) driver_->BeforeRead();
  return local_.pos;
}

void Object::Drive(Vec2 localPosition) {
  if (std::exchange(local_.pos, localPosition) != localPosition) MarkStale();
}

void Object::SetLocalPosition(Vec2 position) {
  // Lets the driver finish pending work first, so that it does not act on the position set next.
  if (driver_) driver_->BeforeRead();
  Drive(position);
  if (driver_) driver_->AfterMove(position);
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(local_.rot, degrees) != degrees) MarkStale();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(local_.scale, scale) != scale) MarkStale();
}

void Object::SetAnimation(const Pose& pose) {
  // Most poses hold from frame to frame; leaving them unwritten spares the memory traffic.
  if (animation_ == pose) return;
  animation_ = pose;
  MarkStale();
}

float Object::Rotation() const {
  // A plain sum of angles, not wrapped: 350 under a parent at 20 gives 370.
  return local_.rot + animation_.rot + (parent_ ? parent_->Rotation() : 0);
}

Vec2 Object::WorldScale() const {
  if (driver_) driver_->BeforeRead();
  return local_.scale * animation_.scale * (parent_ ? parent_->WorldScale() : Vec2{1, 1});
}

void Object::SetPosition(Vec2 position) {
  if (parent_) position = parent_->Transform().InversePoint(position);
  // Undoes the parent first, then the animation. Under an unturned, unscaled parent at (10, 0)
  // with an animation of (1, 0), the world position (15, 0) gives a local (4, 0).
  SetLocalPosition(position - animation_.pos);
}

void Object::SetRotation(float degrees) {
  SetLocalRotation(degrees - animation_.rot - (parent_ ? parent_->Rotation() : 0));
}

// --- Behaviours ---

Behaviour* Object::Attach(const TypeInfo& type) {
  if (!type.create) throw std::logic_error(std::string(type.name) + " is abstract");
  Behaviour* behaviour = behaviours_.emplace_back(type.create()).get();
  ++attachments_;
  // Set after the constructor has run, so work that needs the object belongs in OnCreated.
  behaviour->object_ = this;
  behaviour->type_ = &type;
  return behaviour;
}

Behaviour* Object::Add(const std::type_info& type) {
  Behaviour* behaviour = Attach(TypeInfo::Of(type));
  // An exception here is logged, and the behaviour stays attached and is refreshed all the same.
  Guarded(behaviour, "OnCreated", [behaviour] { behaviour->OnCreated(); });
  behaviour->Refresh();
  return behaviour;
}

}  // namespace tupsanor
