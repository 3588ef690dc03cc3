/*
 * Slides the strip between its shown and hidden heights and lets a key change its drawing layer
 * during a fight.
 */
#include "hud/card_tray.h"

#include "battle/level_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr float kHiddenY = 100;

}  // namespace

REGISTER_TYPE(CardTray, Behaviour);

void CardTray::Describe(Type<CardTray>& type) { type.Field("CardsGroup", &CardTray::CardsGroup); }

void CardTray::Show(bool isShow) {
  // An earlier slide must end first, or two routines would pull the strip to different heights.
  slide_.Stop();
  slide_ = Run(Slide(isShow ? 0 : kHiddenY));
}

Routine CardTray::Slide(float y) {
  const Ref<Rect> rect = Get<Rect>();
  const Vec2 target{rect->AnchoredPosition().x, y};
  const float duration = GameManager::Instance()->test ? 0.1f : 1;
  for (float elapsed = 0; elapsed < duration;) {
    // Starts from the present position in each frame, so the strip covers a growing share of what
    // is left; the line after the loop seats it exactly.
    rect->SetAnchoredPosition(Lerp(rect->AnchoredPosition(), target, elapsed / duration));
    // Real time takes over while the game is paused, so the strip still moves.
    elapsed += Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
    co_await NextFrame();
  }
  rect->SetAnchoredPosition(target);
}

// F2 puts the cards before or behind the units.
void CardTray::Update() {
  if (!Input::Pressed(Key::F2) || !LevelManager::Fighting()) return;
  SortingLayer& layer = Get<Canvas>()->sortingLayer;
  layer = layer == SortingLayer::UI ? SortingLayer::Akuma : SortingLayer::UI;
}

}  // namespace tupsanor
