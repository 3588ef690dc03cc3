// The traveller's equipment and attacks.
#include "characters/traveller/traveller.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/slash_range.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {

REGISTER_TYPE(旅行者, 角色基类);

namespace {

bool Owns(const std::string& good) { return Contains(Bag().currGoods, good); }

// In this mode the traveller has no skill, and loses no health.
bool RidingTheWind() { return PlayerManager::Instance()->InMode("御风而行"); }

}  // namespace

void 旅行者::Describe(Type<旅行者>& type) {
  type.Field("普攻伤害", &旅行者::普攻伤害).Field("E伤害", &旅行者::E伤害);
  type.Field("maxHp", &旅行者::maxHp).Field("放热瓶EF", &旅行者::放热瓶EF);
  type.Field("createArrowOffsetPos", &旅行者::createArrowOffsetPos);
  type.Field("Weapon", &旅行者::Weapon);
  type.Watch("isSelected", &旅行者::isSelected).Watch("isMoving", &旅行者::isMoving);
  type.Method("DoAttack", &旅行者::DoAttack).Method("ReturnToIdle", &旅行者::ReturnToIdle);
}

void 旅行者::OnInitForPlace() {
  isSelected = isMoving = false;
  currGrid->currTraveller = this;
  StandOn(currGrid);
  SetWeapon();
  // Constellation 1 and up shortens the skill cooldown. This subtracts from the current value, so
  // it stays out of SetWeapon, which can be called again and would take off another 1.5 each time.
  if (Bag().ConstellationLevel() > 0) actECD -= 1.5f;
  UseOwnedGoods();
}

void 旅行者::UseOwnedGoods() {
  if (Owns("初级便携营养袋")) {
    selfTreatAmount = 10;
    // The higher tiers count only on top of the lower ones: 10 with the first, 20 with the second
    // as well, 40 with all three. The first and third without the second still give 10.
    if (Owns("中级便携营养袋")) selfTreatAmount = Owns("高级便携营养袋") ? 40 : 20;
    Every(1, 1, &旅行者::SelfTreat);
  }
  const std::string& scene = LevelManager::Instance()->levelInfoItem->Scene;
  const bool warming = Owns("放热瓶") && Contains(scene, "Vortask");
  放热瓶EF->SetActive(warming);
  if (warming) Every(1, 1, &旅行者::Warm);
}

void 旅行者::SelfTreat() { Treat(static_cast<float>(selfTreatAmount), this); }

void 旅行者::SetWeapon() {
  const int constellation = Bag().ConstellationLevel();
  // Both damages are assigned afresh from the base values before SetBonus adds the weapon's share,
  // so calling this twice doesn't stack them. With 普攻伤害 at 200, constellation 3 and Nelvorth,
  // atk_A becomes 200 + 100 + 500 = 800.
  atk_A = static_cast<float>(普攻伤害 + (constellation > 2 ? 100 : 0));
  atk_E = E伤害 + (constellation > 4 ? 100 : 0);
  Weapon->SetBonus();
  if (placed) SetHp(actMaxHp);
  SetWeaponSprite();
}

void 旅行者::SetWeaponSprite(const std::string& name) {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  const std::string& wanted = name.empty() ? player->TravllerWeapon : name;
  const bool isMovrelt = GameManager::Instance()->isMovrelt;
  for (const Sprite* sprite : isMovrelt ? player->weaponSps_Movrelt : player->weaponSps_Tezzora) {
    if (!Contains(sprite->Name(), wanted)) continue;
    Weapon->Get<SpriteRenderer>()->sprite = sprite;
    // Without isMovrelt the first matching sprite wins; with it the loop runs on and the last
    // match stays. If nothing matches, the old sprite is kept.
    if (!isMovrelt) return;
  }
}

void 旅行者::HpUpdateEvent() {
  const Ref<UIManager> ui = UIManager::Instance();
  ui->ShowScreenEf(Hp() <= 0.2f * actMaxHp, 0);
  ui->TravllerHealthBar->SetFill(Hp() / actMaxHp);
}

