/*
 * Drives the save screen's slots. Switching, deleting and renaming end by reading names back from
 * disk into the input field, so it shows what was stored rather than what was asked for. Records
 * go through Bag() and SaveSystem, while names live in text files of their own. The slot in use is
 * held twice, in GameManager's CurrentSlot and in currentEditingSlot: Start copies the first into
 * the second and SwitchSlot sets both.
 */
#include "services/saves/save_manager.h"

#include "platform/platform.h"
#include "platform/system/files.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/saves/save_notice.h"

namespace tupsanor {
namespace {

constexpr std::size_t kMaxNameBytes = 4096;

// Chinese input methods type the wide blank.
bool IsBlank(std::string_view text) { return Trim(Replace(text, "\u3000", "")).empty(); }

}  // namespace

REGISTER_TYPE(SaveManager, Behaviour);

void SaveManager::Describe(Type<SaveManager>& type) {
  type.Field("toggleGroup", &SaveManager::toggleGroup).Field("toggles", &SaveManager::toggles);
  type.Field("texts", &SaveManager::texts).Field("deleteButton", &SaveManager::deleteButton);
  type.Field("inputField", &SaveManager::inputField);
  type.Watch("currentEditingSlot", &SaveManager::currentEditingSlot);
  type.Method("SwitchSlot", &SaveManager::SwitchSlot)
      .Method("DeleteSave", &SaveManager::DeleteSave);
  type.Method("EndEditSlotName", &SaveManager::EndEditSlotName);
}

void SaveManager::Start() {
  for (const Ref<Toggle>& toggle : toggles) toggle->SetGroup(toggleGroup);
  currentEditingSlot = GameManager::Instance()->CurrentSlot;
  toggles.at(currentEditingSlot)->SetOnQuietly(true);
  RefreshAllSlots();
}

void SaveManager::SwitchSlot(int newSlot) {
  // Comes first, while CurrentSlot still names the slot being left; after the assignment below,
  // the same call would run under the new slot's number.
  Bag().SaveByJson(false);
  // A number out of range goes to the nearest slot: with five slots, 7 becomes 4 and -1 becomes 0.
  currentEditingSlot = GameManager::Instance()->CurrentSlot = std::clamp(newSlot, 0, MaxSlots - 1);
  Bag().LoadByJson(true);
  Bag().SaveByJson(true);
  LogInfo("切换到槽位 {}", currentEditingSlot);
  RefreshAllSlots();
}

void SaveManager::DeleteSave() {
  const int slot = currentEditingSlot;
  // SaveSystem::DeleteSave also returns true when there was nothing to delete, so the first test
  // is what keeps an empty slot from reloading the bag and losing its name file.
  if (SaveSystem::DoesSaveExist(slot) && SaveSystem::DeleteSave(slot)) {
    LogInfo("已删除槽位 {} 的存档", slot);
    Bag().LoadByJson(true);
    std::error_code error;
    std::filesystem::remove(SaveSystem::GetSlotNameFilePath(slot), error);
    if (error) LogError("Delete failed: {}", error.message());
    RefreshSlotUI(slot);
  }
  // Outside the if, so that text typed but not stored gives way to the stored name even when
  // nothing was deleted.
  inputField->SetText(GetSaveInfo(slot).name);
}

void SaveManager::EndEditSlotName() {
  const std::string& typed = inputField->GetText();
  const std::string name = IsBlank(typed) ? GetDefaultSlotName(currentEditingSlot) : typed;
  if (SaveSlotName(currentEditingSlot, name)) {
    LogInfo("槽位 {} 名称修改为: {}", currentEditingSlot, name);
  }
  RefreshAllSlots();
}

void SaveManager::RefreshAllSlots() {
  inputField->SetText(GetSaveInfo(currentEditingSlot).name);
  for (int slot = 0; slot < MaxSlots; ++slot) RefreshSlotUI(slot);
}

void SaveManager::RefreshSlotUI(int slot) { texts.at(slot)->SetText(GetSaveInfo(slot).name); }

SaveMetaData SaveManager::GetSaveInfo(int slot) {
  SaveMetaData info{.exists = SaveSystem::DoesSaveExist(slot), .name = GetDefaultSlotName(slot)};
  std::error_code error;  // which leaves the least time
  info.saveTime = std::filesystem::last_write_time(SaveSystem::GetSaveFilePath(slot), error);
  if (error) {
    info.saveTime = std::filesystem::last_write_time(SaveSystem::GetBackupFilePath(slot), error);
  }
  // The default name is already in place, so a missing or unreadable name file leaves it standing:
  // slot 0 then shows 存档1.
  try {
    const std::filesystem::path file = SaveSystem::GetSlotNameFilePath(slot);
    if (std::filesystem::exists(file)) info.name = ReadTextFile(file, kMaxNameBytes);
  } catch (const std::exception& failure) {
    LogWarning("加载失败: {}", failure.what());
  }
  return info;
}

std::string SaveManager::GetDefaultSlotName(int slot) { return fmt::format("存档{}", slot + 1); }

bool SaveManager::SaveSlotName(int slot, const std::string& name) {
  try {
    ReplaceTextFile(SaveSystem::GetSlotNameFilePath(slot), name);
    return true;
  } catch (const std::exception& error) {
    LogError("保存失败: {}", error.what());
    SaveNotice::Report(false);
    return false;
  }
}

}  // namespace tupsanor
