/*
 * Checks that a save slot survives damaged files, obstacles in the file system, failed writes and
 * a killed process. Saving goes through a temporary file and leaves the previous good save as the
 * backup; loading falls back to that backup when the main file cannot be used. The tests therefore
 * save numbered records, spoil one of the three files, and tell from the number loaded which file
 * was read.
 */
#include "services/saves/save_system.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/files.h"
#include "services/saves/save_manager.h"
#include "support/engine_test.h"

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

class SaveSystemTest : public EngineTest {
 protected:
  SaveSystemTest() { SetLogEcho(LogLevel::Silent); }
  // The number is the record's identity: after Save(1) and Save(2) the save holds 2 and the backup
  // 1.
  static bool Save(int number) { return SaveSystem::SaveByJson(0, {.DubbikNum = number}); }
  static int Load() { return SaveSystem::LoadFromJson(0).DubbikNum; }

  const fs::path save = DataFolder() / "PlayerData.mevlok";
  const fs::path backup = DataFolder() / "PlayerData.mevlok.bak";
  // The draft that a save writes first. Tests block saving by placing a pipe, a link or a folder
  // here.
  const fs::path temporary = DataFolder() / "PlayerData.mevlok.temp";
};

TEST_F(SaveSystemTest, WritesTheKeysInOrderAndReadsThemBack) {
  const SaveData data{.bestTime = {{"1-1", 0.1f}}, .playerName = "小\"石\"", .isTheLast = true};
  ASSERT_TRUE(SaveSystem::SaveByJson(3, data));
  EXPECT_EQ(SaveSystem::LoadFromJson(3), data);

  const std::string text = ReadTextFile(DataFolder() / "PlayerData_Slot3.mevlok");
  Names keys;
  for (const std::string& line : Split(text, "\n")) {
    // Four spaces and a quote mark a key of the outermost object; nested keys are indented further
    // and are not collected.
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
  WriteTextFile(save, R"({"playerName": "", "currWeapon": null, "archon": null, "Difficulty": 4,
                          "new": [{}]})");
  // A null currWeapon loads as empty, whereas a null archon, like an absent key, leaves the
  // default.
  EXPECT_EQ(SaveSystem::LoadFromJson(0),
            (SaveData{.currWeapon = {}, .Difficulty = 4, .playerName = ""}));
}

TEST_F(SaveSystemTest, WhateverIsSavedCanBeLoaded) {
  // JSON has no NaN, and the byte 0xFF never occurs in UTF-8, so both values must be changed on
  // writing for the file to stay readable.
  SaveSystem::SaveByJson(0, {.bestTime = {{"1-1", NAN}}, .DubbikNum = 7, .playerName = "\xff"});
  EXPECT_EQ(Load(), 7);
}

TEST_F(SaveSystemTest, AnUnreadableSaveGivesWayToTheBackupAndNeverReplacesIt) {
  // Still valid JSON with its other keys in place, but three keys now read like "myDubbikNum", so
  // it must not pass for a save.
  std::string renamed = SaveData{.DubbikNum = 3, .playerName = "小石"}.ToJson();
  for (const char* key : {"DubbikNum", "playerName", "currLevel"}) {
    renamed = Replace(renamed, fmt::format("\"{}\"", key), fmt::format("\"my{}\"", key));
  }
  const std::string named = R"({"playerName": "小石", )";
  // Each text must be refused as a whole rather than loaded in part. The last two strain the
  // reader: arrays nested 100,000 deep, and eight MiB of trailing blanks after a valid record.
  const std::string damaged[] = {
      "",
      "null",
      "[]",
      SaveData().ToJson().substr(0, 200),
      // Valid, but no save: each would load as a fresh record.
      "{}",
      R"({"playerName": null})",
      R"({"width": 1280, "height": 720, "fullScreen": false})",
      renamed,
      // A save, with a value that does not fit its key.
      named + R"("DubbikNum": "5"})",
      named + R"("DubbikNum": 99999999999})",
      named + R"("skip": 1})",
      named + R"("Difficulty": 1e300})",
      named + R"("currLevel": "1-1"})",
      named + R"("bestTime": [{"Key": "1-1"}]})",
      "{\"playerName\": \"\xff\xfe\"}",
      named + "\"currLevel\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
      named + "\"skip\": false}" + std::string(8 << 20, ' '),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 40));
    WriteTextFile(backup, R"({"DubbikNum": 1, "playerName": "小石"})");
    WriteTextFile(save, text);
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(TakeErrors().starts_with("加载失败: "));
    // A save normally turns the previous file into the backup. Here that file is damaged, so the
    // backup must keep its 1, or the only good record would be lost.
    Save(2);
    EXPECT_EQ(SaveData::FromJson(ReadTextFile(backup)).DubbikNum, 1);
  }

  // With both files damaged, loading still returns a fresh record and reports the backup as well.
  WriteTextFile(save, "{");
  WriteTextFile(backup, "null");
  EXPECT_EQ(SaveSystem::LoadFromJson(0), SaveData());
  EXPECT_TRUE(TakeErrors().ends_with("备份存档也损坏！"));
}

