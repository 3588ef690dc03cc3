// NameEntry: a line of a list that lights up under the pointer.
// 教程条目: the name of a tutorial page; in a level, the toast that announces a new one.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class Image;
class Text;

class NameEntry : public Behaviour, public ClickHandler, public HoverHandler {
 public:
  static void Describe(Type<NameEntry>& type);
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  Ref<tupsanor::Image> Image;
  Ref<tupsanor::Text> Text;
};

class 教程条目 final : public NameEntry {
 public:
  std::string tutorialInfoItemStr;

  void Init(const std::string& name);
  void OnClick(const PointerEvent&) override;

 private:
  Routine DoShow(bool isShow);
};

}  // namespace tupsanor
