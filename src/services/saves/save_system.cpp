#include "services/saves/save_system.h"

#include <stdexcept>

#include "platform/platform.h"
#include "platform/system/files.h"

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMinBytes = 11;
// Some thirty times a finished game's. It holds for the text as the game writes it, on both ways:
// a record that loads can always be saved again.
constexpr std::size_t kMaxBytes = 1 << 20;

std::string TooLarge(std::size_t bytes) {
  return fmt::format("存档过大：{} 字节，上限 {} 字节", bytes, kMaxBytes);
}

fs::path SlotFile(int slot, const char* suffix) {
  return DataFolder() /
         ((slot == 0 ? "PlayerData" : fmt::format("PlayerData_Slot{}", slot)) + suffix);
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

SaveData ReadRecord(const fs::path& file) {
  SaveData data = SaveData::FromJson(ReadTextFile(file, kMaxBytes));
  // A compact file can be under the limit when its rewrite is not.
  if (const std::size_t written = data.ToJson().size(); written > kMaxBytes) {
    throw std::length_error(TooLarge(written));
  }
  return data;
}

bool IsReadable(const fs::path& file) {
  try {
    ReadRecord(file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool WriteThrough(const fs::path& temporary, const fs::path& save, const fs::path& backup,
                  const std::string& text) {
  if (text.size() > kMaxBytes) {
    LogError("{}，放弃保存", TooLarge(text.size()));
    return false;
  }
  WriteTextFile(temporary, text);
  if ((Exists(temporary) ? fs::file_size(temporary) : 0) < kMinBytes) {
    LogError("临时文件创建失败，放弃保存");
    return false;
  }
  // A damaged save must not take the place of the backup, which is then the only good copy.
  if (Exists(save) && (!Exists(backup) || IsReadable(save))) fs::rename(save, backup);
  fs::rename(temporary, save);
  LogInfo("存档成功保存到 {}", save.string());
  return true;
}

}  // namespace

fs::path SaveSystem::GetSaveFilePath(int slot) { return SlotFile(slot, ".mevlok"); }
fs::path SaveSystem::GetBackupFilePath(int slot) { return SlotFile(slot, ".mevlok.bak"); }
fs::path SaveSystem::GetSlotNameFilePath(int slot) { return SlotFile(slot, "_name.txt"); }

bool SaveSystem::SaveByJson(int slot, const SaveData& data) {
  const fs::path save = GetSaveFilePath(slot);
  const fs::path backup = GetBackupFilePath(slot);
  const fs::path temporary = SlotFile(slot, ".mevlok.temp");
  std::error_code ignored;
  bool saved = false;
  try {
    saved = WriteThrough(temporary, save, backup, data.ToJson());
  } catch (const std::exception& error) {
    LogError("保存失败: {}", error.what());
    if (!Exists(save)) fs::rename(backup, save, ignored);
  }
  fs::remove(temporary, ignored);
  return saved;
}

SaveData SaveSystem::LoadFromJson(int slot) {
  try {
    if (const fs::path save = GetSaveFilePath(slot); Exists(save)) return ReadRecord(save);
  } catch (const std::exception& error) {
    LogError("加载失败: {}", error.what());
  }
  if (const fs::path backup = GetBackupFilePath(slot); Exists(backup)) {
    LogWarning("加载备份存档");
    try {
      return ReadRecord(backup);
    } catch (const std::exception&) {
      LogError("备份存档也损坏！");
    }
  }
  LogInfo("未找到有效存档，返回新实例");
  return {};
}

bool SaveSystem::DoesSaveExist(int slot) {
  return Exists(GetSaveFilePath(slot)) || Exists(GetBackupFilePath(slot));
}

bool SaveSystem::DeleteSave(int slot) {
  try {
    // In this order a failure half-way cannot put the slot back to its older state.
    fs::remove(GetBackupFilePath(slot));
    fs::remove(GetSaveFilePath(slot));
  } catch (const std::exception& error) {
    LogError("Delete failed: {}", error.what());
    return false;
  }
  LogInfo("Deleted slot {} saves", slot);
  return true;
}

}  // namespace tupsanor
