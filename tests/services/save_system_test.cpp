#include "services/saves/save_system.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/files.h"
#include "support/engine_test.h"

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

class SaveSystemTest : public EngineTest {
 protected:
  SaveSystemTest() { SetLogEcho(LogLevel::Silent); }
  static bool Save(int number) { return SaveSystem::SaveByJson(0, {.DubbikNum = number}); }
  static int Load() { return SaveSystem::LoadFromJson(0).DubbikNum; }

  const fs::path save = DataFolder() / "PlayerData.mevlok";
  const fs::path backup = DataFolder() / "PlayerData.mevlok.bak";
  const fs::path temporary = DataFolder() / "PlayerData.mevlok.temp";
};

TEST_F(SaveSystemTest, WritesTheKeysInOrderAndReadsThemBack) {
  const SaveData data{.bestTime = {{"1-1", 0.1f}}, .playerName = "小\"石\"", .isTheLast = true};
  ASSERT_TRUE(SaveSystem::SaveByJson(3, data));
  EXPECT_EQ(SaveSystem::LoadFromJson(3), data);

  const std::string text = ReadTextFile(DataFolder() / "PlayerData_Slot3.mevlok");
  Names keys;
  for (const std::string& line : Split(text, "\n")) {
    if (line.starts_with("    \"")) keys.push_back(Split(line, "\"")[1]);
  }
  EXPECT_EQ(Join(keys, " "),
            "currCharacter currArchon currAkuma currTutorial currLevel currTravller currGoods "
            "ShopLastDubbikNum currWeapon currConstellation lastArtifact currArtifact bestTime "
            "bestScore showHurtNum showHealthBar charaSwitch isMovrelt skip skipPastDia LastCards "
            "EFAudioVolume BGMAudioVolume VoiceAudioVolume Difficulty CardBarNum TravllerElement "
            "TravllerWeapon archon DubbikNum VumbricoCoinNum ObrenikNum AbyssStar AbyssReward "
            "lastLevel ystz abyssBuffs abyssMajorWaveNum lastVersion playerName isTheLast");
  EXPECT_TRUE(
      Contains(Replace(Replace(text, "\n", ""), " ", ""), R"([{"Key":"1-1","Value":0.1}])"));
}

TEST_F(SaveSystemTest, AbsentNullAndUnknownKeysAreTolerated) {
  WriteTextFile(save, R"({"playerName": null, "currWeapon": null, "Difficulty": 4, "new": [{}]})");
  EXPECT_EQ(SaveSystem::LoadFromJson(0), (SaveData{.currWeapon = {}, .Difficulty = 4}));
}

TEST_F(SaveSystemTest, WhateverIsSavedCanBeLoaded) {
  SaveSystem::SaveByJson(0, {.bestTime = {{"1-1", NAN}}, .DubbikNum = 7, .playerName = "\xff"});
  EXPECT_EQ(Load(), 7);
}

TEST_F(SaveSystemTest, AnUnreadableSaveGivesWayToTheBackupAndNeverReplacesIt) {
  const std::string damaged[] = {
      "",
      "null",
      "[]",
      SaveData().ToJson().substr(0, 200),
      R"({"DubbikNum": "5"})",
      R"({"DubbikNum": 99999999999})",
      R"({"skip": 1})",
      R"({"Difficulty": 1e300})",
      R"({"currLevel": "1-1"})",
      R"({"bestTime": [{"Key": "1-1"}]})",
      "{\"playerName\": \"\xff\xfe\"}",
      "{\"currLevel\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
      "{}" + std::string(8 << 20, ' '),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 40));
    WriteTextFile(backup, R"({"DubbikNum": 1})");
    WriteTextFile(save, text);
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(TakeErrors().starts_with("加载失败: "));
    Save(2);
    EXPECT_EQ(SaveData::FromJson(ReadTextFile(backup)).DubbikNum, 1);
  }

  WriteTextFile(save, "{");
  WriteTextFile(backup, "null");
  EXPECT_EQ(SaveSystem::LoadFromJson(0), SaveData());
  EXPECT_TRUE(TakeErrors().ends_with("备份存档也损坏！"));
}

TEST_F(SaveSystemTest, AFailedWriteKeepsTheLastGoodSave) {
  Save(1);
  Save(2);
  fs::create_symlink("/dev/full", temporary);
  EXPECT_FALSE(Save(3));
  EXPECT_TRUE(TakeErrors().starts_with("保存失败: "));
  EXPECT_FALSE(fs::is_symlink(temporary));
  EXPECT_EQ(Load(), 2);

  // With only the backup left, and no way to create the temporary file.
  fs::remove(save);
  fs::create_directories(temporary / "in the way");
  EXPECT_FALSE(Save(3));
  EXPECT_NE(TakeErrors(), "");
  EXPECT_EQ(Load(), 1);
}

TEST_F(SaveSystemTest, AProcessKilledWhileSavingLeavesItsLastOrLastButOneSave) {
  using Clock = std::chrono::steady_clock;
  auto oneSave = Clock::duration::max();
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    Save(1);
    oneSave = std::min(oneSave, Clock::now() - start);
  }
  void* shared =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& begun = *new (shared) std::atomic<int>;

  int loaded = Load();
  for (int round = 0; round < 1000; ++round) {
    begun = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(60);  // should the test itself be killed
      for (int number = loaded + 1;; ++number) Save(begun = number);
    }
    while (begun == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    std::this_thread::sleep_for(oneSave * RandomFloat(0, 4));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    loaded = Load();
    ASSERT_TRUE(loaded == begun || loaded == begun - 1) << loaded << " after " << begun;
  }
  EXPECT_GT(loaded, 1) << "no save was ever finished";
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace tupsanor
