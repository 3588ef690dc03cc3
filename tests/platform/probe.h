// Probe: a behaviour that writes down what happens to it.
#pragma once

#include <functional>

#include "support/engine_test.h"

namespace tupsanor {

class Probe : public Behaviour {
 public:
  static void Describe(Type<Probe>& type);

  // "name:what" for each note since the last call, separated by blanks.
  static std::string Story();
  void Note(std::string what);

  Ref<Object> other;
  const Template* part = nullptr;
  int number = 0;
  // Runs after each note.
  std::function<void(const std::string&)> then;
};

// Notes its life cycle.
class LifeProbe final : public Probe {
  void Wake() override { Note(other ? "wake-sees-" + other->name : "wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

// Notes its contacts with whatever is tagged "Target".
class TriggerProbe final : public Probe {
  bool Senses(std::string_view tag) const override { return tag == "Target"; }
  void OnTriggerEnter(Collider& with) override { Note("enter-" + with.ObjectName()); }
  void OnTriggerExit(Collider& with) override { Note("exit-" + with.ObjectName()); }
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() { Probe::Story(); }
  // As Spawn, without "(Clone)" on the name.
  Ref<Object> Make(const std::string& yaml);
};

}  // namespace tupsanor
