// 元素反应文字: the word that floats up from a reaction. 元素反应文字管理器: shows one.
#pragma once

#include <string>

#include "services/singleton.h"

namespace tupsanor {

class Template;
class Text;

class 元素反应文字 final : public Behaviour {
 public:
  static void Describe(Type<元素反应文字>& type);

  Ref<Text> text;

  void ShowElementalReactionsText(const std::string& reactionName);

 private:
  Routine Move();
  Routine Hide();
};

class 元素反应文字管理器 final : public SceneSingleton<元素反应文字管理器> {
 public:
  static void Describe(Type<元素反应文字管理器>& type);

  const Template* Text = nullptr;

  void ShowText(const std::string& reactionName, Vec2 pos);
};

}  // namespace tupsanor
