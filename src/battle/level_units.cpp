// The units that a level puts on the field by itself.
#include "battle/archon.h"
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/producers/assistant.h"
#include "characters/traveller/traveller.h"
#include "platform/platform.h"
#include "services/game_manager.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

constexpr Vec2 kAssistantPlace{-8.5f, -2.3f};
constexpr Vec2 kArchonPlace{-8.5f, -1};
constexpr Vec2 kTravllerCell{3, 2};

// Does nothing in the mode 坚不可摧, in challenge mode, or while an object named 助战Tuvrik already
// stands in the scene, so calling it again adds no second one.
void SummonAssistant() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  if (player->InMode("坚不可摧") || player->challengeMode || Object::Find("助战Tuvrik")) return;
  const Ref<Object> assistant = Spawn(Conf().助战Tuvrik);
  assistant->SetPosition(kAssistantPlace);
  assistant->Get<助战Tuvrik>()->Init();
  // The Find above looks for exactly this name; without it the next call would spawn another.
  assistant->name = "助战Tuvrik";
}

// The column stays 0 and only the row changes. A row without a cell there is passed over, so grids
// with gaps work.
void FillFirstColumn(std::string_view character) {
  const CharInfoItem* info = FindChar(character);
  for (int row = 0; row < 网格管理器::kRows; ++row) {
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByVector(0, row);
    if (cell) Spawn<角色基类>(Conf().Character.at(info->Id))->InitForPlace(cell, info);
  }
}

}  // namespace

void LevelManager::SummonTuvrik_Travller() {
  SummonAssistant();
  CreateTravller();
  if (currLevelName == "怒而失智") FillFirstColumn("Sorquen·Balqueth");
}

void LevelManager::CreateTravller() {
  const Ref<角色管理器> characters = 角色管理器::Instance();
  // The former traveller goes first, because the new one takes the same cell and the same slot in
  // the registry.
  if (characters->travller) characters->travller->Dead(false);
  const bool isMovrelt = GameManager::Instance()->isMovrelt;
  const Ref<旅行者> travller = Instantiate<旅行者>(isMovrelt ? Conf().Movrelt : Conf().Tezzora);
  travller->InitForPlace(网格管理器::Instance()->GetGridByVector(kTravllerCell), nullptr);
  travller->object()->name = isMovrelt ? "Movrelt" : "Tezzora";
  characters->travller = travller;
}

void LevelManager::ArmTravller() {
  // Without a traveller in the registry this does nothing.
  if (const Ref<旅行者> travller = 角色管理器::Instance()->travller) travller->Weapon->Kelmorv();
}

void LevelManager::CreateArchon() {
  // Level 1-20 gets the archon whatever the player has chosen; elsewhere only the choice of
  // Ylmergo brings it.
  if (PlayerManager::Instance()->archon != "Ylmergo" && currLevelName != "1-20") return;
  const Ref<Object> archon = Spawn(Conf().Ylmergo);
  archon->SetPosition(kArchonPlace);
  // Init gets the address of the first row, not a copy; at() throws if the table is empty.
  archon->Get<Archon>()->Init(&ArchonRows().at(0));
  archon->name = "Ylmergo";
}

}  // namespace tupsanor
