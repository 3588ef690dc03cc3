#include "services/widgets/auto_resize_text.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(AutoResizeText, Behaviour);
void AutoResizeText::Describe(Type<AutoResizeText>& type) {
  type.Field("fitText", &AutoResizeText::fitText);
}

void AutoResizeText::Start() {
  if (!fitText) LogError("{}: the text component is not assigned", object()->Path());
  Update();
}

void AutoResizeText::Update() {
  if (fitText) fitText->rect()->SetHeight(fitText->PreferredHeight());
}

}  // namespace tupsanor
