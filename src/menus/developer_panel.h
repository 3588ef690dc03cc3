// 开发调试面板: the developers' screen, which grants characters, weapons and artifact sets.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Text;
class Toggle;

class 开发调试面板 final : public Behaviour {
 public:
  static void Describe(Type<开发调试面板>& type);

  Ref<Object> Group;          // of the cards
  Ref<Object> tabs;           // a button for each category, named after it
  std::string type = "角色";  // the listed category; or "武器" or "饰品"
  Ref<Text> tipText;
  Ref<Toggle> skip;  // whether the pause screen offers to skip a level

  void Start() override;

  void SetGroup();
  void ChangeGroup(std::string category);
  void ShowTipText(const std::string& text);
  void AddAllChar();
  void AddAllWeapon();
  void AddAllArtifact();
  void AddAll();
  void SetSkip();

 private:
  void ListCharacters();
};

}  // namespace tupsanor
