// UIModule: makes the menu windows on first demand, below the persistent UI root, and shows and
// hides them: `UIModule::Ins().PopUpWindow<ShopWindow>()`.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "services/windows/window_base.h"

namespace tupsanor {

class Camera;
struct WindowConfig;

// The hook through which every button sounds its click.
struct ButtonAudioExtend {
  static bool OnButtonClick(Button& button);
};

class UIModule {
 public:
  static UIModule& Ins();

  // Takes the scene's "UICamera" and "UIRoot", and reads the window table.
  void Init();
  void SetCanvasCamera(Ref<Camera> camera);

  // Null, with an error, when its template is missing.
  template <class T>
  Ref<T> PopUpWindow() {
    return PopUp(KindOf<T>()).template As<T>();
  }
  // Null, with an error, when it has not been made.
  template <class T>
  Ref<T> GetWindow() const {
    return GetWindow(ClassName(typeid(T))).template As<T>();
  }
  Ref<WindowBase> GetWindow(const std::string& name) const;
  // As GetWindow, without the error.
  Ref<WindowBase> FindWindow(const std::string& name) const;
  // In the order in which they were shown.
  const std::vector<Ref<WindowBase>>& VisibleWindows() const { return visibleWindows_; }

  // At once, and without touching the pause counter.
  template <class T>
  void HideWindow() {
    HideWindow(ClassName(typeid(T)));
  }
  void HideWindow(const std::string& name);

  template <class T>
  void DestroyWindow() {
    DestroyWindow(ClassName(typeid(T)));
  }
  // Spares the windows named in the list.
  void DestroyAllWindow(const Names& filterList = {});
  // Makes it hidden; it wakes at its first show.
  template <class T>
  void PreLoadWindow() {
    PreLoad(KindOf<T>());
  }

  // The queue shows windows one after another, each when the one before it has been hidden.
  template <class T>
  void PushWindowToStack(WindowCallback popCallBack = {}) {
    windowStack_.push_back({KindOf<T>(), std::move(popCallBack)});
  }
  template <class T>
  void PushAndPopStackWindow(WindowCallback popCallBack = {}) {
    PushWindowToStack<T>(std::move(popCallBack));
    StartPopFirstStackWindow();
  }
  void StartPopFirstStackWindow();
  // False when the queue had no window to show.
  bool PopStackWindow();
  void ClearStackWindows() { windowStack_.clear(); }

 private:
  struct Kind {
    std::string name;
    std::unique_ptr<WindowBase> (*make)();
  };
  struct Queued {
    Kind kind;
    WindowCallback callback;
  };

  template <class T>
  static Kind KindOf() {
    return {ClassName(typeid(T)),
            []() -> std::unique_ptr<WindowBase> { return std::make_unique<T>(); }};
  }
  Ref<WindowBase> PopUp(const Kind& kind);
  void PreLoad(const Kind& kind);
  Ref<WindowBase> Create(const Kind& kind);
  void Show(WindowBase& window);
  void Hide(WindowBase& window);
  void DestroyWindow(const std::string& name);
  void RefreshMasks();

  Ref<Camera> uiCamera_;
  Ref<Object> uiRoot_;
  const WindowConfig* windowConfig_ = nullptr;
  std::vector<std::unique_ptr<WindowBase>> allWindows_;  // in the order of their making
  std::vector<Ref<WindowBase>> visibleWindows_;
  std::deque<Queued> windowStack_;
  bool poppingStack_ = false;
};

}  // namespace tupsanor
