// TutorialManager: a timed step that stops the game, darkens the screen and frames one UI element.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class CanvasGroup;
class Image;
class Rect;

// Shows the frame around the element.
void FrameElement(Image& frame, const Rect& element);

class TutorialManager final : public Behaviour {
 public:
  struct Step {
    static void Describe(Type<Step>& type);
    Ref<Rect> target;
    std::string text;
    float duration = 2;
  };
  static void Describe(Type<TutorialManager>& type);

  bool isTutorialActive = false;
  float darkenAlpha = 0.7f;
  Ref<CanvasGroup> darkenOverlay;
  Ref<Image> highlightFrame;
  Ref<Object> tutorialPanel;  // shows a step's text
  std::vector<Step> steps;

  void StartTutorialStep(Ref<Rect> target, const std::string& text);
  void EndTutorialStep();
  void HighlightUIElement(Ref<Rect> target);
  // The duration is in real seconds.
  Routine RunTutorialStep(Ref<Rect> target, std::string text, float duration);
  // One of `steps`, for a cue.
  void RunStep(int index);

  void Start() override;
  void LateUpdate() override;

 private:
  void Hide();
};

}  // namespace tupsanor
