// CardTray: what the card bar and the conveyor belt share: a strip at the top that slides in and
// out.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class CardTray : public Behaviour {
 public:
  static void Describe(Type<CardTray>& type);

  Ref<Object> CardsGroup;  // the parent of the slots

  virtual void Show(bool isShow);

  void Update() override;

 private:
  Routine Slide(float y);

  RoutineHandle slide_;
};

}  // namespace tupsanor
