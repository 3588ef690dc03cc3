/*
 * Drives a fight from outside, by calling the game's own managers and running frames through the
 * step function that the caller passes in. OpenLevel brings a level to its state Before, and
 * HurryTo takes it on from there, answering panels between the frames. Waits for a state share one
 * loop with a limit, so a stuck level ends in an error. Monsters and characters are placed by way
 * of Cell, which needs the grid of a loaded level.
 */
#include "playtest/sandbox.h"

#include <stdexcept>

#include "battle/camera_manager.h"
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/spawner.h"
#include "characters/character.h"
#include "hud/buff_choice_panel.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/windows/ui_module.h"

namespace tupsanor::sandbox {
namespace {

constexpr int kPatience = 60 * 60;  // frames

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

LevelState State() { return LevelManager::Instance()->CurrLVState(); }

// The state is tested before each step, so nothing runs when it has already been reached. After
// 3600 steps without success the wait fails, naming both states.
void StepUntil(LevelState state, const Step& step) {
  for (int frame = 0; State() != state; ++frame) {
    if (frame == kPatience) {
      Fail(fmt::format("the level stays in {}, short of {}", ToString(State()), ToString(state)));
    }
    step();
  }
}

}  // namespace

void SkipStory() {
  PlayerManager::Instance()->skipPastDia = true;
  Bag().currDia.clear();
  for (const DialogueInfoItem& dialogue : DialogueRows()) {
    // The id of its first line stands for the whole dialogue.
    Bag().currDia.push_back(dialogue.DialogueLineList.at(0).diaId);
  }
  Bag().currTutorial.clear();
  for (const TutorialInfoItem& page : TutorialRows()) Bag().currTutorial.push_back(page.Name);
}

void OpenLevel(const std::string& name, bool challenge, const Step& step) {
  const LevelInfoItem* row = FindLevel(name);
  if (!row) Fail("there is no level named " + name);
  // Without this, a level still in Before would satisfy the wait below at once, before the new
  // scene had run a frame.
  LevelManager::Instance()->SetCurrLVState(LevelState::Out);
  // Walks a snapshot, because hiding a window may change the list of visible ones.
  for (const Ref<WindowBase>& window : Snapshot(UIModule::Ins().VisibleWindows())) {
    UIModule::Ins().HideWindow(window->name);
  }
  // A new player would be on the way to the choice of a name.
  GameManager::Instance()->StopRoutines();
  const Ref<PlayerManager> player = PlayerManager::Instance();
  if (player->playerName == kUnnamed) player->playerName = "小石";
  player->challengeMode = challenge;
  // The mode and the level's id are in place before the scene loads, so they hold from its first
  // frame.
  GameManager::Instance()->CurrLVID = row->Id;
  Scenes::Load(kLevelScene);
  StepUntil(LevelState::Before, step);
}

void AnswerPanels() {
  const Ref<UIManager> ui = UIManager::Instance();
  const Ref<LevelManager> level = LevelManager::Instance();
  if (ui->LevelBuffPanel->object()->Active()) ui->LevelBuffPanel->Show(false);
  if (ui->ChooseBuffPanel->object()->Active()) {
    ui->ChooseBuffPanel->Show(false);
    if (State() == LevelState::Before) level->SetCurrLVState(LevelState::MoveToRight);
  }
  // The state is read anew for each test, as the calls above may have changed it.
  if (State() == LevelState::TeamConf) 镜头管理器::Instance()->MoveForLVStartBack(true);
  if (State() == LevelState::Prepare && !level->IsBossLevel()) ui->StartUpdateAkumaButton();
}

void HurryTo(LevelState state, const Step& step) {
  const bool wasTest = std::exchange(GameManager::Instance()->test, true);
  StepUntil(state, [&] {
    AnswerPanels();
    // Answering a panel can itself bring about the wanted state. No further frame is run then, so
    // the caller finds the level as it has just entered it.
    if (State() != state) step();
  });
  GameManager::Instance()->test = wasTest;
}

void HoldWaves(const Step& step) {
  // By then the level has handed the waves over to the spawner.
  step();
  魔物刷新管理器::Instance()->StopRoutines();
}

Ref<网格> Cell(int row, int column) {
  const Ref<网格管理器> grid = 网格管理器::Instance();
  // The grid is asked for the column first, the other way round from this function. A missing grid
  // is reported like a missing cell.
  const Ref<网格> cell = grid ? grid->GetGridByVector(column, row) : nullptr;
  if (!cell) Fail(fmt::format("there is no cell in row {}, column {}", row, column));
  return cell;
}

Ref<魔物基类> SpawnAkuma(const std::string& name, int row, float column) {
  // Measured from the first cell of the row, so column 2.5 lies two and a half grid widths along.
  // The row itself must exist, or Cell fails.
  const Vec2 pos = Cell(row, 0)->position + Vec2{column * 网格管理器::GridWidth, 0};
  const Ref<魔物基类> akuma = 魔物刷新管理器::Instance()->CreateAkuma(name, false, row, pos);
  if (!akuma) Fail("there is no monster named " + name);
  return akuma;
}

Ref<角色基类> PlaceChar(const std::string& name, int row, int column) {
  const CharInfoItem* info = FindChar(name);
  // An unknown name and a character without a template end in the same failure.
  const Template* body = info ? Conf().Character.at(info->Id) : nullptr;
  if (!body) Fail("there is no character named " + name);
  const Ref<网格> cell = Cell(row, column);
  const Ref<角色基类> character = Instantiate<角色基类>(body);
  character->InitForCardCreate(true, cell->position, false);
  character->InitForPlace(cell, info);
  return character;
}

void Grant(const std::string& name) {
  // The first kind that knows the name wins, so a name shared by a character and a good grants the
  // character.
  if (FindChar(name)) return Bag().AddCharCard(name);
  if (FindArchon(name)) return Bag().AddArchon(name);
  if (FindWeapon(name)) return Bag().AddWeapon(name);
  if (FindArtifact(name)) return Bag().AddArtifact(name);
  if (FindLevel(name)) return Bag().AddLevel(name);
  const auto named = [&](const ShopInfoItem* good) { return good->name == name; };
  // Goods come last and are checked here, so a name that no kind knows fails before anything is
  // added.
  if (std::ranges::none_of(AllGoods(), named)) Fail("there is nothing named " + name + " to grant");
  Bag().AddGood(name);
}

}  // namespace tupsanor::sandbox
