// Where the traveller should stand: at the foe that matters most, as long as he can afford to.
#include "characters/traveller/traveller.h"

#include "battle/player_manager.h"
#include "battle/wind_seed.h"
#include "monsters/monster.h"
#include "playtest/bot/tactics.h"
#include "services/bag_manager.h"

namespace tupsanor::bot {
namespace {

// The reserve is a share of his maximum health. kLoyalty is on the scale of need in
// ChooseTravellerCell, where it equals 2.4 columns of a foe's advance, and kChill is compared with
// ColdValue.
constexpr float kReserve = 0.35f;  // of his health, kept for when the stone is at stake
constexpr float kLoyalty = 120;    // to the row that he is in
constexpr float kChill = 75;

// What the foes that could reach that cell deal in a second.
float Peril(const Field& field, const 网格& cell) {
  float peril = 0;
  for (const Lane& lane : field.lanes) {
    for (const Foe& foe : lane.foes) {
      const float ahead = foe.column - float(cell.Column());
      const bool close = ahead > -1 && ahead < 1.8f;
      if (foe.akuma->IsBoss()) {
        peril += ahead < 3 ? 150 : 0;
      } else if (foe.row == cell.Row()) {
        peril += foe.akuma->actualATK * (close ? 1 : ahead > 0 ? 0.1f : 0);
      } else if (close && std::abs(foe.row - cell.Row()) == 1) {
        peril += 0.2f * foe.akuma->actualATK;
      }
    }
  }
  return peril;
}

// Such a cell must stay free of the traveller: ChooseShot passes over units that share theirs with
// him.
bool HoldsAimedUnit(const Lane& lane, int column) {
  return std::ranges::any_of(lane.allies, [column](const Ally& ally) {
    return ally.column == column &&
           (ally.lore->role == Role::Mortar || ally.lore->role == Role::Flame);
  });
}

// Looks for the least risk in the first six columns. Peril counts for 30% behind the lane's front,
// and a cell that is not warm costs 300, which outweighs most else.
Ref<网格> Shelter(const Field& field) {
  Ref<网格> safest;
  float least = kForever;
  for (const Ref<网格>& cell : 网格管理器::Instance()->GridList) {
    if (cell->Type == GridType::Air || cell->Column() > 5) continue;
    const Lane& lane = field.lanes[cell->Row()];
    const bool exposed = cell->Column() >= lane.front;
    const float risk = Peril(field, *cell) * (exposed ? 1 : 0.3f) +
                       (field.IsWarm(*cell) ? 0 : 300) + (cell->IsOpenWater() ? 10 : 0) +
                       3 * float(cell->Column()) +
                       (HoldsAimedUnit(lane, cell->Column()) ? 100 : 0) -
                       (cell == field.traveller->currGrid ? 20 : 0);
    if (risk >= least) continue;
    least = risk;
    safest = cell;
  }
  return safest;
}

Ref<网格> NearestSeed(const 旅行者& traveller) {
  Ref<Object> nearest;
  const auto distance = [&](Ref<Object> seed) {
    return Distance(seed->Position(), traveller.Position());
  };
  for (const Ref<Object>& root : Object::Roots()) {
    // Seeds under the traveller's own object are passed over.
    if (!root->Active() || root.get() == traveller.object().get()) continue;
    for (const Ref<风种子>& seed : root->GetAllInChildren<风种子>()) {
      if (!nearest || distance(seed->object()) < distance(nearest)) nearest = seed->object();
    }
  }
  return nearest ? 网格管理器::Instance()->GetGridByWorldPos(nearest->Position()) : nullptr;
}

// The cell from which he reaches the foe, and keeps his place while he does.
Ref<网格> CellAgainst(const Field& field, const Foe& foe) {
  const 网格& own = *field.traveller->currGrid;
  const float ahead = foe.column - float(own.Column());
  // He stays while the foe is up to 1.25 cells ahead, a little more than the distance of 0.2 to
  // 1.2 at which a new cell is picked, so small steps of the foe do not send him back and forth.
  if (own.Row() == foe.row && ahead > 0 && ahead < 1.25f) return field.traveller->currGrid;
  // A foe at 4.1 is met from column 3, one at 4.3 from column 4. The loop below then backs away
  // from air cells, and ends at column 0 at the latest.
  int column = std::clamp(int(std::floor(foe.column - 0.2f)), 0, 网格管理器::kColumns - 1);
  while (column > 0 && Field::Cell(foe.row, column)->Type == GridType::Air) --column;
  return Field::Cell(foe.row, column);
}

}  // namespace

Ref<网格> ChooseTravellerCell(const Field& field, bool gathering) {
  const 旅行者& traveller = *field.traveller;
  const bool unhurt = PlayerManager::Instance()->InMode("御风而行");
  if (unhurt && !traveller.isFlying) {
    // While he cannot be hurt, the nearest seed comes before cold and foes alike. With no seed to
    // be found, the usual choice follows.
    if (const Ref<网格> seed = NearestSeed(traveller)) return seed;
  }
  const bool chills = field.cold && !Contains(Bag().currGoods, "放热瓶");
  // He seeks shelter above 75, but once on a warm cell he stays until the cold is down to 20. With
  // a single limit he would leave as soon as he dipped below it.
  const bool thawing = field.IsWarm(*traveller.currGrid) && traveller.ColdValue() > 20;
  if (chills && (traveller.ColdValue() > kChill || thawing)) return Shelter(field);

  Ref<网格> best;
  float most = -kForever;
  for (const int row : field.rows) {
    const Lane& lane = field.lanes[row];
    const auto foe = std::ranges::find_if(lane.foes, [&](const Foe& candidate) {
      const 魔物基类& akuma = *candidate.akuma;
      return (traveller.isFlying || !akuma.isFlying) && !akuma.IsSubmerged() && !akuma.isHiding &&
             candidate.column > -0.2f && candidate.column < 10;
    });
    if (foe == lane.foes.end()) continue;
    const Ref<网格> cell = CellAgainst(field, *foe);
    if (HoldsAimedUnit(lane, cell->Column())) continue;

    const float shortfall = foe->akuma->isFlying ? lane.airShortfall : lane.shortfall;
    const bool atStake = shortfall > 0 && foe->column < 3;
    // Where he is not needed he only hurries the next wave on, unless his skill is to gather the
    // energy for a burst.
    const float reserve = atStake ? 0.12f : shortfall > 0 || gathering ? kReserve : 0.8f;
    // Moving needs more health in hand than staying. With 600 of 1000 health, no shields, a peril
    // of 100 and a reserve of 35%, staying leaves 400 and is allowed, while moving leaves 100 and
    // is refused.
    const float margin = cell == traveller.currGrid ? 2 : 5;  // seconds of blows
    const float left = traveller.Hp() + traveller.shields.Total() - margin * Peril(field, *cell);
    if (!unhurt && left < reserve * traveller.actMaxHp + (foe->akuma->IsBoss() ? 1000 : 0))
      continue;

    // A row at stake with a shortfall of 200 and its foe at column 2 scores 200 - 100 + 300 = 400.
    // It beats his own row with a shortfall of 500 and a foe at column 6, which gets 500 - 300 +
    // 120 = 320.
    const float need = std::min(shortfall, 500.f) - 50 * foe->column + (atStake ? 300 : 0) +
                       (row == traveller.Row() ? kLoyalty : 0);
    if (need <= most) continue;
    most = need;
    best = cell;
  }
  // With no foe that he can reach or afford to meet, he goes where the risk is least.
  return best ? best : Shelter(field);
}

}  // namespace tupsanor::bot
