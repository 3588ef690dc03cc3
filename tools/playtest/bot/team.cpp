/*
 * Fills the team screen by clicking it as a player would, starting from what the level and the bag
 * show. Each step reads the current choice from the UI, the bag or the player manager and clicks
 * only where something is to change. Cards are picked greedily, one at a time: an Outlook sums up
 * the level, Merit rates a card beside those already in the bar, and Whim shifts the ratings on
 * later attempts.
 */
#include "playtest/bot/team.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/team_panel.h"
#include "hud/ui_manager.h"
#include "platform/ui/button.h"
#include "playtest/bot/gestures.h"
#include "playtest/bot/lore.h"
#include "services/bag_manager.h"

namespace tupsanor::bot {
namespace {

// The best first.
const Names kWeapons{"Zinvallo", "Nelvorth", "Pelfrask", "Kelmorv", "Wibbold", "旅行剑"};
const Names kMeleeSets{"Brumvex", "Kivvard", "战狂", "教官"};
const Names kShooterSets{"Nimbrak", "战狂", "教官"};

// The order of the wishes decides, not that of the bag. An empty result means that none is owned,
// and callers test for it before they build a target from the name.
std::string FirstOwned(const Names& wishes, const Names& owned) {
  const auto found = std::ranges::find_first_of(wishes, owned);
  return found == wishes.end() ? "" : *found;
}

// What the level shows of itself before the fight.
struct Outlook {
  // Reads the level and the grid once, so both must be loaded by then. A monster name that
  // FindAkuma does not know is left out of the average and of the search for fliers.
  Outlook() {
    const LevelInfoItem& level = *LevelManager::Instance()->levelInfoItem;
    for (const std::string& name : Split(level.AkumaTypesStr, "|")) {
      if (const AkumaInfoItem* kind = FindAkuma(name)) kinds.push_back(kind);
    }
    cold = Contains(level.Scene, "Vortask");
    water = std::ranges::any_of(网格管理器::Instance()->GridList, [](Ref<网格> cell) {
      return cell->Column() < 7 && cell->IsWater();
    });
    fliers = std::ranges::any_of(kinds, [](const AkumaInfoItem* kind) { return Flies(*kind); });
  }

  // Each kind counts by its Weight: one of weight 3 that is immune and one of weight 1 at aptness
  // 1 give 0.25. Without any weight the answer is a neutral 1, which also avoids a division by
  // zero.
  float MeanAptness(Element element) const {
    float sum = 0, weights = 0;
    for (const AkumaInfoItem* kind : kinds) {
      sum += kind->Weight * Aptness(element, *kind);
      weights += kind->Weight;
    }
    return weights > 0 ? sum / weights : 1;
  }

