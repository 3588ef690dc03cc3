// The bot's loop through a level: a glance, at most one move, and a pause as long as a hand needs.
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/traveller/traveller.h"
#include "hud/burst_icon.h"
#include "hud/character_card.h"
#include "hud/retreat_button.h"
#include "hud/selection.h"
#include "hud/team_panel.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/gestures.h"
#include "playtest/bot/tactics.h"
#include "playtest/bot/team.h"
#include "playtest/playthrough.h"
#include "playtest/script.h"
#include "services/tables.h"
#include "story/dialogue_manager.h"

namespace tupsanor::bot {
namespace {

constexpr int kLongestLevelFrames = 30 * 60 * 60;

LevelState State() { return LevelManager::Instance()->CurrLVState(); }

// A tower room ends on its clock, perhaps between the two halves of a move; a click meant for a
// cell would then land on the buttons of the victory panel and take the game on to the next room.
void ClickField(Playthrough& play, Vec2 point) {
  if (State() == LevelState::Prepare || State() == LevelState::Fight) ClickWorld(play, point);
}

// True while a card, the burst, a retreat or a unit is selected. A move left half done like this
// would take the next click on the field for its own, so the loop cancels it before starting
// another.
bool HandIsBusy() {
  const UIManager& ui = *UIManager::Instance();
  return ui.currCard || ui.ElementalBurstIcon->IsUsing() || ui.TuvrikRetreat->IsUsing() ||
         CharaSelectionManager::CurrentSelected();
}

bool PlayCard(Playthrough& play, const Field& field) {
  const std::optional<Placing> placing = ChooseCard(field);
  if (!placing) return false;
  const Ref<角色卡片> card = placing->card;
  // A placing without a card is a retreat from that cell, chosen with Tab. Otherwise the card's
  // number is its key, the tenth being 0, and a card without a number has to be clicked. If that
  // click fails, the field is left alone.
  if (!card) {
    Tap(play, Key::Tab);
  } else if (card->orderNum > 0) {
    Tap(play, DigitKey(card->orderNum % 10));
  } else if (!TryClick(play, card->object())) {
    return false;
  }
  ClickField(play, placing->cell->position);
  return true;
}

bool Burst(Playthrough& play, const Field& field) {
  if (!UIManager::Instance()->ElementalBurstIcon->object()->Active()) return false;
  const Ref<网格> cell = ChooseBurst(field);
  if (!cell) return false;
  Tap(play, Key::Q);
  ClickField(play, cell->position);
  return true;
}

bool Shoot(Playthrough& play, const Field& field) {
  const std::optional<Shot> shot = ChooseShot(field);
  if (!shot) return false;
  ClickField(play, shot->from->position);
  if (shot->at) ClickField(play, shot->at->position);
  return true;
}

bool CallGod(Playthrough& play, const Field& field) {
  constexpr Lore kGale{Role::Blast, 1200, Element::风, true, 10, 4};
  // The mark is 7200: six foes with at least 1200 health each and no resistance, or two of them if
  // they are about to break through, since Harm counts those three times. The scene is searched
  // only once that is met.
  if (field.Harm(kGale, 2, 5) < 6 * kGale.power) return false;
  const Ref<Object> god = Object::Find("Ylmergo");
  const Ref<Object> icon = god ? god->Descendant("icon") : nullptr;
  if (!icon || !icon->Active()) return false;
  ClickField(play, icon->Position());
  return true;
}

bool Walk(Playthrough& play, const Field& field, bool gathering) {
  if (field.traveller->isMoving || field.traveller->IsHeld()) return false;
  const Ref<网格> cell = ChooseTravellerCell(field, gathering);
  // Standing on the chosen cell already is no move, so the glance is left free for another.
  if (!cell || cell == field.traveller->currGrid) return false;
  Tap(play, Key::LeftAlt);
  ClickField(play, cell->position);
  return true;
}

// Whether a dialogue of the level, before or as its fight begins, shows the way to a burst.
bool TeachesBurst() {
  const Ref<DialogueManager> story = DialogueManager::Instance();
  if (!story) return false;
  const std::string& level = LevelManager::Instance()->currLevelName;
  // The two states are looked up separately; a level without a tip for a state, or whose dialogue
  // is not in the table, simply teaches nothing there.
  return std::ranges::any_of(std::array{LevelState::Before, LevelState::Fight}, [&](auto state) {
    const auto tip = story->levelTips.find({level, state});
    const DialogueInfoItem* dialogue =
        tip == story->levelTips.end() ? nullptr : FindDialogue(tip->second.diaId);
    return dialogue && std::ranges::any_of(dialogue->DialogueLineList, [](const auto& line) {
             return Contains(line.line, "元素爆发图标");
           });
  });
}

// Where the level teaches the burst, the bot does as the lesson says and gathers energy with the
// traveller's skill; a newcomer's slower hand bursts nowhere else.
void Fight(Playthrough& play, const Manner& manner, bool taught, Outcome& tally) {
  if (HandIsBusy()) RightClick(play);
  // Asked again because the fight may have ended during the cancelling click. The field is built
  // after that, as its plain pointers do not outlast the frame.
  if (State() != LevelState::Fight) return;
  const Field field;
  const PlayerManager& player = *PlayerManager::Instance();
  const float energy = player.ChargingValue();
  // Only rises are added: going from 30 to 45 adds 15, and a drop adds nothing.
  tally.energy += std::max(energy - tally.held, 0.f);
  tally.held = energy;
  // The first move that succeeds ends the glance, so the order here is the order of preference,
  // and cards come last.
  if (Walk(play, field, taught) || Shoot(play, field) || CallGod(play, field)) return;
  const bool bursts = taught || manner.glanceFrames <= kGlanceFrames;
  if (bursts && Burst(play, field)) {
    // Read again after the burst. If the old charge of 100 stayed on record, a later rise from 0
    // to 10 would look like a drop and be lost from the tally. A burst is counted only if the
    // charge really fell.
    tally.held = player.ChargingValue();
    tally.bursts += tally.held < energy;
    return;
  }
  PlayCard(play, field);
}

// Some levels wait for the player to build first.
void Prepare(Playthrough& play, Manner manner) {
  const Ref<Object> start = UIManager::Instance()->StartButton;
  if (!start->Active()) return;
  if (HandIsBusy()) RightClick(play);
  // Building goes on, one card a glance, until PlayCard finds nothing more to do; then the start
  // button is pressed. An idle player presses it straight away.
  if (manner.idle || !PlayCard(play, Field())) TryClick(play, start);
}

void ConfirmTeam(Playthrough& play, Manner manner) {
  const Ref<队伍配置面板> panel = UIManager::Instance()->TeamConfPanel;
  // Waits for a later glance while the panel is still sliding, when its buttons are on the move.
  if (panel->isMoving) return;
  if (!manner.idle) ChooseTeam(play, manner.attempt);
  Click(play, panel->object()->Descendant("Start"));
}

std::string Survivors() {
  Names survivors;
  for (const Ref<魔物基类>& akuma : 魔物管理器::Instance()->akumas) {
    survivors.push_back(fmt::format("{} ({}, x {:.1f})", akuma->ObjectName(),
                                    ToString(akuma->CurrState()), akuma->Position().x));
  }
  return Join(survivors, ", ");
}

void Report(const Outcome& outcome) {
  const LevelManager& level = *LevelManager::Instance();
  fmt::print("{}: {} after {:.0f} s, wave {}/{}, stone {}/{}, energy {:.0f}, bursts {}{}\n",
             level.currLevelName, ToString(State()), outcome.seconds, level.currWave,
             level.levelInfoItem->WaveNum, level.Completeness(), level.maxCompleteness,
             outcome.energy, outcome.bursts,
             level.InTower() ? fmt::format(", score {}", level.Score()) : "");
}

}  // namespace

// Runs one level from whatever state it is in until victory or defeat, taking one glance per turn
// of the loop. A level that outlasts the frame limit is reported and then thrown as Stalled, so no
// Outcome comes back from it.
Outcome PlayLevel(Playthrough& play, Manner manner) {
  const std::int64_t deadline = play.FrameCount() + kLongestLevelFrames;
  float fightBegan = Time::Now();
  bool shopped = false;
  Outcome outcome;
  std::optional<bool> taught;
  while (State() != LevelState::Victory && State() != LevelState::Defeat) {
    if (play.FrameCount() > deadline) {
      outcome.seconds = Time::Now() - fightBegan;
      Report(outcome);
      throw Stalled("the level does not end; on the field are " + Survivors());
    }
    // Pushed forward until the fight starts, so that the seconds leave out team choice and
    // preparation.
    if (State() != LevelState::Fight) fightBegan = Time::Now();
    if (!SceneIsChanging() && !AnswerPrompt(play)) {
      // The state is read anew for each step, because the one before may have changed it.
      if (State() == LevelState::TeamConf) ConfirmTeam(play, manner);
      if (State() == LevelState::Prepare) Prepare(play, manner);
      // The exchange stands last in the condition, so the visit is marked as done only when it
      // really takes place, in the first glance of the fight that no prompt or scene change takes
      // up.
      if (State() == LevelState::Fight && manner.shop && !std::exchange(shopped, true)) {
        manner.shop(play);
      }
      if (State() == LevelState::Fight && !manner.idle) {
        // Looked up once, at the first glance of the fight, and kept for the rest of the level.
        if (!taught) taught = TeachesBurst();
        Fight(play, manner, *taught, outcome);
      }
    }
    // Reached on every turn, even when nothing was done, since the game moves on here and the loop
    // would otherwise wait for ever.
    play.Frames(manner.glanceFrames);
  }
  outcome.won = State() == LevelState::Victory;
  outcome.seconds = Time::Now() - fightBegan;
  Report(outcome);
  return outcome;
}

}  // namespace tupsanor::bot
