#include "services/saves/save_notice.h"

#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/run_state.h"

namespace tupsanor {
namespace {

struct Told {
  bool told = false;
};

}  // namespace

REGISTER_TYPE(SaveNotice, Behaviour);

void SaveNotice::Describe(Type<SaveNotice>&) {}

void SaveNotice::Report(bool saved) {
  bool& told = RunState<Told>().told;
  if (saved) told = false;
  if (saved || std::exchange(told, true)) return;

  // Below the windows' root it outlives a change of scene, and its canvas lies above them all, and
  // above a level's panels too: most saves in a level come with one, which would hide a tip.
  if (const auto* original = LoadResource<Template>("services/save-notice")) {
    const Ref<Object> banner = Instantiate(original, {.parent = Object::Find("UIRoot")});
    banner->Child("Banner/Text")->Get<Text>()->SetText(kText);
  }
}

void SaveNotice::Start() { Run(Go()); }

// In real time, since a window may have paused the game.
Routine SaveNotice::Go() {
  co_await RealSeconds(kSeconds);
  object()->Destroy();
}

}  // namespace tupsanor
