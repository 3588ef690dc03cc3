/*
 * Collects the notes of all probes in one list, in the order they are made; Story joins them and
 * leaves the list empty.
 */
#include "platform/probe.h"

namespace tupsanor {
namespace {
Names notes;
}

REGISTER_TYPE(Probe, Behaviour);
REGISTER_TYPE(LifeProbe, Probe);
REGISTER_TYPE(TriggerProbe, Probe);

void Probe::Describe(Type<Probe>& type) {
  type.Field("other", &Probe::other).Field("part", &Probe::part).Field("number", &Probe::number);
  type.Method("Note", &Probe::Note);
}

std::string Probe::Story() { return Join(std::exchange(notes, {}), " "); }

void Probe::Note(std::string what) {
  notes.push_back(WithoutClone(ObjectName()) + ":" + what);
  // The note is stored first, so whatever the hook notes comes after it.
  if (then) then(what);
}

Ref<Object> ProbeTest::Make(const std::string& yaml) {
  const Ref<Object> made = Spawn(yaml);
  made->name = WithoutClone(made->name);
  return made;
}

}  // namespace tupsanor
