// EntityViewBase: the behaviour through which an entity reaches an object of the scene.
#pragma once

#include <vector>

#include "services/entities/transform_ex.h"

namespace tupsanor {

// Position, SetPosition and SetActive are every behaviour's. Angles are degrees in the plane.
class EntityViewBase : public Behaviour {
 public:
  // Ends this behaviour; its object stays.
  void Dispose();

  Vec2 LocalPosition() const { return object()->LocalPosition(); }
  void SetLocalPosition(Vec2 position) { object()->SetLocalPosition(position); }
  float Rotation() const { return object()->Rotation(); }
  void SetRotation(float degrees) { object()->SetRotation(degrees); }
  float LocalRotation() const { return object()->LocalRotation(); }
  void SetLocalEuler(float degrees) { object()->SetLocalRotation(degrees); }
  void Rotate(float degrees) { SetLocalEuler(LocalRotation() + degrees); }
  Vec2 LocalScale() const { return object()->LocalScale(); }
  void SetLocalScale(Vec2 scale) { object()->SetLocalScale(scale); }
  Vec2 LossyScale() const { return object()->WorldScale(); }
  bool GetActive() const { return object()->ActiveSelf(); }

  void SetParent(Ref<Object> parent) { TransformEX::AddChildNodeToParentNode(parent, *object()); }
  void SetParent(const EntityViewBase& parent) { SetParent(parent.object()); }

  template <class T>
  Ref<T> GetComponent() const {
    return Get<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren() const {
    return object()->GetInChildren<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    return object()->GetAllInChildren<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return object()->GetInParents<T>();
  }
  template <class T>
  Ref<T> AddComponent() {
    return object()->Add<T>();
  }

  // On the descendant of that name; null when there is none.
  template <class T>
  Ref<T> GetChild(std::string_view name) const {
    return TransformEX::GetTheChildNodeComponetScripts<T>(*object(), name);
  }
  template <class T>
  Ref<T> GetComponentInChildren(std::string_view name) const {
    return GetChild<T>(name);
  }
  template <class T>
  Ref<T> AddComponentToChild(std::string_view name) {
    return TransformEX::AddChildNodeCompnent<T>(*object(), name);
  }

 protected:
  virtual void OnDispose() {}
};

}  // namespace tupsanor
