/*
 * Turns the running fight into a Field of lanes that the planners can weigh. The constructor first
 * finds the rows in use, then sorts foes and allies into their lanes, and last sets the power
 * present in each lane against the power needed to stop its foes in time. That order matters, as
 * each stage reads what the one before has filled in. Harm and IsWarm then answer questions from
 * the finished picture.
 */
#include "playtest/bot/field.h"

#include "battle/level_manager.h"
#include "battle/obstacle.h"
#include "characters/character_registry.h"
#include "characters/traveller/traveller.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "monsters/shield.h"
#include "services/tables.h"

namespace tupsanor::bot {
namespace {

constexpr float kLastStand = 1.5f;  // foes should fall before they reach the producers
constexpr float kArmorPoint = 150;  // what a point of elemental armour is worth in health
// A boss stands in the lane of each row it covers, so only a part of its health weighs on each:
// 20000 counts as 1000.
constexpr float kBossShare = 0.05f;

float HealthOf(const 魔物基类& akuma) {
  const float shield = akuma.ShieldHolds() ? akuma.Shield->Hp() : 0;
  return akuma.Hp() + shield + akuma.shields.Total() + kArmorPoint * akuma.ArmorValue();
}

void SeeFoes(Field& field) {
  // Column 0 is the position of the first cell itself, so a foe halfway between the third and
  // fourth cells is at 2.5. This needs rows to be filled already, with at least one in it.
  const float left = Field::Cell(field.rows.front(), 0)->position.x;
  for (const 魔物基类* akuma : 魔物管理器::Instance()->akumas) {
    if (!akuma || akuma->IsDead()) continue;
    const float column = (akuma->Position().x - left) / 网格管理器::GridWidth;
    for (const int row : field.rows) {
      if (akuma->IsBoss() ? !akuma->OnRow(row) : akuma->Row() != row) continue;
      field.lanes[row].foes.push_back({akuma, row, column, HealthOf(*akuma)});
    }
  }
  // Lead, PowerWanted and the planners' use of foes[0] all rely on this order.
  for (Lane& lane : field.lanes) std::ranges::stable_sort(lane.foes, {}, &Foe::column);
}

void SeeAllies(Field& field) {
  for (const 角色基类* unit : 角色管理器::Instance()->characters) {
    if (!unit || unit->IsDead() || !unit->charInfoItem || !unit->currGrid) continue;
    const Lore& lore = LoreOf(*unit->charInfoItem);
    field.lanes[unit->Row()].allies.push_back({unit, &lore, unit->Row(), unit->currGrid->Column()});
    if (lore.role == Role::Heater) field.fires.push_back(unit->Position());
  }
  for (const 障碍物基类* barrier : 障碍物管理器::Instance()->barriers) {
    if (barrier && barrier->ObjectName().starts_with("火炬")) {
      field.fires.push_back(barrier->Position());
    }
  }
}

// Each foe must fall, with all before it, by the time that it has walked and fought its way in.
float PowerWanted(const Lane& lane, bool air, float wallHealth) {
  float health = 0, blows = 0, wanted = 0;
  for (const Foe& foe : lane.foes) {
    if (foe.akuma->isFlying != air) continue;
    health += foe.health * (foe.akuma->IsBoss() ? kBossShare : 1);
    blows += foe.akuma->actualATK;
    // Take foes of health 600 and attack 100 at speed 2 against walls of 1000. One at column 5.5
    // walks 8 and is held 10, wanting 600 / 16.6 = 36. A second at 9.5 walks 16, but both together
    // are held just 5, so it wants 1200 / 17.2 = 70, and that is the answer.
    const float walk =
        std::max(foe.column - kLastStand, 0.5f) * std::min(foe.akuma->actualSpeed, 8.f);
    const float held = std::min(wallHealth / std::max(blows, 1.f), 20.f);
    wanted = std::max(wanted, health / (0.7f * walk + held + 1));
  }
  return wanted;
}

void Weigh(Lane& lane) {
  const float lead = lane.Lead();
  float wallHealth = 0, meleePower = 0;
  for (const Ally& ally : lane.allies) {
    if (float(ally.column) > lead + 0.3f) continue;  // overrun
    const Lore& lore = *ally.lore;
    const float power =
        lore.power *
        (lane.foes.empty() ? 1 : Aptness(lore.element, *lane.foes[0].akuma->akumaInfo));
    if (lore.HoldsTheLine()) {
      lane.front = std::max(lane.front, ally.column);
      wallHealth += ally.unit->Hp();
      // The strongest counts in full and a further one by a fifth: 100 and 50 make 110, in either
      // order.
      meleePower = std::max(meleePower, power) + 0.2f * std::min(meleePower, power);
    } else if (lore.Fights()) {
      lane.power += power;
      if (lore.hitsAir) lane.airPower += power;
    }
  }
  lane.power += 0.7f * meleePower;  // it strikes only once the foe has come
  lane.shortfall = PowerWanted(lane, false, wallHealth) - lane.power;
  // Walls do not hold up what flies, hence the wall health of 0.
  lane.airShortfall = PowerWanted(lane, true, 0) - lane.airPower;
}

}  // namespace

float Lane::Lead() const {
  for (const Foe& foe : foes) {
    // A foe without a cell does not count as the lead, even if it is the nearest in the list.
    if (!foe.akuma->isFlying && foe.akuma->currGrid) return foe.column;
  }
  return 网格管理器::kColumns + 1;
}

int Lane::CountOf(Role role) const {
  return int(std::ranges::count(allies, role, [](const Ally& ally) { return ally.lore->role; }));
}

Field::Field()
    : traveller(角色管理器::Instance()->travller.get()),
      cold(Contains(LevelManager::Instance()->levelInfoItem->Scene, "Vortask")) {
  for (const int row : {2, 1, 3, 0, 4}) {
    if (Cell(row, 0)) rows.push_back(row);
  }
  SeeFoes(*this);
  SeeAllies(*this);
  for (Lane& lane : lanes) Weigh(lane);
}

Ref<网格> Field::Cell(int row, int column) {
  // The grid takes the column first, the reverse of the order used here.
  return 网格管理器::Instance()->GetGridByVector(column, row);
}

int Field::CountOf(Role role) const {
  int count = 0;
  for (const Lane& lane : lanes) count += lane.CountOf(role);
  return count;
}

float Field::Harm(const Lore& strike, int row, float column) const {
  float harm = 0, toBoss = 0;
  for (const int other : rows) {
    if (std::abs(other - row) > strike.breadth) continue;
    for (const Foe& foe : lanes[other].foes) {
      const 魔物基类& akuma = *foe.akuma;
      if (std::abs(foe.column - column) > strike.length || foe.column > 9.5f) continue;
      if ((akuma.isFlying && !strike.hitsAir) || akuma.IsSubmerged() || akuma.isHiding) continue;
      const float power = strike.power * std::min(Aptness(strike.element, *akuma.akumaInfo), 1.f);
      if (akuma.IsBoss()) {
        // Assigned, not added, since the same boss turns up in several rows: a power of 1000 gives
        // 1500 once, not 4500 over three rows.
        toBoss = 1.5f * power;
      } else {
        // What is about to break through counts for more.
        const float shortfall = akuma.isFlying ? lanes[other].airShortfall : lanes[other].shortfall;
        // No more than the foe's health counts: a power of 1000 on a foe with 300 left gives 300,
        // or 900 if it is nearly through a row short of power.
        harm += std::min(foe.health, power) * (shortfall > 0 && foe.column < 4 ? 3 : 1);
      }
    }
  }
  return harm + toBoss;
}

bool Field::IsWarm(const 网格& cell) const {
  return !cold || std::ranges::any_of(fires, [&](Vec2 fire) {
    return Distance(fire, cell.position) < 角色基类::kNearby;
  });
}

}  // namespace tupsanor::bot