float 旅行者::OnHurt(float hurtValue, float /*poiseDamage*/) {
  // The weapon reacts before the mode is checked, so its passive can fire even when the blow then
  // counts for 0.
  Weapon->OnHurt();
  return RidingTheWind() ? 0 : hurtValue;
}

void 旅行者::OnDead() {
  CancelSelect();
  // Cleared only if the cell still names this unit: during a walk currGrid can be a cell that the
  // traveller is merely crossing.
  if (currGrid && currGrid->currTraveller.get() == this) currGrid->currTraveller = nullptr;
  if (LevelManager::Fighting()) LevelManager::Instance()->SetCurrLVState(LevelState::Defeat);
}

void 旅行者::PlayPose(const std::string& action, float fade) {
  PlayOwnState(isFlying ? "空中" + action : action, fade);
}

void 旅行者::Attack(const Target& /*target*/) {
  if (!isMoving) PlayPose("攻击");
}

void 旅行者::DoAttack() {
  const std::string& element = PlayerManager::Instance()->TravllerElement;
  // TakeSkill is tested last, so it isn't called at all when the element or the mode already rules
  // the skill out.
  if (element == "物理" || RidingTheWind() || !TakeSkill()) return NormalAttack();

  // With these elements no blow is struck here, yet OnSKL_E and AfterE still run.
  static const Names kWithoutSkill{"水", "雷", "岩", "冰", "草", "火"};
  attackNum = 0;
  if (element == "风") {
    SKL_E_风();
  } else if (!Contains(kWithoutSkill, element)) {
    NormalAttack();
  }
  Weapon->OnSKL_E();
  AfterE();
}

void 旅行者::ReturnToIdle() {
  if (!Detectors->CheckAkumaOrShield(IsAloft(), true)) PlayPose("");
}

void 旅行者::NormalAttack() {
  PlayEFAudio(武器::Is("Tremvock的球棒") ? Conf().球棒 : Conf().单手剑击中, 0.5f);
  // AtkUpofWibbold is read before OnNormalAttack raises it, so a stack earned now counts from the
  // next attack: with atk_A at 800 and 0.2 stored, this one deals 960. Pelfrask's tenth of current
  // health is added after the multiplier.
  AtkBonus_A = 1 + Weapon->AtkUpofWibbold;
  float damage = AtkBonus_A * atk_A;
  if (武器::Is("Pelfrask")) damage += 0.1f * Hp();
  const Ref<效果物体基类> slash =
      Strike(Conf().单手剑挥砍特效, {.atk = damage, .maxHits = 3, .hurtTypes = {HurtType::Skl_A}});
  slash->canHurtAir = isFlying;
  Weapon->OnNormalAttack();
  AfterA();
}

void 旅行者::SKL_E_风() {
  LaunchWindBlade(0, 300);
  if (Bag().ConstellationLevel() > 5 && RandomInt(0, 100) < 20) {
    LaunchWindBlade(-1, 250);
    LaunchWindBlade(1, 250);
  }
}

// The offset shifts the starting height and lineNum together, so -1 starts 1.4 lower and belongs
// to Row() - 1. The damage loses its fraction: 1.25 times 310 gives 387.
void 旅行者::LaunchWindBlade(int rowOffset, float speed) {
  PlayEFAudio(Conf().OskadarE, 0.5f);
  const Vec2 start =
      Position() + createArrowOffsetPos + Vec2{0, 1.4f * static_cast<float>(rowOffset)};
  const Flight flight{.atk = std::trunc(AtkBonus_E * static_cast<float>(atk_E)),
                      .pos = start,
                      .vx = speed,
                      .lineNum = Row() + rowOffset,
                      .targetPos = start + Vec2{1, 0},
                      .character = this,
                      .hurtTypes = {HurtType::Skl_E}};
  Launch(Conf().OskadarE特效, flight)->throughNum = kIntMax;
}

}  // namespace tupsanor
