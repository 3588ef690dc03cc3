#include "services/saves/save_notice.h"

#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/game_manager.h"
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

  const Ref<UIManager> level = UIManager::Instance();
  if (level && Scenes::ActiveName() == kLevelScene) return level->ShowNotice(kText, kSeconds);
  // Below the windows' root it outlives a change of scene, and its canvas lies above them all.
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
