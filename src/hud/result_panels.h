// The panels of a defeat (失败面板) and of a victory (胜利面板).
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class Text;

class 失败面板 final : public Behaviour {
 public:
  static void Describe(Type<失败面板>& type);

  Ref<Image> dark, image;
  Ref<Text> text;
  Ref<Object> returnBT, replayBT, quitBT;

  void Defeated();

 private:
  Routine FadeInVeil();
  Routine FadeInText();
  void ShowButtons(bool show);
};

class 胜利面板 final : public Behaviour {
 public:
  static void Describe(Type<胜利面板>& type);

  Ref<Object> returnButton;
  Ref<Text> timerText, bestTimeText, DubbikNumText;
  bool isNew = false;  // the first clear of this level in this mode

  // Pays, records the clear and the time, and saves.
  void Victory();
  // Lets the closing story run, if there is one, and then the rewards.
  void NextLevel();
  // For the end of a dialogue or a video; does nothing unless the level is won.
  void AfterDia();

 private:
  void RecordTime();
  void RecordClear();
  Routine FadeIn();
};

}  // namespace tupsanor
