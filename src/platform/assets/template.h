// Templates: object trees defined in YAML, and their instantiation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/core/object.h"

namespace tupsanor {

// Found by name with LoadResource<Template>; read and built on first use.
class Template final : public Resource {
 public:
  static std::unique_ptr<Template> Load(const std::string& name);
  // The templates that no other template or scene extends.
  static Names LeafNames();
  ~Template() override;

  // The template's own copy, never active: for reading its name and fields.
  // Throws a ContentError when the definition is faulty.
  const Object& Prototype() const;

 private:
  mutable std::unique_ptr<Object> prototype_;
};

// scenes/NAME.yaml, built as one object whose children are the scene's roots.
class SceneTemplate final : public Resource {
 public:
  static std::unique_ptr<SceneTemplate> Load(const std::string& name);
  ~SceneTemplate() override;
  std::unique_ptr<Object> prototype;
};

// The inactive tree that a definition describes; its key is the name. Throws a ContentError.
std::unique_ptr<Object> BuildPrototype(const Data& definition);

struct Placement {
  Ref<Object> parent;            // the original's local pose is kept below it
  std::optional<Vec2> position;  // in the world; set before anything wakes
};

// A deep copy named "NAME(Clone)", woken before this returns. A null template throws.
Ref<Object> Instantiate(const Template* original, const Placement& placement = {});
Ref<Object> Instantiate(const Object& original, const Placement& placement = {});

// Gives the copy's behaviour: `Instantiate<血条>(Conf().血条, {.parent = layer})`.
template <class T>
Ref<T> Instantiate(const Template* original, const Placement& placement = {}) {
  return Instantiate(original, placement)->Get<T>();
}

// The name without what instantiation appended.
std::string WithoutClone(std::string_view name);

// Copies of a template made ahead, a few at each Refill, for one that a busy frame instantiates by
// the hundred: instantiating then only puts a ready copy on the stage. A copy reads nothing but the
// prototype, which never changes, so it is the same whenever it was made.
class ReadyCopies {
 public:
  ReadyCopies(const Template* original, int stock, int perRefill);

  // As the free Instantiate, and with a new copy when none is ready.
  Ref<Object> Instantiate(const Placement& placement = {});
  void Refill();

 private:
  const Template* original_;
  int stock_, perRefill_;
  std::vector<std::unique_ptr<Object>> ready_;
};

}  // namespace tupsanor
