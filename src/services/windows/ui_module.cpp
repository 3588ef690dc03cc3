#include "services/windows/ui_module.h"

#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/run_state.h"
#include "services/windows/window_config.h"

namespace tupsanor {

bool ButtonAudioExtend::OnButtonClick(Button& button) {
  if (button.m_IsUseClickAudio) PlayEFAudio(Conf().点击按钮);
  return true;
}

UIModule& UIModule::Ins() { return RunState<UIModule>(); }

void UIModule::Init() {
  uiCamera_ = Object::Find("UICamera")->Get<Camera>();
  uiRoot_ = Object::Find("UIRoot");
  uiRoot_->Keep();
  Button::SetClickHook(&ButtonAudioExtend::OnButtonClick);

  windowConfig_ = LoadResource<WindowConfig>("WindowConfig");
  if (!windowConfig_) throw ContentError("the window table WindowConfig could not be loaded");
  for (const auto& [name, path] : windowConfig_->windowDataList) LogInfo("{}  {}", name, path);
}

void UIModule::SetCanvasCamera(Ref<Camera> camera) {
  uiCamera_ = camera;
  for (const auto& window : allWindows_) {
    if (window->canvas) window->canvas->camera = camera;
  }
}

Ref<WindowBase> UIModule::FindWindow(const std::string& name) const {
  for (const auto& window : allWindows_) {
    if (window->name == name) return window.get();
  }
  return nullptr;
}

Ref<WindowBase> UIModule::GetWindow(const std::string& name) const {
  const Ref<WindowBase> window = FindWindow(name);
  if (!window) LogError("该窗口没有获取到：{}", name);
  return window;
}

Ref<WindowBase> UIModule::Create(const Kind& kind) {
  const Template* original =
      windowConfig_ ? LoadResource<Template>(windowConfig_->PathOf(kind.name)) : nullptr;
  if (!original) return nullptr;
  const Ref<Object> object = Instantiate(original, {.parent = uiRoot_});
  object->name = kind.name;

  WindowBase& window = *allWindows_.emplace_back(kind.make());
  window.gameObject = object;
  window.name = kind.name;
  window.canvas = object->Get<Canvas>();
  window.canvas->camera = uiCamera_;
  return &window;
}

Ref<WindowBase> UIModule::PopUp(const Kind& kind) {
  Ref<WindowBase> window = FindWindow(kind.name);
  if (!window) window = Create(kind);
  if (!window) {
    LogError("没有加载到对应的窗口，窗口名字：{}", kind.name);
    return nullptr;
  }
  if (window->gameObject && !Contains(visibleWindows_, window)) Show(*window);
  return window;
}

void UIModule::PreLoad(const Kind& kind) {
  if (FindWindow(kind.name)) return;
  const Ref<WindowBase> window = Create(kind);
  if (!window) return LogError("预加载窗口错误 窗口名字：{}", kind.name);
  window->SetVisible(false);
  LogInfo("预加载窗口 窗口名字：{}", kind.name);
}

void UIModule::Show(WindowBase& window) {
  window.gameObject->SetSiblingIndex(kIntMax);
  if (!window.isAwake) window.OnAwake();
  visibleWindows_.push_back(&window);
  window.SetVisible(true);
  RefreshMasks();
  window.OnShow();
}

void UIModule::HideWindow(const std::string& name) {
  if (const Ref<WindowBase> window = FindWindow(name)) Hide(*window);
}

void UIModule::Hide(WindowBase& window) {
  if (RemoveFirst(visibleWindows_, &window)) {
    if (window.gameObject) window.SetVisible(false);
    RefreshMasks();
    window.OnHide();
  }
  if (poppingStack_ && std::exchange(window.PopStack, false)) PopStackWindow();
}

void UIModule::DestroyWindow(const std::string& name) {
  const auto found = std::ranges::find(allWindows_, name, &WindowBase::name);
  if (found == allWindows_.end()) return;
  const std::unique_ptr<WindowBase> window = std::move(*found);
  allWindows_.erase(found);
  Hide(*window);
  window->OnDestroy();
  if (window->gameObject) window->gameObject->Destroy();
}

void UIModule::DestroyAllWindow(const Names& filterList) {
  Names newestFirst;
  for (const auto& window : allWindows_) newestFirst.insert(newestFirst.begin(), window->name);
  for (const std::string& name : newestFirst) {
    if (!Contains(filterList, name)) DestroyWindow(name);
  }
}

void UIModule::RefreshMasks() {
  const auto rank = [](const WindowBase& window) {
    return std::pair(window.canvas->sortingOrder, window.gameObject->SiblingIndex());
  };
  WindowBase* top = nullptr;
  for (const Ref<WindowBase>& window : visibleWindows_) {
    if (!window->gameObject) continue;
    window->SetMaskViseble(false);
    if (!top || rank(*window) > rank(*top)) top = window;
  }
  if (top) top->SetMaskViseble(true);
}

void UIModule::StartPopFirstStackWindow() {
  if (!std::exchange(poppingStack_, true)) PopStackWindow();
}

bool UIModule::PopStackWindow() {
  while (!windowStack_.empty()) {
    const Queued next = std::move(windowStack_.front());
    windowStack_.pop_front();
    const Ref<WindowBase> window = PopUp(next.kind);
    if (!window) continue;

    window->PopStack = true;
    window->PopStackListener = next.callback;
    if (next.callback) next.callback(*window);
    if (window) window->PopStackListener = nullptr;
    return true;
  }
  poppingStack_ = false;
  return false;
}

}  // namespace tupsanor
