// 角色选择面板: where a new player chooses a twin and a name.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class InputField;
class Toggle;
class ToggleGroup;

class 角色选择面板 final : public Behaviour {
 public:
  static constexpr int kNobody = -1;
  static void Describe(Type<角色选择面板>& type);

  Ref<ToggleGroup> toggleGroup;
  std::vector<Ref<Toggle>> toggles;
  Ref<InputField> inputField;
  int currChara = kNobody;  // 0 is Movrelt, 1 Tezzora
  std::string currName;

  void Show(bool isShow);
  // Naming the current choice withdraws it.
  void SwitchChara(int newChara);
  void EndEditName();
  // Once there are a twin and a name: saves them, and starts the first level in this scene.
  void Confirm();
  // Runs "1-1" in this scene.
  static void StartFirstLevel();
};

}  // namespace tupsanor
