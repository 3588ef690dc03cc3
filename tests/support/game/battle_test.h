// BattleTest: a fixture that runs a real level, with the story skipped and the waves held back.
//
//   EnterLevel("1-4");
//   const Ref<魔物基类> grunt = SpawnAkuma("Tobrunk人", 0, 6);
//   PlaceChar("Quenmar", 0, 1);
//   EXPECT_TRUE(PassUntil([&] { return !grunt; }));
//
// The traveller stands in row 2, column 3, and fights too: use another row to keep him out of it.
#pragma once

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "playtest/sandbox.h"
#include "support/game/game_test.h"

namespace tupsanor {

struct LevelOptions {
  bool challenge = false;
  bool waves = false;
  LevelState until = LevelState::Fight;
};

class BattleTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void EnterLevel(const std::string& name = "1-4", const LevelOptions& options = {});

  static LevelManager& Level() { return *LevelManager::Instance(); }
  static PlayerManager& Player() { return *PlayerManager::Instance(); }
  static void AddRunBuff(const std::string& name) {
    Buff管理器::Instance()->buffList.push_back(name);
  }

  static Ref<网格> Cell(int row, int column) { return sandbox::Cell(row, column); }
  static Ref<魔物基类> SpawnAkuma(const std::string& name, int row, float column) {
    return sandbox::SpawnAkuma(name, row, column);
  }
  static Ref<角色基类> PlaceChar(const std::string& name, int row, int column) {
    return sandbox::PlaceChar(name, row, column);
  }
  template <class T>
  static Ref<T> SpawnAkuma(const std::string& name, int row, float column) {
    return SpawnAkuma(name, row, column).As<T>();
  }
  template <class T>
  static Ref<T> PlaceChar(const std::string& name, int row, int column) {
    return PlaceChar(name, row, column).As<T>();
  }
};

}  // namespace tupsanor
