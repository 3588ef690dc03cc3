// 元素反应文字: the word that floats up from a reaction. 元素反应文字管理器: shows one.
#pragma once

#include <memory>
#include <string>

#include "hud/pop_up.h"
#include "services/singleton.h"

namespace tupsanor {

class ReadyCopies;
class Template;
class Text;

class 元素反应文字 final : public Behaviour {
 public:
  static void Describe(Type<元素反应文字>& type);

  Ref<Text> text;

  // Meant for a fresh copy: risen_ is not reset, so a second call would carry on with the old
  // rise.
  void ShowElementalReactionsText(const std::string& reactionName);

  void Update() override;

 private:
  void Rise();

  Vec2 riseTarget_;
  float risen_ = 0;  // seconds
  PopUp life_;
};

class 元素反应文字管理器 final : public SceneSingleton<元素反应文字管理器> {
 public:
  static void Describe(Type<元素反应文字管理器>& type);
  // Defined in the .cpp, because destroying words_ needs ReadyCopies as a complete type.
  ~元素反应文字管理器() override;

  // Must be set before the first Update, which already builds the stock from it.
  const Template* Text = nullptr;

  void ShowText(const std::string& reactionName, Vec2 pos);

  void Update() override;

 private:
  ReadyCopies& Words();

  std::unique_ptr<ReadyCopies> words_;
};

}  // namespace tupsanor
