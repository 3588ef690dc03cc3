// The bases of the menu windows. A window is a plain object around an instance of its template,
// which has a Canvas and a CanvasGroup, the children "UIMask" and "UIContent", and a data component
// that refers to its controls. Its class, its template and its row in WindowConfig share one name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace tupsanor {

class Button;
class Canvas;
class CanvasGroup;
class InputField;
class Toggle;
class WindowBase;

using WindowCallback = std::function<void(WindowBase&)>;

class WindowBehaviour : public Tracked {
 public:
  virtual void OnAwake() { isAwake = true; }  // once, before the first show
  virtual void OnShow() {}
  virtual void OnUpdate() {}  // for the window's own use: UIModule never calls it
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  virtual void SetVisible(bool /*isVisible*/) {}

  Ref<Object> gameObject;
  Ref<Canvas> canvas;
  std::string name;
  bool visible = false;
  bool PopStack = false;  // it came from the queue, which goes on when it hides
  WindowCallback PopStackListener;
  bool isAwake = false;

 protected:
  WindowBehaviour() = default;
};

// Overrides call the base; OnShow does so first.
class WindowBase : public WindowBehaviour {
 public:
  void OnAwake() override;
  void OnShow() override;
  void OnDestroy() override;
  // The object stays active: it only turns clear and lets the pointer through.
  void SetVisible(bool isVisible) override;

  // Closes the window as its own close button does, and ends the pause that it began, if any.
  void HideWindow();
  void SetMaskViseble(bool isVisible);

  // Each replaces the listeners that code gave the control before, and ignores a missing control.
  void AddButtonClickListener(Ref<Button> button, std::function<void()> action);
  void AddToggleClickListener(Ref<Toggle> toggle, std::function<void(bool, Toggle&)> action);
  void AddInputFieldListener(Ref<InputField> field,
                             std::function<void(const std::string&)> onChange,
                             std::function<void(const std::string&)> onEndEdit);
  // `window.AddButtonClickListener(closeButton, &ShopWindow::OnCloseButtonClick)`
  template <class W>
  void AddButtonClickListener(Ref<Button> button, void (W::*method)()) {
    AddButtonClickListener(button, [&self = dynamic_cast<W&>(*this), method] { (self.*method)(); });
  }

 protected:
  virtual void OnShowAnimationEnd() {}
  // For OnShow in a level: sounds the time stop and pauses the game until HideWindow.
  void PauseLevel();

  Ref<Object> uiContent_;
  bool disableAnim_ = false;

 private:
  bool Animates() const;

  std::vector<Ref<Button>> buttons_;
  std::vector<Ref<Toggle>> toggles_;
  std::vector<Ref<InputField>> inputFields_;
  Ref<CanvasGroup> uiMask_;
  bool holdsPause_ = false;
};

}  // namespace tupsanor
