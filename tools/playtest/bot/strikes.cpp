// When to spend the burst energy, and the shots that wait for a click.
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/specialists/aimed.h"
#include "playtest/bot/tactics.h"
#include "services/tables.h"

namespace tupsanor::bot {
namespace {

constexpr float kDamagePerEnergy = 35;
constexpr int kLayersForWave = 20;
constexpr int kLayersToFire = 4;

// Puts a value on a burst that ChooseBurst can compare across roles. For a fighter it is the
// expected harm divided by the nominal damage: with 60 energy that is 2100, a ranged burst is
// modelled at 3150, and harm equal to one such hit is worth 1.5.
float BurstWorth(const Field& field, const Ally& ally) {
  const Lore& lore = *ally.lore;
  const float energy = float(ally.unit->QEnergy);
  // 2.5 beats both thresholds of ChooseBurst, while a wall's 2 beats only the lower one, when the
  // energy is nearly full.
  if (lore.role == Role::Producer) return PlayerManager::Instance()->TirrakNum() < 300 ? 2.5f : 0;
  if (lore.role == Role::Wall) return ally.unit->Hp() < 0.3f * ally.unit->actMaxHp ? 2 : 0;
  if (!lore.Fights()) return 0;
  const float damage = kDamagePerEnergy * energy;
  const bool melee = lore.role == Role::Melee;
  const Lore burst{Role::Blast,        melee ? damage : 1.5f * damage,
                   lore.element,       lore.hitsAir,
                   melee ? 1.5f : 3.f, melee ? 1 : 0};
  const float middle = float(ally.column) + (melee ? 0.5f : 3);
  return field.Harm(burst, ally.row, middle) / damage;
}

std::optional<Shot> AimMortar(const Field& field, const Ally& ally) {
  constexpr Lore kShell{Role::Blast, 3000, Element::火, true, 1.4f, 1};
  // A shot must promise more than 900, 30% of one shell, or the mortar keeps waiting. Of equal
  // cells the first in the grid list stays chosen.
  float most = 0.3f * kShell.power;
  std::optional<Shot> shot;
  for (const Ref<网格>& cell : 网格管理器::Instance()->GridList) {
    const float harm = field.Harm(kShell, cell->Row(), float(cell->Column()) + 0.3f);
    if (harm <= most) continue;
    most = harm;
    shot = {ally.unit->currGrid, cell};
  }
  return shot;
}

bool FlameIsDue(const Field& field, const Ally& ally, int layers) {
  if (layers < kLayersToFire) return false;
  const Lane& lane = field.lanes[ally.row];
  const float damage = Sorquen_Balqueth1::DamageAt(layers) * (Buff管理器::Has("燃尽此身") ? 5 : 1);
  // From 20 layers on, the shot is judged as a wave that also strikes the neighbouring rows, so it
  // can be due with no foe in its own row. The cap of 6000 keeps the bar at 1800 or less, however
  // far the layers and the buff raise the damage.
  if (layers >= kLayersForWave) {
    const Lore wave{Role::Blast, damage, Element::火, true, 3, 1};
    return field.Harm(wave, ally.row, float(ally.column) + 3) > 0.3f * std::min(damage, 6000.f);
  }
  if (lane.foes.empty() || lane.foes[0].column < float(ally.column)) return false;
  const float distance = lane.foes[0].column - float(ally.column);
  // Fires at a foe that is nearly upon the unit in any case, but at one up to 5 cells off only if
  // the shot would kill it.
  return distance < 1.5f || (distance < 5 && damage > lane.foes[0].health);
}

}  // namespace

Ref<网格> ChooseBurst(const Field& field) {
  const PlayerManager& player = *PlayerManager::Instance();
  // Energy that would overflow is spent on less.
  float best = player.ChargingValue() > 0.9f * player.maxChargeValue ? 0.8f : 2;
  Ref<网格> cell;
  for (const Lane& lane : field.lanes) {
    for (const Ally& ally : lane.allies) {
      const 角色基类& unit = *ally.unit;
      // A unit without burst energy must be skipped before BurstWorth, which divides by a damage
      // proportional to it.
      if (unit.QEnergy == 0 || float(unit.QEnergy) > player.ChargingValue()) continue;
      if (unit.isQing || unit.IsHeld()) continue;
      const float worth = BurstWorth(field, ally);
      if (worth <= best) continue;
      best = worth;
      cell = unit.currGrid;
    }
  }
  return cell;
}

std::optional<Shot> ChooseShot(const Field& field) {
  for (const Lane& lane : field.lanes) {
    for (const Ally& ally : lane.allies) {
      const 角色基类& unit = *ally.unit;
      // A click on the traveller's cell would select him.
      if (unit.isQing || unit.IsHeld() || unit.currGrid->currTraveller) continue;
      if (ally.lore->role == Role::Mortar && unit.ReadyToAim()) return AimMortar(field, ally);
      if (ally.lore->role != Role::Flame) continue;
      // The cast is unchecked and rests on the role alone. Giving Role::Flame in kLore to a card
      // of another class would make this read the wrong type.
      const int layers = static_cast<const Sorquen_Balqueth1&>(unit).Layer();
      if (FlameIsDue(field, ally, layers)) return Shot{unit.currGrid};
    }
  }
  return {};
}

}  // namespace tupsanor::bot
