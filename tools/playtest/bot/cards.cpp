// Which card to play, and where. Every card that has cooled down names its best cell and what that
// would be worth; the bot saves up for the worthiest, unless a row cannot wait.
#include <ranges>

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/traveller/traveller.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/conveyor_belt.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "platform/ui/rect.h"
#include "playtest/bot/tactics.h"
#include "services/tables.h"

namespace tupsanor::bot {
namespace {

// The scale of worth: building up in peace is about 1.
constexpr float kEconomy = 2.5f;
// Choose treats a worth above kEconomy + 0.2 = 2.7 as urgent. Fighters in a row without need are
// capped at 2.1, so they cannot be mistaken for a rescue.
constexpr float kUrgent = 3;

constexpr int kProducersWanted = 10;
constexpr int kFrontColumn = 6;
constexpr int kCrowdedBelt = 5;
constexpr float kTravellerPower = 300;
constexpr float kBrokeBelow = 400;

// The thinking behind one card decision. Hand, purse and mode are read once, at construction, and
// the field is held by reference, so a planner must not outlive that field or the frame it was
// made in.
class Planner {
 public:
  explicit Planner(const Field& field);
  std::optional<Placing> Choose() const;

 private:
  Ref<角色卡片> InHand(Role role) const;
  bool Fits(const 角色卡片& card, const 网格& cell) const;
  Placing BestCell(Ref<角色卡片> card) const;
  Placing Groundwork(const Placing& placing) const;
  std::optional<Placing> MakeRoom() const;
  std::optional<Placing> TradeIdleWall() const;

  float Worth(const 角色卡片& card, const Lore& lore, const 网格& cell) const;
  float AsProducer(const 角色卡片& card, const 网格& cell) const;
  float AsFighter(const 角色卡片& card, const Lore& lore, const 网格& cell) const;
  float Stance(const Lore& lore, const 网格& cell) const;
  float AsBlast(const 角色卡片& card, const Lore& lore, const 网格& cell) const;
  float AsMine(const 网格& cell) const;
  float AsRescue(const 网格& cell) const;
  float AsHeater(const 网格& cell) const;
  float AsBoat(const 网格& cell) const;
  float Footing(const Lore& lore, const 网格& cell) const;
  float Shortfall(int row) const;

