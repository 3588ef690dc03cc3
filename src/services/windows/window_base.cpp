/*
 * Runs the life of a menu window around its template. OnAwake finds the mask and the content,
 * OnShow lets the content grow into place, and HideWindow gives back any pause, shrinks the
 * content and then has UIModule hide the window by name. The flag holdsPause_ ties PauseLevel to
 * HideWindow, so that one window adds at most one to the player's lock counter. Controls that were
 * given listeners are remembered until OnDestroy clears them.
 */
#include "services/windows/window_base.h"

#include "battle/player_manager.h"
#include "platform/animation/tween.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"
#include "services/windows/ui_module.h"
#include "services/windows/window_config.h"

namespace tupsanor {
namespace {

// Windows sorted at 90 or below appear and vanish at once; 91 is the first order that animates.
constexpr int kHighestStillOrder = 90;

template <class Control>
void Remember(std::vector<Ref<Control>>& controls, Ref<Control> control) {
  if (!Contains(controls, control)) controls.push_back(control);
}

void ClearListeners(Button& button) { button.onClick.Clear(); }
void ClearListeners(Toggle& toggle) { toggle.onChange.Clear(); }
void ClearListeners(InputField& field) {
  field.onChange.Clear();
  field.onEndEdit.Clear();
}

template <class Control>
void Forget(std::vector<Ref<Control>>& controls) {
  // The member is emptied before the loop, and a control that has already gone is passed over.
  for (const Ref<Control>& control : std::exchange(controls, {})) {
    if (control) ClearListeners(*control);
  }
}

}  // namespace

void WindowBase::OnAwake() {
  WindowBehaviour::OnAwake();
  uiMask_ = gameObject->Child("UIMask")->Get<CanvasGroup>();
  uiContent_ = gameObject->Child("UIContent");
}

void WindowBase::OnShow() {
  // This must come before an override calls PauseLevel, which sets the flag again; cleared later,
  // the pause would never be given back.
  holdsPause_ = false;
  if (!Animates()) return;
  // A closing tween still under way would go on shrinking the content and, at its end, hide the
  // window that has just been shown.
  StopTweens(uiContent_);
  uiContent_->SetLocalScale(0.8f);
  const auto done = [self = Ref(this)] {
    if (self) self->OnShowAnimationEnd();
  };
  TweenScale(uiContent_, {1, 1}, {.seconds = 0.3f, .ease = Ease::OutBack, .done = done});
}

void WindowBase::OnDestroy() {
  Forget(buttons_);
  Forget(toggles_);
  Forget(inputFields_);
}

void WindowBase::SetVisible(bool isVisible) {
  const Ref<CanvasGroup> group = gameObject->Get<CanvasGroup>();
  group->SetAlpha(isVisible ? 1 : 0);
  group->blocks = isVisible;
  visible = isVisible;
}

void WindowBase::PauseLevel() {
  PlayEFAudio(Conf().Tuvrik时停);
  Time::SetScale(0);
  // The time scale is set on each call but the counter rises once, so a second call needs no
  // second release.
  if (std::exchange(holdsPause_, true)) return;
  PlayerManager& player = *PlayerManager::Instance();
  player.SetLockTime(player.LockTime() + 1);
}

void WindowBase::HideWindow() {
  // Clearing the flag here keeps a second call during the shrinking from lowering the counter
  // twice.
  if (std::exchange(holdsPause_, false)) {
    PlayerManager& player = *PlayerManager::Instance();
    player.SetLockTime(player.LockTime() - 1);
  }
  if (Scenes::ActiveName() == kLevelScene) SetVisible(false);

  // The name is copied instead of `this`, because the window may be gone by the time the tween
  // ends.
  const auto hide = [name = name] { UIModule::Ins().HideWindow(name); };
  if (!Animates()) return hide();
  StopTweens(uiContent_);
  TweenScale(uiContent_, {0.7f, 0.7f}, {.seconds = 0.2f, .ease = Ease::InBack, .done = hide});
}

void WindowBase::SetMaskViseble(bool isVisible) {
  if (UISetting::Ins().SINGMASK_SYSTEM) uiMask_->SetAlpha(isVisible ? 1 : 0);
}

bool WindowBase::Animates() const {
  return canvas->sortingOrder > kHighestStillOrder && !disableAnim_;
}

void WindowBase::AddButtonClickListener(Ref<Button> button, std::function<void()> action) {
  if (!button) return;
  Remember(buttons_, button);
  // Clearing before adding leaves one action on the button, however often a window sets it up.
  ClearListeners(*button);
  button->onClick.Add(this, std::move(action));
}

void WindowBase::AddToggleClickListener(Ref<Toggle> toggle,
                                        std::function<void(bool, Toggle&)> action) {
  if (!toggle) return;
  Remember(toggles_, toggle);
  ClearListeners(*toggle);
  toggle->onChange.Add(this, [toggle, action](bool isOn) { action(isOn, *toggle); });
}

void WindowBase::AddInputFieldListener(Ref<InputField> field,
                                       std::function<void(const std::string&)> onChange,
                                       std::function<void(const std::string&)> onEndEdit) {
  if (!field) return;
  Remember(inputFields_, field);
  ClearListeners(*field);
  // An empty function is not added, so passing two empty ones just clears the field.
  if (onChange) field->onChange.Add(this, std::move(onChange));
  if (onEndEdit) field->onEndEdit.Add(this, std::move(onEndEdit));
}

}  // namespace tupsanor
