/*
 * Shows a unit's health and shields as fills, each with a second fill that lags behind to make a
 * loss visible. Init ties the bar to its owner and has to come first. UpdateBar sets the main
 * fills at once and restarts the trails, and LateUpdate then closes the gaps and keeps the bar in
 * place.
 */
#include "hud/health_bar.h"

#include "battle/player_manager.h"
#include "battle/shield_table.h"
#include "characters/character.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tupsanor {
namespace {

constexpr Color kMonsterRed = Color::Rgb(0xfd5a59);
constexpr Color kCharacterGreen{0.6f, 1, 0.7f, 1};
constexpr Color kBufferGold = Color::Rgb(0xffd47d);
constexpr Vec2 kBossPlace{1, -5.2f};
constexpr int kDragonShieldLayer = 100000;

}  // namespace

REGISTER_TYPE(血条, Behaviour);

void 血条::Describe(Type<血条>& type) {
  type.Field("elementLogoColumn", &血条::elementLogoColumn)
      .Field("黑底", &血条::黑底)
      .Field("血条缓冲条", &血条::血条缓冲条)
      .Field("血量条", &血条::血量条)
      .Field("盾条", &血条::盾条)
      .Field("盾条缓冲条", &血条::盾条缓冲条)
      .Field("盾图标", &血条::盾图标)
      .Field("盾数字", &血条::盾数字)
      .Field("整体", &血条::整体)
      .Field("buffTime", &血条::buffTime);
}

Ref<血条> 血条::Create(const Template* original) {
  return Instantiate<血条>(original, {.parent = UIManager::Instance()->BarLayer()});
}

void 血条::Init(Ref<Object> owner, Vec2 pos, std::string_view element, bool boss,
                bool isElementColor) {
  father = owner;
  isBoss = boss;
  offset = pos;
  // Forgets the last switch, so the next Show writes to 整体 whatever its state is.
  shown_.reset();
  const Ref<Object> layer = UIManager::Instance()->BarLayer();
  if (object()->Parent() != layer) object()->SetParent(layer, false);

  血条缓冲条->color = kBufferGold;
  if (owner->Get<魔物基类>()) {
    血量条->color = kMonsterRed;
    offset.y += 1;
  } else if (owner->Get<角色基类>()) {
    血量条->color = kCharacterGreen;
  }
  // Comes last, so the element's colour wins over the one chosen by the kind of owner.
  if (isElementColor) 血量条->color = PlayerManager::SetColorByElement(element);
  SetPosition(Place());
}

Vec2 血条::Place() const { return isBoss ? kBossPlace : father->Position() + offset; }

void 血条::UpdateBar(float hp, float MaxHp, const ShieldTable* shieldDict, int layerValue) {
  MoveToTheTop();
  血量条->SetFill(hp / MaxHp);
  // The gap is measured against the main fill, so that has to be set before this.
  healthTrail_.Restart(*血条缓冲条, *血量条);
  UpdateShield(shieldDict, layerValue);
}

void 血条::UpdateShield(const ShieldTable* shields, int layerValue) {
  const float sum = shields ? shields->Total() : 0;
  const bool dragon = shields && shields->Has("Yrvandel");
  const int layer = dragon ? kDragonShieldLayer : layerValue;
  盾图标->SetActive(sum > 0);
  黑底->SetActive(sum > 0);

  const float topLayer = std::fmod(sum, float(layer));
  // A sum that is an exact multiple leaves no remainder but means a full top layer. With layers of
  // 1000, 2500 fills half the bar and 2000 fills all of it. The layer must not be 0, as it divides
  // here and below.
  盾条->SetFill(sum > 0 && topLayer == 0 ? 1 : topLayer / float(layer));
  // The 1 taken off keeps a full top layer out of the count: 2500 gives 2 layers beneath, 2000
  // gives 1.
  const int layersBeneath = dragon ? 0 : (ToInt(sum) - 1) / layer;
  盾数字->SetText(layersBeneath > 0 ? std::to_string(layersBeneath) : "");

  // With the shield gone its icon and backing are hidden, so the trailing fill is emptied at once
  // instead of running out.
  if (sum <= 0) 盾条缓冲条->SetFill(0);
  shieldTrail_.Restart(*盾条缓冲条, *盾条);
}

void 血条::MoveToTheTop() { object()->SetSiblingIndex(kIntMax); }

void 血条::LateUpdate() {
  if (healthTrail_.gap > 0) healthTrail_.Step(*血条缓冲条, *血量条, buffTime);
  if (shieldTrail_.gap > 0) shieldTrail_.Step(*盾条缓冲条, *盾条, buffTime);
  // The player's setting does not apply to a boss's bar.
  if (!isBoss) Show(PlayerManager::Instance()->showHealthBar);
  // The layer is the screen's canvas, which rescales with the window: what stays put in the world
  // has to be set there again.
  if (isBoss || father) SetPosition(Place());
}

void 血条::Show(bool shown) {
  if (shown_ == shown) return;
  整体->SetActive(shown);
  shown_ = shown;
}

void 血条::Trail::Restart(Image& buffer, const Image& main) {
  // Measured from where the trailing fill stands now, so a second hit during the catch-up widens
  // the gap without a jump. A drop from 0.8 to 0.5 gives 0.3; after a heal the gap is not positive
  // and the trail jumps to the main fill.
  gap = buffer.Fill() - main.Fill();
  elapsed = 0;
  if (gap <= 0) buffer.SetFill(main.Fill());
}

void 血条::Trail::Step(Image& buffer, const Image& main, float duration) {
  elapsed += Time::Delta();
  // Ends the trail, and also keeps a duration of 0 from being divided by below. With a gap of 0.3
  // and a duration of 0.5, the trail is 0.15 ahead after 0.25 seconds.
  if (elapsed >= duration) gap = 0;
  buffer.SetFill(main.Fill() + (gap > 0 ? Lerp(gap, 0, elapsed / duration) : 0));
}

}  // namespace tupsanor