  const Field& field_;
  const std::vector<Ref<角色卡片>> hand_ = Hand();
  const bool belt_ = PlayerManager::Instance()->InMode("传送带");
  // Built from hand_ and belt_, which must stay declared above it, since members are initialised
  // in the order of declaration.
  const bool crowded_ = belt_ && Count(hand_) >= kCrowdedBelt;
  const float purse_ = float(PlayerManager::Instance()->TirrakNum());
  const int producers_;
  bool fliersDue_ = false;
};

Planner::Planner(const Field& field) : field_(field), producers_(field.CountOf(Role::Producer)) {
  for (const std::string& kind :
       Split(LevelManager::Instance()->levelInfoItem->AkumaTypesStr, "|")) {
    if (const AkumaInfoItem* row = FindAkuma(kind)) fliersDue_ |= Flies(*row);
  }
}

Ref<角色卡片> Planner::InHand(Role role) const {
  for (const Ref<角色卡片>& card : hand_) {
    if (LoreOf(*card->charInfoItem).role == role) return card;
  }
  return nullptr;
}

bool Planner::Fits(const 角色卡片& card, const 网格& cell) const {
  if (!cell.canPlace || cell.Type == GridType::Air) return false;
  // Units on the cell are not looked at here, so a boat may still slide under one that already
  // stands in the water; AsBoat counts on that.
  if (card.cardGridTpye == CardGridTpye::OnlyWater) {
    return cell.IsWater() && !cell.haveOstrubel && cell.currBarrier.empty();
  }
  if (card.cardGridTpye == CardGridTpye::OnlyLand && cell.IsWater()) return false;
  if (card.canStack) return true;
  const auto& units = cell.currCharacter;
  return cell.currBarrier.empty() &&
         (units.empty() || (units.size() == 1 && units[0]->IsPlatform()));
}

// The traveller makes up for some of it in the row where he stands.
float Planner::Shortfall(int row) const {
  const 旅行者* traveller = field_.traveller;
  // He counts while above 40% health, with fewer than 8 producers and no belt. A shortfall of 250
  // then becomes -50, and the row is no longer treated as urgent.
  const bool helps = traveller->Row() == row && traveller->Hp() > 0.4f * traveller->actMaxHp;
  return field_.lanes[row].shortfall - (helps && producers_ < 8 && !belt_ ? kTravellerPower : 0);
}

float Planner::AsProducer(const 角色卡片& card, const 网格& cell) const {
  const Ref<LevelManager> level = LevelManager::Instance();
  const int wavesLeft = level->levelInfoItem->WaveNum - level->currWave;
  // Two for each row in use and one more, up to the cap: one row wants 3, three want 7, and five
  // want 10 rather than 11. With fewer than 3 waves to come, four producers are enough.
  const int wanted = std::min(kProducersWanted, 2 * Count(field_.rows) + 1);
  if (producers_ >= wanted || (wavesLeft < 3 && producers_ > 3)) return 0;
  const Lane& lane = field_.lanes[cell.Row()];
  if (cell.Column() > 3 || lane.Lead() < float(cell.Column()) + 2) return 0;
  const float yield = LoreOf(*card.charInfoItem).power;
  // Cheap ones while the purse is thin, then those that make the most of a cell.
  const float bargain = purse_ < float(card.actTirrak) && producers_ < 5 ? -yield : yield;
  return (kEconomy + 0.001f * bargain) * (1 - 0.03f * float(cell.Column())) -
         (lane.shortfall > 0 ? 0.05f : 0);
}

// How well the cell suits that kind of fighter, up to 1.
float Planner::Stance(const Lore& lore, const 网格& cell) const {
  const Lane& lane = field_.lanes[cell.Row()];
  const float column = float(cell.Column());
  // Fighters that reach fliers keep clear of the nearest foe of either kind, the others of the
  // nearest on the ground. A holder of the line may stand 0.1 of a cell past that foe; the rest
  // need 0.4 of a cell between.
  const float lead = lore.hitsAir && !lane.foes.empty() ? lane.foes[0].column : lane.Lead();
  if (column > lead - (lore.HoldsTheLine() ? -0.1f : 0.4f)) return 0;
  if (lore.HoldsTheLine()) {
    // A second line stands ahead of the first, or else behind it in reserve.
    const float post = lane.front < 0 ? kFrontColumn : float(lane.front + 1);
    // The lowest of the three is where it should stand. With no front yet and a ground foe at 4.5
    // that is 4.5, and column 4 scores 1 - 0.06 * 0.5 = 0.97.
    const float stance = 1 - 0.06f * std::abs(column - std::min({post, lead, 7.f}));
    return cell.Column() < lane.front ? 0.5f * stance : stance;
  }
  // Short reach belongs around column 4, long reach at the back, two columns up while a producer
  // card in hand may want the space. Falling behind the post costs more than standing ahead of it:
  // with post 2, column 0 gives 0.7 and column 4 gives 0.94.
  const float post = lore.length < 10 ? 4 : InHand(Role::Producer) ? 2 : 0;
  const float stance = 1 - (column < post ? 0.15f : 0.03f) * std::abs(column - post);
  return column >= kFrontColumn || (lane.front >= 0 && cell.Column() > lane.front) ? 0.5f * stance
                                                                                   : stance;
}

float Planner::AsFighter(const 角色卡片& card, const Lore& lore, const 网格& cell) const {
  const Lane& lane = field_.lanes[cell.Row()];
  float power = lore.role == Role::Wall ? 0.6f * lane.power : lore.power;
  if (!lane.foes.empty()) {
    float apt = 0;
    for (const Foe& foe : lane.foes) apt += Aptness(lore.element, *foe.akuma->akumaInfo);
    power *= 0.1f + 0.9f * apt / float(lane.foes.size());
  }
  if (lore.HoldsTheLine()) power *= lane.front < 0 ? 1 : 0.4f;
  const auto sameElement = [&](const Ally& ally) {
    return ally.lore->Fights() && ally.lore->element == lore.element;
  };
  if (std::ranges::any_of(lane.allies, sameElement)) power *= 0.8f;  // a mixture reacts

  // A full purse buys the strongest, and a thin one the most for the money.
  const float price = belt_ || purse_ > kBrokeBelow ? 200 : 0.6f * float(card.actTirrak) + 80;
  // At the fixed price of 200 power alone decides. On a thin purse a card that costs 100 is
  // divided by 140 and one that costs 300 by 260, so the cheaper one needs less power to win.
  const float value = std::min(power / price, 2.f);
  const bool antiAir = lore.hitsAir && lane.airShortfall > 0;
  // A fighter that can reach fliers sees their gap as 100 larger than it is. PowerWanted is 0
  // without foes, so a gap above 0 means that foes[0] exists.
  const float gap = std::max(Shortfall(cell.Row()), antiAir ? lane.airShortfall + 100 : 0);
  if (gap > 0) {
    const float nearness = 10 - std::min(lane.foes[0].column, 10.f);
    // With value 1, the first foe at column 4 and a gap of 300 this is 3 + 1 + 0.9 + 0.75 = 5.65,
    // times the stance.
    return Stance(lore, cell) * (kUrgent + value + 0.15f * nearness + std::min(gap, 600.f) / 400);
  }
  if (lore.role == Role::Wall && lane.power == 0) return belt_ ? 0.01f * Stance(lore, cell) : 0;
  const float watch = fliersDue_ && lore.hitsAir && lane.airPower == 0 ? 1.6f : 1;
  // Power to spare makes another fighter less pressing: a surplus of 300 halves the worth.
  const float weakness = 300 / (300 + std::max(-lane.shortfall, 0.f));
  return std::min(Stance(lore, cell) * watch * weakness * (0.4f + 0.6f * value), kEconomy - 0.4f);
}

float Planner::AsBlast(const 角色卡片& card, const Lore& lore, const 网格& cell) const {
  // The foes walk on a little before it goes off.
  const float harm = field_.Harm(lore, cell.Row(), float(cell.Column()) + 0.4f);
  // Without plenty, a card of power 1000 and cost 100 must promise a harm of 2400; with plenty,
  // 400 will do. Just reaching the mark gives kUrgent + 1.
  const bool spare = belt_ ? crowded_ : purse_ > 2 * kBrokeBelow;
  const float enough = spare ? 0.4f * lore.power : 1.2f * lore.power + 12 * float(card.actTirrak);
  return harm >= enough ? kUrgent + harm / enough : 0;
}

float Planner::AsMine(const 网格& cell) const {
  constexpr float kArmingCells = 3.2f;
  const Lane& lane = field_.lanes[cell.Row()];
  const float gap = lane.Lead() - float(cell.Column());
  if (gap < kArmingCells || lane.CountOf(Role::Mine) > 0 || cell.Column() <= lane.front) return 0;
  // In need the mine goes as close before the foe as its arming allows, a gap of 4 giving 5.6. In
  // peace it goes as far forward as it can.
  if (Shortfall(cell.Row()) > 0) return kUrgent + 3 - 0.1f * gap;
  return belt_ || purse_ > kBrokeBelow ? 0.5f + 0.01f * float(cell.Column()) : 0;
}

float Planner::AsRescue(const 网格& cell) const {
  for (const Ally& ally : field_.lanes[cell.Row()].allies) {
    // The first fighter found on the cell settles the answer. With 60% of its health gone it gives
    // 3.6, but off the belt that is kept for units that hold the line.
    if (ally.column != cell.Column() || !ally.lore->Fights()) continue;
    const float lost = 1 - ally.unit->Hp() / ally.unit->actMaxHp;
    if (lost > 0.5f && (belt_ || ally.lore->HoldsTheLine())) return kUrgent + lost;
    return belt_ && (lost > 0 || crowded_) ? 0.1f + lost + 0.01f * float(ally.column) : 0;
  }
  return 0;
}

// For the units that it would save, and for the cells that it would make fit to stand on.
float Planner::AsHeater(const 网格& cell) const {
  if (!field_.cold || field_.lanes[cell.Row()].Lead() < float(cell.Column()) + 1) return 0;
  float saved = 0, opened = 0;
  for (int row = cell.Row() - 1; row <= cell.Row() + 1; ++row) {
    for (int column = cell.Column() - 1; column <= cell.Column() + 1; ++column) {
      const Ref<网格> near = Field::Cell(row, column);
      // The null test has to come before lanes[row]: at the edge of the field the neighbouring row
      // may be -1, for which there is no lane.
      if (!near || field_.IsWarm(*near)) continue;
      opened += column <= kFrontColumn ? 1 - 0.05f * float(column) : 0.1f;
      const auto chilled = [&](const Ally& ally) {
        return ally.column == column && ally.unit->HaveElementLogoColumn;
      };
      saved += float(std::ranges::count_if(field_.lanes[row].allies, chilled));
    }
  }
  if (saved > 0) return kUrgent + 2 + saved + 0.3f * opened;
  if (field_.fires.empty()) return kUrgent + 0.1f * opened;  // for the traveller
  // Newly warming columns 2 and 3 in three rows opens 3 * 0.9 + 3 * 0.85 = 5.25, worth 0.79. An
  // opening of 2 or less does not earn a heater unless the belt is crowded.
  return opened > (crowded_ ? 0 : 2) ? 0.15f * opened
         : crowded_                  ? 0.001f * float(cell.Column())
                                     : 0;
}

// Boats are mostly laid as groundwork for another card.
float Planner::AsBoat(const 网格& cell) const {
  if (!belt_) return 0;
  if (!cell.currCharacter.empty()) return kUrgent;
  return crowded_ ? 0.01f - 0.001f * std::abs(float(cell.Column()) - 5) : 0;
}

// Water and cold make a cell a poorer place.
float Planner::Footing(const Lore& lore, const 网格& cell) const {
  const bool passing = lore.role == Role::Blast || lore.role == Role::Merchant;
  const bool afloat = !cell.IsOpenWater() || cell.haveOstrubel;
  const Ref<角色卡片> boat = afloat ? nullptr : InHand(Role::Boat);
  // Deep water needs a boat first, so no other card scores there while the boat is missing or
  // cooling.
  if (!afloat && cell.Type == GridType::DeepWater && (!boat || !boat->CDOK())) return 0;
  if (passing || lore.role == Role::Mine || lore.role == Role::Rescue) return 1;
  const float water = afloat ? 1 : boat ? 0.85f : 0.7f;
  if (lore.role == Role::Heater || field_.IsWarm(cell)) return water;
  // A cold cell keeps 0.8 if a heater is in hand. Without one it keeps 0.3, or nothing while the
  // belt still has room to wait for one.
  return water * (InHand(Role::Heater) ? 0.8f : belt_ && !crowded_ ? 0 : 0.3f);
}

float Planner::Worth(const 角色卡片& card, const Lore& lore, const 网格& cell) const {
  switch (lore.role) {
    case Role::None:
      return 0;
    case Role::Producer:
      return AsProducer(card, cell);
    case Role::Merchant:
      return cell.Column() == 0 ? 2 * kUrgent : 0;
    case Role::Blast:
      return AsBlast(card, lore, cell);
    case Role::Mine:
      return AsMine(cell);
    case Role::Rescue:
      return AsRescue(cell);
    case Role::Heater:
      return AsHeater(cell);
    case Role::Boat:
      return AsBoat(cell);
    default:
      return AsFighter(card, lore, cell);
  }
}

Placing Planner::BestCell(Ref<角色卡片> card) const {
  const Lore& lore = LoreOf(*card->charInfoItem);
  Placing best{card};
  for (const int row : field_.rows) {
    for (int column = 0; column < 网格管理器::kColumns; ++column) {
      const Ref<网格> cell = Field::Cell(row, column);
      if (!Fits(*card, *cell)) continue;
      float worth = Worth(*card, lore, *cell);
      // Footing is never above 1, so a cell that already loses needs no look at it. Boats are
      // spared, since it would mark them down for the very water that they are meant for.
      if (worth > best.worth && lore.role != Role::Boat) worth *= Footing(lore, *cell);
      if (worth > best.worth) best = {card, cell, worth};
    }
  }
  return best;
}

// The boat that should go first, or else the placing itself.
Placing Planner::Groundwork(const Placing& placing) const {
  const 网格& cell = *placing.cell;
  const Ref<角色卡片> boat = InHand(Role::Boat);
  const bool shallow = cell.Type == GridType::Water;
  if (!boat || !cell.IsOpenWater() || !Fits(*boat, cell) ||
      (shallow && placing.card->isSingleUse)) {
    return placing;
  }
  // In shallow water the card goes straight in unless the boat is ready and the purse covers both.
  // In deep water the boat comes first even if the bot must save up for it, and it takes over the
  // card's worth in the queue.
  const bool both = belt_ || purse_ >= float(boat->actTirrak + placing.card->actTirrak);
  if (shallow && !(boat->CDOK() && both)) return placing;
  return {boat, placing.cell, placing.worth};
}

// Under this modifier a retreat is refunded, and each new arrival strikes at once.
std::optional<Placing> Planner::MakeRoom() const {
  const Ref<角色卡片> card = InHand(Role::Flame);
  if (!Buff管理器::Has("阵地转移") || !card || card->State() != CardState::NoTirrak) {
    return TradeIdleWall();
  }
  // The unit to go comes from the row with the most power to spare. Here worth holds that row's
  // shortfall, not a worth, and the null card tells PlayCard to make a retreat.
  std::optional<Placing> idlest;
  for (const Lane& lane : field_.lanes) {
    for (const Ally& ally : lane.allies) {
      if (idlest && lane.shortfall >= idlest->worth) continue;
      idlest = {nullptr, ally.unit->currGrid, lane.shortfall};
    }
  }
  return idlest;
}

// The last foes of a row may stop short of its walls and heal one another for ever; a wall there
// guards nothing, so it makes way for a fighter once the row has no room left.
std::optional<Placing> Planner::TradeIdleWall() const {
  const Ref<LevelManager> level = LevelManager::Instance();
  if (belt_ || level->currWave < level->levelInfoItem->WaveNum) return {};
  const auto ready = [](const Ref<角色卡片>& card) {
    const Lore& lore = LoreOf(*card->charInfoItem);
    return card->State() == CardState::CanPlace && lore.Fights() && lore.role != Role::Wall &&
           !card->isSingleUse;
  };
  // With no fighter ready to take its place, giving up a wall would gain nothing.
  const auto fighter = std::ranges::find_if(hand_, ready);
  if (fighter == hand_.end()) return {};
  const auto standing = [](const Foe& foe) { return foe.akuma->currState == AkumaState::Aim; };
  for (const int row : field_.rows) {
    const Lane& lane = field_.lanes[row];
    if (lane.foes.empty() || !std::ranges::all_of(lane.foes, standing)) continue;
    const auto fits = [&](int column) {
      const Ref<网格> cell = Field::Cell(row, column);
      return cell && Fits(**fighter, *cell);
    };
    if (std::ranges::any_of(std::views::iota(0, 网格管理器::kColumns), fits)) continue;
    const Ally* rearmost = nullptr;
    for (const Ally& ally : lane.allies) {
      if (ally.lore->role != Role::Wall) continue;
      if (!rearmost || ally.column < rearmost->column) rearmost = &ally;
    }
    if (rearmost) return Placing{nullptr, rearmost->unit->currGrid, 0};
  }
  return {};
}

std::optional<Placing> Planner::Choose() const {
  std::vector<Placing> wishes;
  for (const Ref<角色卡片>& card : hand_) {
    if (!card->CDOK()) continue;
    if (const Placing best = BestCell(card); best.cell) wishes.push_back(Groundwork(best));
  }
  std::ranges::stable_sort(wishes, std::greater{}, &Placing::worth);
  for (const Placing& wish : wishes) {
    const bool urgent = wish.worth > kEconomy + 0.2f;
    if (wish.card->State() == CardState::CanPlace) {
      // Without an income there would be nothing to save up from.
      const bool income = wish.card->isEconomic && producers_ < 6;
      // While the best wish cannot be paid for, lesser ones are held back to save for it: with a
      // producer at 2.5 out of reach, a fighter at 1.2 stays in hand, but one at 4 is played at
      // once. Comparing addresses works because wish is a reference into the vector.
      if (&wish == &wishes.front() || urgent || income) return wish;
    }
  }
  return MakeRoom();
}

}  // namespace

std::vector<Ref<角色卡片>> Hand() {
  const UIManager& ui = *UIManager::Instance();
  if (!PlayerManager::Instance()->InMode("传送带")) return ui.CardBar->ChosenCards;
  std::vector<Ref<角色卡片>> cards;
  const 传送带& belt = *ui.ConveyerBelt;
  for (const Ref<Object>& slot : belt.CurrCards) {
    const float right = slot->LocalPosition().x + Rect::Of(*slot)->Width() / 4;
    if (right < belt.contentRectTransform->Width())
      cards.push_back(slot->GetInChildren<角色卡片>());
  }
  return cards;
}

std::optional<Placing> ChooseCard(const Field& field) {
  const auto playable = [](Ref<角色卡片> card) { return card->CDOK(); };
  // With no card cooled down the search is skipped, and so no retreat is offered either.
  return std::ranges::any_of(Hand(), playable) ? Planner(field).Choose() : std::nullopt;
}

}  // namespace tupsanor::bot
