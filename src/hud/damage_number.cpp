/*
 * Floats the amount of a hit or heal away from where it happened and then lets it fade. Create
 * only makes the object; ShowHurtNum has to follow, as it sets the text, the colour, the drift
 * target and the lifetime. From then on Update moves the number and steps its PopUp.
 */
#include "hud/damage_number.h"

#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

constexpr Color kHealGreen{0.6f, 1, 0, 1};
constexpr float kDriftDistance = 5;
constexpr float kDriftSeconds = 10;
constexpr Vec2 kPoppedScale{3.5f, 3.5f}, kCritScale{1.75f, 1.75f};
constexpr float kHoldSeconds = 0.5f;
constexpr int kFadeFrames = 5;

}  // namespace

REGISTER_TYPE(伤害数字, Behaviour);

void 伤害数字::Describe(Type<伤害数字>& type) {
  type.Field("text", &伤害数字::text).Field("shieldMark", &伤害数字::shieldMark);
}

Ref<伤害数字> 伤害数字::Create(Vec2 position) {
  const Ref<UIManager> ui = UIManager::Instance();
  return PeekByClass<伤害数字>(
      *ui->Numbers().Instantiate({.parent = ui->BarLayer(), .position = position}));
}

void 伤害数字::ShowHurtNum(int hurtValue, std::string_view element, bool UpOrDown, bool isShield,
                           bool crit) {
  if (!PlayerManager::Instance()->showHurtNum) return object()->Destroy();
  if (isShield) Instantiate(shieldMark, {.parent = text->object()});
  text->swells = crit;  // a crit pops

  const bool heal = element == "治疗";
  Vec2 scatter;
  if (heal) {
    // Heals arrive negative, so -50 is shown as +50.
    text->SetText(fmt::format("+{}", -hurtValue));
    text->color = kHealGreen;
    scatter = Vec2{RandomFloat(-3, 3), RandomFloat(-5, 5)};
  } else {
    text->SetText(hurtValue);
    text->color = PlayerManager::SetColorByElement(element);
    // Upward numbers scatter to the left and downward ones to the right, which keeps the two kinds
    // apart.
    scatter = Vec2{UpOrDown ? RandomFloat(-30, -10) : RandomFloat(10, 30), RandomFloat(-15, 15)};
  }
  const Vec2 place = object()->LocalPosition() + scatter;
  object()->SetLocalPosition(place);
  driftTarget_ = place + Vec2{0, heal || UpOrDown ? kDriftDistance : -kDriftDistance};

  // Without the pop a number gets kPopSeconds added to its hold.
  if (!crit) return life_.Hold({PopUp::kPopSeconds + kHoldSeconds, kFadeFrames});
  life_.Pop(*object(), kPoppedScale, kCritScale, {kHoldSeconds, kFadeFrames});
}

void 伤害数字::Update() {
  // The share applies to the distance still left, not to the whole way, so the number starts
  // slowly: after one second each frame covers a tenth of the rest.
  object()->SetLocalPosition(
      Lerp(object()->LocalPosition(), driftTarget_, drifted_ / kDriftSeconds));
  // Real time takes over while the game's time stands still, so the drift goes on during a pause.
  drifted_ += Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
  life_.Step(*object(), *text);
}

}  // namespace tupsanor
