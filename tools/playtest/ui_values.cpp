// Values about the UI as a whole.
#include "platform/ui/ui.h"
#include "playtest/script.h"

namespace tupsanor {
namespace {

// An input field's text scrolls, so it may be longer than its box.
std::string OverflowingTexts() {
  Names paths;
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
      const Ref<Object> node = text->object();
      const bool shown = CanvasGroup::EffectOn(node).alpha > 0 && node->WorldScale().x != 0;
      if (shown && text->Overflows() && !node->GetInParents<InputField>())
        paths.push_back(node->Path());
    }
  }
  return paths.empty() ? "none" : Join(paths, ", ");
}

const ValueSet kValues{{"overflowingTexts", OverflowingTexts}};

}  // namespace
}  // namespace tupsanor
