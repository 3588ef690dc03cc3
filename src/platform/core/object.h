// Object: a named, tagged node of the scene tree with a 2D transform and a list of behaviours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace tupsanor {

class Behaviour;
class TypeInfo;

// Lets a layout system own an object's position and still be current whenever that is read.
class TransformDriver {
 public:
  virtual void BeforeRead() = 0;
  // Code has just set the local position, after a read that brought the driver up to date.
  virtual void AfterMove(Vec2 localPosition) = 0;

 protected:
  ~TransformDriver() = default;
};

class Object final : public Tracked {
 public:
  // A new, empty, active object in the scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
  // The first active object of that name in the scene; "a/b" goes on into its children.
  static Ref<Object> Find(std::string_view path);
  // The first behaviour of that class on an active object.
  template <class T>
  static Ref<T> FindWith() {
    for (Object* root : Roots()) {
      if (Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  static std::vector<Ref<Object>> Roots();

  ~Object() override;

  std::string name;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  // How many tags SetTag has changed: a copy, and an object built from a template, take theirs
  // without it, before any collider of theirs is looked at.
  static std::uint64_t TagChanges() { return tagChanges_; }

  // "Canvas/Bar/Card0", for messages.
  std::string Path() const;

  // --- Life ---
  bool ActiveSelf() const { return activeSelf_; }
  bool Active() const { return active_; }  // itself and every ancestor
  void SetActive(bool active);
  // Takes effect, children included, at the end of the frame. Until then the object is doomed: its
  // Refs hold, but finds, child walks and per-frame callbacks skip it.
  void Destroy();
  void DestroyAfter(float seconds);
  bool Doomed() const { return doomed_; }
  // Asks the memory early for what the walks of every frame read: the flags and the world
  // transform.
  void Prefetch() const {
    __builtin_prefetch(&doomed_);
    __builtin_prefetch(reinterpret_cast<const char*>(&world_ + 1) - 1);
  }
  // Makes this a root that survives scene loads with its subtree.
  void Keep();

  // --- Tree ---
  Ref<Object> Parent() const { return parent_; }
  void SetParent(Ref<Object> parent, bool keepWorldPose = true);
  std::vector<Ref<Object>> Children() const;
  int ChildCount() const;
  Ref<Object> ChildAt(int index) const;
  // By name or "a/b" path, inactive ones included; null when absent.
  Ref<Object> Child(std::string_view path) const;
  // The nearest descendant of that name, at any depth.
  Ref<Object> Descendant(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped, so kIntMax makes it the last
  void DestroyChildren();
  // The tree as it is, doomed ones included, for the platform's own walks that change nothing.
  const std::vector<Object*>& RawChildren() const { return children_; }
  Object* RawParent() const { return parent_; }

  // --- Transform; angles are degrees anticlockwise ---
  Vec2 LocalPosition() const;
  float LocalRotation() const { return local_.rot; }
  Vec2 LocalScale() const { return local_.scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  Vec2 Position() const { return Transform().origin; }
  float Rotation() const;
  Vec2 WorldScale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void Move(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
  const Affine& Transform() const {
    if (driver_ || stale_) UpdateTransform();
    return world_;
  }
  // What an animator lays over the local pose.
  const Pose& Animation() const { return animation_; }
  void SetAnimation(const Pose& pose);
  void SetDriver(TransformDriver* driver) { driver_ = driver; }
  TransformDriver* Driver() const { return driver_; }
  // For the driver itself: moves without telling it.
  void Drive(Vec2 localPosition);
  // For the driver: has the world transforms from here down worked out afresh.
  void MarkStale();

  // --- Behaviours ---
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(Add(typeid(T)));
  }
  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  // As Get, also for interfaces that are not behaviours themselves. Never store the result.
  template <class T>
  T* Peek() const {
    for (const auto& behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }
  // This object first, then depth first.
  template <class T>
  Ref<T> GetInChildren(bool inactiveToo = false) const {
    if (doomed_) return nullptr;
    if (T* own = Peek<T>(); own && (inactiveToo || activeSelf_)) return own;
    if (!inactiveToo && !activeSelf_) return nullptr;
    for (const Object* child : children_) {
      if (Ref<T> found = child->GetInChildren<T>(inactiveToo)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool inactiveToo = false) const {
    std::vector<Ref<T>> all;
    Collect(all, inactiveToo);
    return all;
  }
  // This object first, then upward.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Object* at = this; at; at = at->parent_) {
      if (T* found = at->Peek<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
  // How many behaviours have been attached to any object so far. Between two attachments the
  // lists only shrink, as removed behaviours are destroyed, which their Refs tell.
  static std::uint64_t Attachments() { return attachments_; }

 private:
  friend class Stage;
  friend class Copier;
  friend class TemplateBuilder;

  static inline std::uint64_t attachments_ = 0;
  static inline std::uint64_t tagChanges_ = 0;

  Object() = default;
  Behaviour* Add(const std::type_info& type);
  Behaviour* Attach(const TypeInfo& type);  // without waking it
  void Link(Object* parent);
  void Unlink();
  void RefreshActive(bool retire = false);  // a retired object is never active again
  void MarkActive(bool parentActive);
  // Safe against callbacks that change the tree.
  void ForEachBehaviourBelow(void (*visit)(Behaviour&));
  void RefreshDoom();
  void MarkFarewelled();
  void UpdateTransform() const;
  void TellChildrenChanged();
  void TellParentChanged();

  template <class T>
  void Collect(std::vector<Ref<T>>& all, bool inactiveToo) const {
    if (doomed_ || (!inactiveToo && !activeSelf_)) return;
    for (const auto& behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) all.push_back(found);
    }
    for (const Object* child : children_) child->Collect(all, inactiveToo);
  }

  // The tag, which a trigger step reads of the colliders it meets; then together what the walks of
  // every frame read. An animator's pose comes before the flags, as a change of it marks the
  // object stale; what a read of the world transform needs follows them, which is all that the
  // trigger step needs of every collider's object; then what working it out or moving needs
  // besides.
  std::string tag_;
  Pose animation_;
  mutable bool stale_ = true;
  mutable bool freshBelow_ = false;  // some child may not be stale
  bool doomed_ = false;              // on this one or an ancestor
  bool activeSelf_ = true;
  bool active_ = false;
  bool condemned_ = false;  // Destroy was called on this one
  bool retired_ = false;
  bool farewelled_ = false;  // told of its destruction, so it can be neither moved nor joined
  bool kept_ = false;
  TransformDriver* driver_ = nullptr;
  mutable Affine world_;
  Pose local_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // owned
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool onStage_ = false;  // a root of the scene, as opposed to a template's own copy

 public:
  float depth = 0;  // among equal sorting orders, the greater depth is drawn first
};

}  // namespace tupsanor
