// Behaviour: the base of every piece of logic that can sit on an object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/member_key.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace tupsanor {

class Collider;
class Data;
template <class T>
class Type;

class Behaviour : public Tracked {
 public:
  static void Describe(Type<Behaviour>& type);
  ~Behaviour() override;

  // The life cycle. A behaviour costs nothing in a frame for the callbacks it leaves alone.
  // When it joins an object of the scene, active or not: its fields are set, nothing has woken,
  // and the instantiation has not yet placed the copy.
  virtual void OnCreated() {}
  virtual void Wake() {}  // once, inside the call that first makes the object active
  virtual void OnEnable() {}
  virtual void Start() {}  // once, before the first update
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after a Wake
  virtual void OnQuit() {}
  virtual void OnParentChanged() {}    // of this object or an ancestor
  virtual void OnChildrenChanged() {}  // added, removed, reordered, activated or deactivated

  // Contacts of the colliders on this object, and of those below it when it has the nearest body.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // Whether colliders with this tag matter. Whoever has a trigger callback should narrow this:
  // contacts that nobody senses are never looked for.
  virtual bool Senses(std::string_view /*tag*/) const { return true; }

  // Runs on a template's own copy once all its fields are read; throws a ContentError to refuse.
  virtual void OnLoaded(const Data& /*fields*/) {}

  Ref<Object> object() const { return object_; }
  // The same unchecked, for the platform's walks of every frame: an object outlives its behaviours.
  Object* RawObject() const { return object_; }
  void PrefetchObject() const { object_->Prefetch(); }
  const TypeInfo& type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool Live() const { return live_; }

  // Shorthands for the object's.
  const std::string& ObjectName() const { return object_->name; }
  Vec2 Position() const { return object_->Position(); }
  void SetPosition(Vec2 position) { object_->SetPosition(position); }
  void SetActive(bool active) { object_->SetActive(active); }
  Ref<Object> Child(std::string_view path) const { return object_->Child(path); }
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  // Runs the routine up to its first wait. It ends when this object is deactivated or destroyed,
  // and does not begin on an inactive one.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  // Delayed and repeating calls, in game time: `After(2, &Bomb::Boom)`. They never run inline,
  // stack when repeated, and survive deactivation. The method may be a routine.
  template <class T, class R>
  void After(float delay, R (T::*method)()) {
    Schedule(delay, -1, method, &CallMember<T, R>);
  }
  template <class T, class R>
  void Every(float delay, float period, R (T::*method)()) {
    Schedule(delay, period, method, &CallMember<T, R>);
  }
  void Cancel(MemberKey method);
  void CancelCalls();
  bool IsScheduled(MemberKey method) const;

 private:
  friend class Object;
  friend class Scheduler;
  friend class Stage;
  friend struct Task;

  using Call = void (*)(Behaviour&, MemberKey);
  template <class T, class R>
  static void CallMember(Behaviour& self, MemberKey key) {
    const auto method = key.As<R (T::*)()>();
    if constexpr (std::is_same_v<R, Routine>) {
      self.Run((static_cast<T&>(self).*method)());
    } else {
      (static_cast<T&>(self).*method)();
    }
  }
  void Schedule(float delay, float period, MemberKey method, Call call);
  // Wakes, enables or disables, as the flags of this and its object now demand.
  void Refresh();

  // The flags beside the table of virtual functions, which a pass over the rosters reads too, and
  // the object beside the first fields of the subclass.
  bool enabled_ = true;
  bool live_ = false;
  bool woken_ = false;
  bool started_ = false;
  const TypeInfo* type_ = nullptr;
  std::vector<Task*> tasks_;
  int places_[3] = {-1, -1, -1};  // in the stage's fixed, update and late rosters
  Object* object_ = nullptr;
};

}  // namespace tupsanor