  std::vector<const AkumaInfoItem*> kinds;
  bool cold = false, water = false, fliers = false;
};

// What the card would add to those in the bar; about 1 for a fair one.
float Merit(const CharInfoItem& card, const Outlook& outlook) {
  const Lore& lore = LoreOf(card);
  float peers = 0, twins = 0, antiAir = 0;
  for (const Ref<角色卡片>& chosen : UIManager::Instance()->CardBar->ChosenCards) {
    const Lore& other = LoreOf(*chosen->charInfoItem);
    peers += other.role == lore.role;
    twins += other.Fights() && other.element == lore.element;
    antiAir += other.role == Role::Shooter && other.hitsAir;
  }
  const float apt = outlook.MeanAptness(lore.element);
  switch (lore.role) {
    case Role::Producer:
      // The first producer outranks nearly everything: at a cost of 50 it scores 10, at 150 it
      // scores 9. With one in the bar the next falls to 0.8, and with two to 0.4.
      return peers == 0 ? 10 - std::abs(float(card.Tirrak) - 50) / 100 : 0.8f / peers;
    case Role::Heater:
      return outlook.cold ? 10 : 0;
    case Role::Boat:
      return outlook.water ? 2 : 0;
    case Role::Merchant:
      return 2;
    case Role::Mine:
      return 0.7f;
    case Role::Wall:
      return 0.5f;
    case Role::Blast:
      // The cap keeps one huge blast from crowding out the fighters: 7000 over three rows would be
      // 21000, but counts as 9000, which gives 1.5 before aptness and peers.
      return apt * std::min(lore.power * float(1 + lore.breadth), 9000.f) / 6000 /
             (1 + 0.5f * peers);
    case Role::Shooter:
    case Role::Melee:
    case Role::Mortar:
    case Role::Flame: {
      // Where fliers come, the first card that can hit them counts fourfold. With one such shooter
      // in the bar the factor is 1.75, and with two about 1.43.
      const float air = outlook.fliers && lore.hitsAir ? 1 + 3 / (1 + 3 * antiAir) : 1;
      const float yardstick = lore.role == Role::Melee     ? 0.75f
                              : lore.role == Role::Shooter ? 1.5f
                                                           : 0.8f;
      // Power is weighed against cost, and the 60 keeps very cheap cards from running away with
      // the score. A shooter of power 100 that costs 100 gets 1.5 * 100 / 110, about 1.36.
      return air * apt * yardstick * lore.power / (0.5f * float(card.Tirrak) + 60) /
             (1 + 0.5f * peers + 0.2f * twins);
    }
    default:
      return 0;
  }
}

// From 0.7 to 1.3, and 1 at the first attempt. The game's own generator is left alone.
float Whim(int id, int attempt) {
  // The remainder runs from 0 to 10 and depends only on the card and the attempt, so a run can be
  // repeated exactly. Id 2 gives 45 % 11 = 1, or 0.76, at attempt 1, and 80 % 11 = 3, or 0.88, at
  // attempt 2. The series for a card repeats after 11 attempts.
  return attempt == 0 ? 1 : 0.7f + 0.06f * float((id + 3) * (id + 7 * attempt) % 11);
}

void ChooseCards(Playthrough& play, int attempt) {
  const UIManager& ui = *UIManager::Instance();
  const Outlook outlook;
  for (int free = LevelManager::Instance()->cardBarNum - Count(ui.CardBar->ChosenCards); free > 0;
       --free) {
    Ref<角色卡片> best;
    float most = 0;
    // All cards are rated anew for every free place, because each click changes the bar that Merit
    // looks at.
    for (const Ref<角色卡片>& card : ui.TeamConfPanel->Group->GetAllInChildren<角色卡片>()) {
      const CharInfoItem& row = *card->charInfoItem;
      const float merit = card->CanChoose() ? Merit(row, outlook) * Whim(row.Id, attempt) : 0;
      if (merit <= most) continue;
      most = merit;
      best = card;
    }
    // With no card above 0 left, the remaining places stay empty.
    if (!best) return;
    Click(play, best->object());
  }
}

void ChooseArtifacts(Playthrough& play) {
  const UIManager& ui = *UIManager::Instance();
  const Ref<队伍配置面板> panel = ui.TeamConfPanel;
  // Walks a copy, so that the clicks below cannot disturb the list being walked.
  for (const Ref<角色卡片>& card : Snapshot(ui.CardBar->ChosenCards)) {
    const Lore& lore = LoreOf(*card->charInfoItem);
    const std::string set =
        FirstOwned(lore.HoldsTheLine() ? kMeleeSets : kShooterSets, Bag().currArtifact);
    const auto worn = Bag().lastArtifact.find(card->charInfoItem->Name);
    const bool wears = worn != Bag().lastArtifact.end() && worn->second == set;
    // A wall gets a set looked up above but is turned away here, since only fighters are worth the
    // clicks.
    if (!lore.Fights() || set.empty() || wears) continue;
    if (!panel->isArtifactState) Click(play, panel->ChooseArtifactButton->object());
    Click(play, card->object());
    Click(play, panel->ChooseArtifactPanel->group->Child(set));
    Click(play, panel->ChooseArtifactPanel->confirmButton->object());
  }
}

void ChooseArchon(Playthrough& play) {
  // Does nothing if no god card is owned or one is already in place; otherwise the first in the
  // bag is taken.
  if (Bag().currArchon.empty() || !PlayerManager::Instance()->archon.empty()) return;
  const Ref<队伍配置面板> panel = UIManager::Instance()->TeamConfPanel;
  Click(play, panel->archonButton);
  Click(play, panel->archonPanel->group->Child(Bag().currArchon.front()));
  Click(play, panel->archonPanel->confirmButton->object());
}

void EquipTraveller(Playthrough& play) {
  const PlayerManager& player = *PlayerManager::Instance();
  const std::string weapon = FirstOwned(kWeapons, Bag().currWeapon);
  const bool newWeapon = !weapon.empty() && weapon != player.TravllerWeapon;
  const bool newElement = Contains(Bag().currTravller, "风") && player.TravllerElement != "风";
  // Leaves before the panel is opened, so a traveller who is already equipped costs no clicks.
  if (!newWeapon && !newElement) return;
  Click(play, "队伍配置面板/TravellerButton");
  if (newElement) Click(play, "旅行者配置面板/风");
  if (newWeapon) {
    Click(play, "旅行者配置面板/WeaponButton");
    Click(play, "旅行者配置面板/Weapons/" + weapon);
    Click(play, "旅行者配置面板/Equip");
  }
  Click(play, "旅行者配置面板/Close");
}

}  // namespace

// The cards must come before the artifacts, which are handed out to the cards then in the bar.
void ChooseTeam(Playthrough& play, int attempt) {
  EquipTraveller(play);
  ChooseArchon(play);
  ChooseCards(play, attempt);
  ChooseArtifacts(play);
}

}  // namespace tupsanor::bot
