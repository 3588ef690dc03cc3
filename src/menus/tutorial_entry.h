// 教程条目: the name of a tutorial page; in a level, the toast that announces a new one.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class Image;
class Text;

class 教程条目 final : public Behaviour, public ClickHandler, public HoverHandler {
 public:
  static void Describe(Type<教程条目>& type);

  Ref<tupsanor::Image> Image;
  Ref<tupsanor::Text> Text;
  std::string tutorialInfoItemStr;

  void Init(const std::string& name);

  void OnClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 private:
  Routine DoShow(bool isShow);
};

}  // namespace tupsanor
