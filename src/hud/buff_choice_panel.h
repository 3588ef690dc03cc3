// The player's side of the run buffs. 选择Buff面板 offers three, Buff列表面板 lists those taken,
// and both show them on a Buff卡片. Welkoram面板 tells of a level's modifier.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Button;
class Image;
class Text;
struct RunBuff;

class Buff卡片 final : public Behaviour {
 public:
  static void Describe(Type<Buff卡片>& type);
  static void Create(const RunBuff& buff, Ref<Object> group, bool choosable);

  Ref<Text> Name;
  Ref<Text> Introduction;
  Ref<Image> emblem;
  Ref<Object> mark;  // on the chosen card
  bool canSet = false;

  void SetCard();
};

class 选择Buff面板 final : public Behaviour {
 public:
  static void Describe(Type<选择Buff面板>& type);

  Ref<Object> Group;
  Ref<Text> currBuffText;
  Ref<Button> confirmButton;
  std::string currBuff;  // empty until a card is chosen

  // With every buff taken it does not open, and a level that waits for the choice goes on.
  void Show(bool isShow);
  void Choose(const std::string& buff);
  void Confirm();
};

class Buff列表面板 final : public Behaviour {
 public:
  static void Describe(Type<Buff列表面板>& type);

  Ref<Object> Group;

  void Show(bool isShow);
};

class Welkoram面板 final : public Behaviour {
 public:
  static void Describe(Type<Welkoram面板>& type);

  Ref<Text> text;
  Ref<Image> emblem;
  std::string coldText;

  void Show(bool isShow);

 private:
  void Tell(std::string_view words, const std::string& emblemName);
};

}  // namespace tupsanor
