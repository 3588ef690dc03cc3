// The colours and the white flash of a unit.
#include "battle/player_manager.h"
#include "characters/character.h"
#include "hud/character_card.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/tables.h"

namespace tupsanor {

namespace {

using enum 角色基类::HighlightType;

std::size_t Slot(角色基类::HighlightType type) { return static_cast<std::size_t>(type); }

bool Alike(Color p, Color q) {
  const auto square = [](float x) { return x * x; };
  // Compares the squared distance, so colours less than 0.00001 apart count as the same and float
  // rounding does not spoil the match.
  return square(p.r - q.r) + square(p.g - q.g) + square(p.b - q.b) + square(p.a - q.a) < 1e-10f;
}

}  // namespace

void 角色基类::Tint(Color color) {
  for (const auto& renderer : sps) renderer->color = color;
}

void 角色基类::Recolor(Color from, Color to) {
  for (const auto& renderer : sps) {
    if (Alike(renderer->color, from)) renderer->color = to;
  }
}

void 角色基类::SetFlash(float amount) {
  for (const auto& renderer : sps) renderer->flash = amount;
}

void 角色基类::SetHighlight(HighlightType type, float amount) {
  // Any new highlight drops the current dynamic amount. When the type is Dynamic itself, the next
  // line fills it again.
  highlights_[Slot(Dynamic)].reset();
  highlights_[Slot(type)] = amount;
  UpdateHighlight();
}

void 角色基类::ClearHighlight(HighlightType type) {
  highlights_[Slot(type)].reset();
  UpdateHighlight();
}

void 角色基类::UpdateHighlight() {
  // The order is the priority: with Card at 0.1 and UI at 0.2 set together, the unit shows 0.1.
  // Dynamic shows when neither of them is set.
  for (const HighlightType type : {Card, UI, Dynamic}) {
    if (const auto amount = highlights_[Slot(type)]) return SetFlash(*amount);
  }
  SetFlash(0);
}

void 角色基类::StopDynamicEffects() {
  // The routine goes first, or its next frame would set the highlight again after it was cleared.
  flash_.Stop();
  ClearHighlight(Dynamic);
}

void 角色基类::LightByUI(bool light) {
  if (!light) return ClearHighlight(UI);
  StopDynamicEffects();
  SetHighlight(UI, 0.2f);
}

// Whether the card in hand can be played onto this unit.
bool 角色基类::JudgmentCardLight() const {
  const auto card = UIManager::Instance()->currCard;
  return Contains(PlayerManager::Instance()->BandageCard, ObjectName()) && card &&
         card->charInfoItem->Name == ObjectName();
}

void 角色基类::OnClickCard() {
  if (!JudgmentCardLight()) return;
  StopDynamicEffects();
  SetHighlight(Card, 0.1f);
}

void 角色基类::OnCancelCard() {
  if (!IsTraveller()) ClearHighlight(Card);
}

void 角色基类::TriggerHurtEffect(float duration) {
  StopDynamicEffects();
  // The flash fades evenly from 0.3, so halfway through it stands at 0.15.
  flash_ = Run(RunFlash(duration, [](float progress) { return 0.3f * (1 - progress); }));
}

void 角色基类::TriggerProduceEffect(float duration) {
  StopDynamicEffects();
  flash_ = Run(RunFlash(duration, ProduceGlow));
}

Routine 角色基类::RunFlash(float duration, float (*curve)(float progress)) {
  // With a duration of 0 the loop is skipped and the division is not reached. Progress stays below
  // 1, so the clearing after the loop is what ends the flash.
  for (float t = 0; t < duration; t += Time::Delta()) {
    SetHighlight(Dynamic, curve(t / duration));
    co_await NextFrame();
  }
  ClearHighlight(Dynamic);
}

}  // namespace tupsanor
