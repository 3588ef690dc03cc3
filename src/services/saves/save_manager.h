// SaveManager: the list of slots on the save screen, which switches, names and deletes them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/type.h"
#include "services/saves/save_system.h"

namespace tupsanor {

class Button;
class InputField;
class Text;
class Toggle;
class ToggleGroup;

struct SaveMetaData {
  bool exists = false;
  std::filesystem::file_time_type saveTime = std::filesystem::file_time_type::min();
  std::string name;
};

// The layout binds its controls to SwitchSlot, DeleteSave and EndEditSlotName.
class SaveManager final : public Behaviour {
 public:
  static constexpr int MaxSlots = SaveSystem::kSlots;

  static void Describe(Type<SaveManager>& type);
  void Start() override;

  void SwitchSlot(int newSlot);
  void DeleteSave();
  void EndEditSlotName();
  void RefreshAllSlots();
  void RefreshSlotUI(int slot);

  static SaveMetaData GetSaveInfo(int slot);
  static std::string GetDefaultSlotName(int slot);
  static bool SaveSlotName(int slot, const std::string& name);

  Ref<ToggleGroup> toggleGroup;
  std::vector<Ref<Toggle>> toggles;  // in slot order, as are the texts
  std::vector<Ref<Text>> texts;
  Ref<Button> deleteButton;
  Ref<InputField> inputField;
  int currentEditingSlot = -1;
};

}  // namespace tupsanor
