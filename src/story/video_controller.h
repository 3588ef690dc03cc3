// VideoController: plays a cut scene over the level scene, and hands over to what follows it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.h"

namespace tupsanor {

class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Rect;
class VideoClip;
class VideoImage;
class VideoPlayer;

class VideoController final : public Behaviour {
 public:
  static void Describe(Type<VideoController>& type);
  // The clip of that name, or else its variant for that twin; null when there is neither.
  static const VideoClip* FindClip(const std::string& videoName, bool isMovrelt);

  Ref<VideoPlayer> videoPlayer;
  Ref<VideoImage> videoDisplay;
  // A layout may leave these out.
  Ref<Rect> videoContainer;  // takes the clip's shape
  Ref<AudioSource> soundtrack;
  Ref<CanvasGroup> skipButtonGroup;
  Ref<Button> skipButton;
  Ref<Image> topBlackBar, bottomBlackBar, leftBlackBar, rightBlackBar;

  float skipButtonShowDelay = 1;
  float fadeDuration = 0.5f;

  bool isPrepared = false;
  bool isFading = false;
  float currentAlpha = 0;
  float videoAspectRatio = 0;

  void PlayVideoByName(const std::string& videoName);
  void SkipVideo();
  void FadeIn();
  void FadeOut();

  void Wake() override;
  void Update() override;

 private:
  void DebugVideoSetup() const;
  void OnVideoPrepared();
  void OnVideoEnd();
  void Reset();
  void AdjustBlackBars();
  void SetBlackBarsActive(bool top, bool bottom, bool left, bool right);
  void UpdateVideoAlpha(float alpha);
  void ShowSkipButton(bool show);
  Routine FadeVideo(float startAlpha, float targetAlpha);
  Routine ShowSkipButtonAfterDelay();

  std::string videoName_;
  std::optional<Vec2> fittedScreen_;  // the screen size that the bars were fitted to
};

}  // namespace tupsanor
