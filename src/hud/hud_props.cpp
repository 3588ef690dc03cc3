/*
 * Two small scene behaviours: one hands a chosen speed on to the shortcut key manager, the other
 * plays a sound and destroys its own object when clicked.
 */
#include "hud/hud_props.h"

#include "menus/shortcut_keys.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(倍速按钮, Behaviour);
REGISTER_TYPE(宝箱, Behaviour);

void 倍速按钮::Describe(Type<倍速按钮>& type) {
  type.Method("SetTimeSpeed", &倍速按钮::SetTimeSpeed);
}

void 倍速按钮::SetTimeSpeed(int speed) { ShortCutKeyManager::Instance()->ChangeTimeSpeed(speed); }

void 宝箱::OnClick(const PointerEvent&) {
  PlayEFAudio(Conf().打开宝箱);
  object()->Destroy();
}

}  // namespace tupsanor
