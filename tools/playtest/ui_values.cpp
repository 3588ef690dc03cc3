// Values about the UI as a whole.
#include "platform/ui/ui.h"
#include "playtest/script.h"

namespace tupsanor {
namespace {

// The paths of the texts on the screen that fail the test, or "none".
template <bool (*Fails)(const Text&)>
std::string ShownTexts() {
  Names paths;
  for (const Ref<Object>& root : Object::Roots()) {
    for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
      const Ref<Object> node = text->object();
      const bool shown = CanvasGroup::EffectOn(node).alpha > 0 && node->WorldScale().x != 0;
      if (shown && !text->GetText().empty() && Fails(*text)) paths.push_back(node->Path());
    }
  }
  return paths.empty() ? "none" : Join(paths, ", ");
}

// An input field's text scrolls, so it may be longer than its box.
bool Overflows(const Text& text) {
  return text.Overflows() && !text.object()->GetInParents<InputField>();
}

bool ShrinksPastReading(const Text& text) {
  return text.ShownSize() < std::min(text.FontSize(), Text::kReadable);
}

const ValueSet kValues{{"overflowingTexts", ShownTexts<Overflows>},
                       {"unreadableTexts", ShownTexts<ShrinksPastReading>}};

}  // namespace
}  // namespace tupsanor
