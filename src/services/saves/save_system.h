// SaveSystem: the files of the save slots. Failures are logged, never thrown, and at every moment
// either the save or its backup holds a whole record.
#pragma once

#include <filesystem>

#include "services/saves/save_data.h"

namespace tupsanor {

class SaveSystem {
 public:
  static constexpr int kSlots = 5;

  // The previous save becomes the backup.
  static bool SaveByJson(int slot, const SaveData& data);
  // The slot's save, or else its backup, or else a fresh record.
  static SaveData LoadFromJson(int slot);
  // Whether there is a save or a backup.
  static bool DoesSaveExist(int slot);
  // Deletes both; false when that failed.
  static bool DeleteSave(int slot);

  static std::filesystem::path GetSaveFilePath(int slot);
  static std::filesystem::path GetBackupFilePath(int slot);
  static std::filesystem::path GetSlotNameFilePath(int slot);
};

}  // namespace tupsanor
