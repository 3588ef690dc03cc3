/*
 * Holds the name of a requested scene until ChangeIfAsked runs, then loads it, destroys the old
 * objects and puts a copy of its prototype on the stage. Loading comes before destroying, so a
 * failed change leaves the old scene standing.
 */
#include "platform/assets/scenes.h"

#include <optional>

#include "platform/assets/copier.h"
#include "platform/assets/template.h"
#include "platform/core/stage.h"
#include "platform/physics/physics.h"

namespace tupsanor {
namespace {

std::optional<std::string> asked;
std::string active;
int changes = 0;

}  // namespace

void Scenes::Load(std::string name) { asked = std::move(name); }
bool Scenes::Loading() { return asked.has_value(); }
const std::string& Scenes::ActiveName() { return active; }
int Scenes::Changes() { return changes; }

Event<const std::string&>& Scenes::Loaded() {
  static Event<const std::string&> event;
  return event;
}

void Scenes::ChangeIfAsked() {
  if (!asked) return;
  // Taken out before the change begins, so a Load made while the new objects wake is kept for the
  // next call.
  const std::string name = *std::exchange(asked, std::nullopt);
  // Without a first scene there is nothing to stay in.
  const bool first = active.empty();
  const SceneTemplate* scene =
      LoadResource<SceneTemplate>(name, first ? OnFault::Throw : OnFault::Log);
  if (!scene && first) throw ContentError(fmt::format("there is no scene '{}'", name));
  if (!scene) return LogError("the scene '{}' cannot be loaded", name);

  while (Stage::DoomRoots(false)) Stage::DestroyDoomed(Physics::DeliverExits);
  active = name;
  ++changes;
  Stage::EnterChildren(Copier::Copy(*scene->prototype));
  Loaded().Raise(name);
  // What destroyed itself on waking must not be drawn.
  Stage::DestroyDoomed(Physics::DeliverExits);
}

void Scenes::Reset() {
  asked.reset();
  // An empty name makes the next change a first one again, which throws on failure.
  active.clear();
  Loaded().Clear();
}

}  // namespace tupsanor
