// A unit's health: damage, healing and shields.
#include "battle/damage.h"
#include "battle/grid.h"
#include "battle/reactions.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/damage_number.h"
#include "hud/health_bar.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

constexpr int kBarLayer = 2000;  // hit points in one layer of the bar

// What chooses the colour of a hit's numbers.
std::string WordFor(const Hit& hit) {
  return hit.hurtTypes.Has(HurtType::Overloaded) ? "超载" : ToString(hit.element);
}

}  // namespace

void 角色基类::CreateHealthBar() {
  HealthBar = 血条::Create(Conf().血条);
  HealthBar->Init(object(), HealthBarOff, "", false, false);
  UpdateHealthBar();
  if (!HaveElementLogoColumn) return;
  ElementLogoColumn = HealthBar->elementLogoColumn;
  元素反应管理器::ElementLogoUpdate(ElementLogoColumn, elementsOnBody);
}

void 角色基类::UpdateHealthBar() {
  if (HealthBar) HealthBar->UpdateBar(hp_, actMaxHp, &shields, kBarLayer);
}

// At 0 or below, a revival dew gets its chance before death, and Revive calls back into SetHp with
// the full value. No upper limit is applied here; Treat keeps to the maximum itself.
void 角色基类::SetHp(float value) {
  if (isDead_) return;
  hp_ = value;
  HpUpdateEvent();
  if (hp_ > 0) {
    UpdateHealthBar();
  } else if (!Revive()) {
    Dead(true);
  }
}

// Uses up a revival dew that lies on its cell.
bool 角色基类::Revive() {
  // With no positive maximum, SetHp(actMaxHp) would land in Revive again before the dew is used
  // up, without end.
  if (!currGrid || actMaxHp <= 0) return false;
  for (const Ref<Object>& thing : Snapshot(currGrid->currObj)) {
    const Ref<子弹基类> dew = thing ? thing->Get<子弹基类>() : nullptr;
    if (!dew || !dew->IsRevivalDew()) continue;
    SetHp(actMaxHp);
    dew->GoToPool(true);
    RemoveFirst(currGrid->currObj, thing);
    return true;
  }
  return false;
}

void 角色基类::Hurt(const Hit& hit) {
  if (isDead_ || !currGrid || isQing) return;
  // A platform is spared while another unit shares its cell.
  if (IsPlatform() && currGrid->currCharacter.size() > 1) return;

  auto record = tupsanor::Hurt::OnChara(hit, this);
  float damage = 伤害计算器::HurtChara(record).hurtValue;
  // From here on, any step may set off a reaction or a hook that ends the unit.
  元素反应管理器::Instance()->ElementalReactions(*this, hit);
  if (isDead_) return;
  const std::string word = WordFor(hit);
  if (!hit.hurtTypes.Has(HurtType::Pierce)) damage = AbsorbWithShields(damage, word);
  // OnHurt may change the damage or end the unit, which is why isDead_ is checked again.
  damage = OnHurt(damage, hit.poiseDamage);
  if (isDead_) return;
  CheckWater();
  CheckHeight();

  // The rounded loss serves both the health and the number shown, so the two agree. A hit of 0
  // shows no number but still flashes.
  const int loss = RoundToInt(damage);
  SetHp(hp_ - static_cast<float>(loss));
  if (damage > 0) ShowNumber(loss, word, false);
  if (hp_ > 0) TriggerHurtEffect(ShowsShield() ? 0.5f : 0.2f);
}

float 角色基类::AbsorbWithShields(float damage, const std::string& word) {
  float absorbed = 0;
  // The newest shield pays first. A hit of 500 on a newest shield of 200 and an older one of 400
  // ends the first, leaves 100 on the second and returns 0.
  while (damage > 0 && !shields.Empty()) {
    const auto [name, value] = *shields.Newest();
    if (name == "Plindrat的正义护盾") {
      // Walks a copy, since a unit's reaction could change the registry's list.
      for (const auto& unit : Snapshot(角色管理器::Instance()->characters)) {
        if (unit->Row() == Row()) unit->OnJusticeShieldHit();
      }
    }
    const float share = std::min(value, damage);
    RemoveShield(name, share);
    absorbed += share;
    damage -= share;
  }
  if (absorbed > 0) ShowNumber(RoundToInt(absorbed), word, true);
  return damage;
}

void 角色基类::ShowNumber(int value, const std::string& word, bool isShield) const {
  伤害数字::Create(Position())->ShowHurtNum(value, word, false, isShield, false);
}

void 角色基类::Treat(float treatAmount, Ref<角色基类> healer) {
  if (hp_ <= 0) return;
  float factor = 1;
  if (healer && healer->artifact == "Kivvard") factor = 1.2f;
  if (healer && Buff管理器::Has("疗愈之水")) factor += 0.5f;
  // Healing is cut to the missing health: with a factor of 1.2 + 0.5, a heal of 100 is worth 170,
  // but 120 if that is all that is missing.
  const float healed = std::min(factor * treatAmount, actMaxHp - hp_);
  SetHp(hp_ + healed);
  if (healed > 0) ShowNumber(-ToInt(healed), "治疗", false);
}

void 角色基类::AddShield(const NewShield& shield) {
  if (isDead_) return;
  // Stacking adds to what is left under the same name, so 900 + 400 ends at a cap of 1200.
  // Otherwise the new value replaces the old.
  const float stacked = std::min(shields.Value(shield.name) + shield.value, shield.maxValue);
  shields.Set(shield.name, shield.stacking ? stacked : shield.value);
  UpdateHealthBar();
  if (shield.time != kIntMax) Run(CancelShield(static_cast<float>(shield.time), shield.name));
  if (!shield.picture) return;
  shieldPictures_[shield.name] = shield.picture;
  CreateShieldEf(shield.picture);
}

Routine 角色基类::CancelShield(float time, std::string name) {
  co_await Seconds(time);
  RemoveShield(name);
}

void 角色基类::RemoveShield(const std::string& name, float hurtValue) {
  if (!shields.Has(name)) return;
  // A shield with exactly 0 left counts as used up, and its picture goes too.
  if (const float left = shields.Value(name) - hurtValue; left > 0) {
    shields.Set(name, left);
  } else {
    shields.Remove(name);
    EndShieldEf(name);
  }
  UpdateHealthBar();
}

void 角色基类::CreateShieldEf(const Template* picture) {
  // Attach would remove the running picture and start it afresh, so one that is already there is
  // left alone.
  if (!Child(picture->Name())) Attach(picture);
}

// Two shields may share a picture, which then stays until the second is gone.
void 角色基类::EndShieldEf(const std::string& name) {
  // Taken out before the search, so the loop below meets just the entries of the other shields.
  const auto entry = shieldPictures_.extract(name);
  if (!entry) return;
  for (const auto& [other, picture] : shieldPictures_) {
    if (picture == entry.mapped()) return;
  }
  Detach(entry.mapped());
}

bool 角色基类::ShowsShield() const {
  return std::ranges::any_of(object()->Children(), [](const Ref<Object>& child) {
    return child->ActiveSelf() && child->Tag() == "Shield";
  });
}

}  // namespace tupsanor