TEST_F(SaveSystemTest, ARecordTooLargeToWriteIsNeitherLoadedNorSaved) {
  // Compact, it is under the limit; as the game writes it, indented, it is not.
  SaveData large{.playerName = "小石"};
  // Compact, each entry takes 6 bytes with its comma, about 900,000 in all and below the 1,048,576
  // limit. A line break and indentation for each entry take it over.
  large.currLevel.assign(150'000, "1-1");
  const std::string compact = nlohmann::json::parse(large.ToJson()).dump();
  ASSERT_LT(compact.size(), 1u << 20);
  ASSERT_GT(large.ToJson().size(), 1u << 20);

  Save(1);
  Save(2);
  EXPECT_FALSE(SaveSystem::SaveByJson(0, large));
  EXPECT_TRUE(Contains(TakeErrors(), "存档过大"));
  // The refused save has moved neither file: the save is still 2 and the backup 1.
  EXPECT_EQ(Load(), 2);
  EXPECT_EQ(SaveData::FromJson(ReadTextFile(backup)).DubbikNum, 1);

  WriteTextFile(save, compact);
  // The compact file itself is small enough, but its record could not be written back, so loading
  // refuses it and takes the backup.
  EXPECT_EQ(Load(), 1);
  EXPECT_TRUE(Contains(TakeErrors(), "存档过大"));
}

TEST_F(SaveSystemTest, APipeOrAFolderInPlaceOfAFileIsUnreadableAndHoldsNothingUp) {
  Save(1);
  Save(2);
  fs::remove(save);
  // Opening a pipe for reading normally blocks until a writer opens it, so a plain read here would
  // hang.
  ASSERT_EQ(mkfifo(save.c_str(), 0600), 0);
  const fs::path name = SaveSystem::GetSlotNameFilePath(0);
  ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
  // Left where the drafts of the next writes go.
  const fs::path drafts[] = {temporary, fs::path(name) += ".temp"};
  for (const fs::path& draft : drafts) ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
  // Should a read wait for a writer, or a write for a reader, one comes after a while, so that the
  // test fails rather than hangs. The readers stay, lest a write end the test with a broken pipe.
  std::atomic<bool> done = false;
  std::vector<int> readers;
  std::thread unblocker([&] {
    const auto since = std::chrono::steady_clock::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // Does nothing for the first two seconds. A call that really blocks is thus held longer than
      // the one second allowed below, and the time check fails.
      if (std::chrono::steady_clock::now() - since < std::chrono::seconds(2)) continue;
      for (const fs::path& pipe : {save, name}) {
        // A non-blocking open for writing fails when nobody is reading, so a pipe without a
        // waiting reader is simply left alone.
        if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) close(end);
      }
      for (const fs::path& draft : drafts) {
        if (const int end = open(draft.c_str(), O_RDONLY | O_NONBLOCK); end >= 0) {
          readers.push_back(end);
        }
      }
    }
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load(), 1);
  // The slot's name file is a pipe too, so slot 0 falls back to its default name.
  EXPECT_EQ(SaveManager::GetSaveInfo(0).name, "存档1");
  EXPECT_TRUE(TakeErrors().starts_with("加载失败: "));
  EXPECT_FALSE(Save(3));
  EXPECT_FALSE(SaveManager::SaveSlotName(0, "小石的"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  done = true;
  // The thread must have ended before readers is used here, as it fills that vector without a
  // lock.
  unblocker.join();
  for (const int reader : readers) close(reader);
  EXPECT_TRUE(TakeErrors().starts_with("保存失败: "));
  EXPECT_EQ(Load(), 1);
  // The save path is still a pipe at this point, and a successful save replaces it with a regular
  // file.
  EXPECT_TRUE(Save(3)) << "the failed save took its draft away";
  EXPECT_EQ(Load(), 3);
  TakeErrors();

  fs::remove(save);
  fs::create_directory(save);
  // The pipe was never copied to the backup, which therefore still holds 1.
  EXPECT_EQ(Load(), 1);
  EXPECT_TRUE(TakeErrors().starts_with("加载失败: "));
}

TEST_F(SaveSystemTest, AFailedWriteKeepsTheLastGoodSave) {
  Save(1);
  Save(2);
  // On Linux /dev/full opens normally but fails every write with "no space left", so the save
  // breaks off after its draft is open.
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
  // The shortest of 20 saves is the unit for the random delay below. Killing after 0 to 4 such
  // spans hits different stages of a save.
  auto oneSave = Clock::duration::max();
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    Save(1);
    oneSave = std::min(oneSave, Clock::now() - start);
  }
  // An ordinary variable would be copied by fork(); a shared mapping lets the parent see the
  // number that the child writes.
  void* shared =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& begun = *new (shared) std::atomic<int>;

  int loaded = Load();
  for (int round = 0; round < 1000; ++round) {
    // Cleared before the fork, so that a value other than 0 can only come from the new child.
    begun = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(60);  // should the test itself be killed
      // The assignment is evaluated before the call, so begun names the save in progress. If it is
      // 8 when the child dies, the file holds 8 if that save took effect, otherwise 7.
      for (int number = loaded + 1;; ++number) Save(begun = number);
    }
    while (begun == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    std::this_thread::sleep_for(oneSave * RandomFloat(0, 4));
    kill(child, SIGKILL);
    // Waits until the child is gone, so that nothing writes while the parent loads.
    waitpid(child, nullptr, 0);

    loaded = Load();
    ASSERT_TRUE(loaded == begun || loaded == begun - 1) << loaded << " after " << begun;
  }
  // The loop starts from the 1 saved while timing, so a larger number proves that a child
  // completed a save.
  EXPECT_GT(loaded, 1) << "no save was ever finished";
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace tupsanor
