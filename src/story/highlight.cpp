/*
 * Runs one timed highlight at a time: it stops the clock, darkens the screen, frames an element
 * and shows a text, then undoes it all. RunStep starts a routine that calls StartTutorialStep,
 * waits and calls EndTutorialStep. They share isTutorialActive: a start does nothing while it is
 * set, an end nothing while it is clear.
 */
#include "story/highlight.h"

#include "battle/player_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"

namespace tupsanor {

void FrameElement(Image& frame, const Rect& element) {
  frame.SetActive(true);
  // The 10 is added to the whole width and height: 100 by 40 gets a frame of 110 by 50.
  frame.rect()->SetSize(element.Size() + Vec2{10, 10});
  frame.SetPosition(element.WorldBox().Centre());
}

REGISTER_TYPE(TutorialManager, Behaviour);

void TutorialManager::Step::Describe(Type<Step>& type) {
  type.Field("target", &Step::target).Field("text", &Step::text).Field("duration", &Step::duration);
}

void TutorialManager::Describe(Type<TutorialManager>& type) {
  using T = TutorialManager;
  type.Field("darkenAlpha", &T::darkenAlpha).Field("darkenOverlay", &T::darkenOverlay);
  type.Field("highlightFrame", &T::highlightFrame).Field("tutorialPanel", &T::tutorialPanel);
  type.Field("steps", &T::steps).Watch("isTutorialActive", &T::isTutorialActive);
  type.Method("RunStep", &T::RunStep).Method("EndTutorialStep", &T::EndTutorialStep);
}

void TutorialManager::Start() {
  // A step may have begun already, and hiding now would strip it while the game stays stopped.
  if (!isTutorialActive) Hide();
}

void TutorialManager::Hide() {
  darkenOverlay->SetAlpha(0);
  darkenOverlay->blocks = false;
  if (highlightFrame) highlightFrame->SetActive(false);
  tutorialPanel->SetActive(false);
}

void TutorialManager::StartTutorialStep(Ref<Rect> target, const std::string& text) {
  if (isTutorialActive) return;
  isTutorialActive = true;
  Time::SetScale(0);
  darkenOverlay->SetAlpha(darkenAlpha);
  darkenOverlay->blocks = true;
  HighlightUIElement(target);
  tutorialPanel->SetActive(!text.empty());
  if (const auto label = tutorialPanel->GetInChildren<Text>()) label->SetText(text);
}

// A step is not in the pause counter, so a speed key or a closing panel would set the game going.
void TutorialManager::LateUpdate() {
  if (isTutorialActive) Time::SetScale(0);
}

void TutorialManager::EndTutorialStep() {
  if (!isTutorialActive) return;
  isTutorialActive = false;
  const Ref<PlayerManager> player = PlayerManager::Instance();
  // A lock that is still held keeps the game stopped when the step ends.
  Time::SetScale(player->LockTime() > 0 ? 0 : player->fightTimeSpeed);
  Hide();
}

void TutorialManager::HighlightUIElement(Ref<Rect> target) {
  if (highlightFrame && target) FrameElement(*highlightFrame, *target);
}

Routine TutorialManager::RunTutorialStep(Ref<Rect> target, std::string text, float duration) {
  StartTutorialStep(target, text);
  // The time scale is 0 here, so a wait in game time would not end.
  co_await RealSeconds(duration);
  EndTutorialStep();
}

void TutorialManager::RunStep(int index) {
  const Step& step = steps.at(index);
  // A second routine could not start its step, but its end would cut the running one short.
  if (!isTutorialActive) Run(RunTutorialStep(step.target, step.text, step.duration));
}

}  // namespace tupsanor
