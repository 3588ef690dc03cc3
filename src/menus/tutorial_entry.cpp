/*
 * Runs list lines that swap colours under the pointer, and the tutorial line built on them, which
 * behaves in two ways. In a level it records the page as unlocked, slides in as a toast, and on a
 * click opens the page and slides out. Elsewhere it is a plain name whose click goes to 教程管理器, if
 * the scene has one.
 */
#include "menus/tutorial_entry.h"

#include "hud/ui_manager.h"
#include "menus/side_scenes.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/tutorial_panel.h"

namespace tupsanor {
namespace {

constexpr Color kCream{1, 0.94f, 0.75f, 1};
constexpr Color kSlate{0.24f, 0.27f, 0.34f, 1};
constexpr Vec2 kOffScreen{-466, 100};
constexpr Vec2 kOnScreen{-335, 100};
constexpr float kSlideSeconds = 0.5f;

bool InLevel() { return Scenes::ActiveName() == kLevelScene; }

}  // namespace

REGISTER_TYPE(NameEntry, Behaviour);

void NameEntry::Describe(Type<NameEntry>& type) {
  type.Field("Image", &NameEntry::Image).Field("Text", &NameEntry::Text);
}

void NameEntry::OnPointerEnter(const PointerEvent&) {
  Image->color = kCream;
  Text->color = kSlate;
}

void NameEntry::OnPointerExit(const PointerEvent&) {
  Image->color = kSlate;
  Text->color = kCream;
}

REGISTER_TYPE(教程条目, NameEntry);

void 教程条目::Init(const std::string& name) {
  tutorialInfoItemStr = name;
  if (!InLevel()) return Text->SetText(name);
  Bag().AddTutorial(name);
  Text->SetText("解锁教程：" + name);
  Run(DoShow(true));
}

void 教程条目::OnClick(const PointerEvent&) {
  PlayEFAudio(Conf().点击按钮);
  if (const auto list = 教程管理器::Instance()) list->UpdateAkumaShowPanel(tutorialInfoItemStr);
  if (!InLevel()) return;
  const Ref<教程面板> popup = UIManager::Instance()->TutorialPanel;
  // While another page is open the click does nothing more, and the toast stays for later.
  if (popup->object()->ActiveSelf()) return;
  popup->Show(tutorialInfoItemStr, true);
  // Ends a slide-in still under way, which would otherwise pull the toast the opposite way.
  StopRoutines();
  Run(DoShow(false));
}

Routine 教程条目::DoShow(bool isShow) {
  const Vec2 target = isShow ? kOnScreen : kOffScreen;
  object()->SetLocalScale(0.3f);
  object()->SetLocalPosition(isShow ? kOffScreen : kOnScreen);
  for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::RealDelta()) {
    // Starts from the current position with a growing share, so the steps compound: frames of 0.1
    // seconds leave 0.8, 0.6, 0.4 and 0.2 of the remaining way in turn.
    object()->SetLocalPosition(Lerp(object()->LocalPosition(), target, elapsed / kSlideSeconds));
    co_await NextFrame();
  }
  if (!isShow) object()->Destroy();
}

}  // namespace tupsanor
