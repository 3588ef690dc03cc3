/*
 * Plays a named clip between fitted black bars, then starts what the story has next.
 * PlayVideoByName resets the state, finds the clip and has the player prepare it; the prepared
 * event fits the bars, starts picture and sound, fades in and sets the delay of the skip button. A
 * finish, a failure, a skip and a clip that is not found all lead to OnVideoEnd, which resets,
 * hides the object and chooses the sequel by the clip's name.
 */
#include "story/video_controller.h"

#include "hud/result_panels.h"
#include "hud/ui_manager.h"
#include "menus/new_game_panel.h"
#include "platform/platform.h"
#include "platform/system/screen.h"
#include "platform/ui/ui.h"
#include "platform/video/video_player.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"
#include "story/dialogue_panel.h"

namespace tupsanor {
namespace {

// The number is a template argument so that each instance fits the plain function pointer of a row
// in kSequels.
template <int diaId>
void OpenDialogue(UIManager& ui) {
  ui.DialoguePanel->Show(true, diaId);
}

// What follows a clip: the first row with a part of its name decides.
constexpr std::pair<std::string_view, void (*)(UIManager&)> kSequels[] = {
    {"开场动画", [](UIManager& ui) { ui.CharaChoosePanel->Show(true); }},
    {"开场", [](UIManager&) { 角色选择面板::StartFirstLevel(); }},
    {"获得风元素力", OpenDialogue<10>},
    {"Sorquen打法师", [](UIManager& ui) { ui.VictoryPanel->AfterDia(); }},
    {"龙灾平息", OpenDialogue<31>},
    {"风龙过往", OpenDialogue<36>},
    {"风暴平息", OpenDialogue<60>},
};

void PlaceBar(Ref<Image> bar, Vec2 position, Vec2 size) {
  if (!bar) return;
  bar->rect()->SetSize(size);
  bar->rect()->SetAnchoredPosition(position);
}

}  // namespace

REGISTER_TYPE(VideoController, Behaviour);

void VideoController::Describe(Type<VideoController>& type) {
  using V = VideoController;
  type.Field("videoPlayer", &V::videoPlayer).Field("videoDisplay", &V::videoDisplay);
  type.Field("videoContainer", &V::videoContainer).Field("soundtrack", &V::soundtrack);
  type.Field("skipButtonGroup", &V::skipButtonGroup).Field("skipButton", &V::skipButton);
  type.Field("topBlackBar", &V::topBlackBar).Field("bottomBlackBar", &V::bottomBlackBar);
  type.Field("leftBlackBar", &V::leftBlackBar).Field("rightBlackBar", &V::rightBlackBar);
  type.Field("skipButtonShowDelay", &V::skipButtonShowDelay)
      .Field("fadeDuration", &V::fadeDuration);
  type.Watch("isPrepared", &V::isPrepared).Watch("currentAlpha", &V::currentAlpha);
  type.Method("PlayVideoByName", &V::PlayVideoByName).Method("SkipVideo", &V::SkipVideo);
  type.Method("FadeIn", &V::FadeIn).Method("FadeOut", &V::FadeOut);
}

const VideoClip* VideoController::FindClip(const std::string& videoName, bool isMovrelt) {
  const std::string path = "图片/对话/视频/" + videoName;
  if (const VideoClip* clip = LoadResource<VideoClip>(path)) return clip;
  return LoadResource<VideoClip>(path + kTwins[isMovrelt ? 0 : 1]);
}

void VideoController::Wake() {
  if (videoDisplay) {
    videoDisplay->source = videoPlayer;
  } else {
    LogError("VideoDisplay未分配!");
  }
  videoPlayer->prepared.Add(this, &VideoController::OnVideoPrepared);
  videoPlayer->finished.Add(this, &VideoController::OnVideoEnd);
  // A failure is treated as a finish, so that a clip which cannot play does not hold up the story.
  videoPlayer->failed.Add(this, &VideoController::OnVideoEnd);
  if (skipButton) skipButton->onClick.Add(this, &VideoController::SkipVideo);
  Reset();
  DebugVideoSetup();
}

void VideoController::DebugVideoSetup() const {
  LogInfo("=== 视频设置调试信息 ===");
  LogInfo("Screen: {}x{}", Screen::Width(), Screen::Height());
  LogInfo("VideoPlayer: {}", bool(videoPlayer));
  LogInfo("VideoDisplay: {}", bool(videoDisplay));
  if (videoDisplay) LogInfo("VideoDisplay Texture: {}", bool(videoDisplay->source));
  LogInfo("=========================");
}

void VideoController::Reset() {
  StopRoutines();
  // A fade that StopRoutines cuts off never reaches its own line that clears isFading. Left set,
  // it would make the next FadeIn do nothing, and the new clip would stay at alpha 0.
  isPrepared = isFading = false;
  fittedScreen_.reset();
  ShowSkipButton(false);
  SetBlackBarsActive(false, false, false, false);
  UpdateVideoAlpha(0);
}

void VideoController::PlayVideoByName(const std::string& videoName) {
  SetActive(true);
  Reset();
  videoName_ = videoName;
  videoPlayer->clip = FindClip(videoName, GameManager::Instance()->isMovrelt);
  if (videoPlayer->clip) return videoPlayer->Prepare();
  LogError("找不到视频: {}", videoName);
  OnVideoEnd();
}

void VideoController::OnVideoPrepared() {
  isPrepared = true;
  videoAspectRatio = videoPlayer->Size().x / videoPlayer->Size().y;
  LogInfo("视频宽高比: {}, 屏幕宽高比: {}", videoAspectRatio, Screen::Aspect());
  if (videoContainer) {
    LogInfo("宽高比设置完成: {}", videoAspectRatio);
  } else {
    LogError("VideoContainer未分配!");
  }
  AdjustBlackBars();
  videoPlayer->Play();
  if (soundtrack) {
    soundtrack->clip = LoadResource<AudioClip>("音频/视频/" + videoName_);
    soundtrack->volume = AudioManager::Instance()->EFAudioVolume();
    soundtrack->Play();
  }
  FadeIn();
  Run(ShowSkipButtonAfterDelay());
}

void VideoController::Update() {
  // After a Reset fittedScreen_ is empty and so differs from every size; isPrepared keeps the bars
  // from being fitted before the clip's ratio is known.
  if (isPrepared && fittedScreen_ != Screen::Size()) AdjustBlackBars();
}

void VideoController::AdjustBlackBars() {
  fittedScreen_ = Screen::Size();
  const float clip = videoAspectRatio, screen = Screen::Aspect();
  LogInfo("调整黑边: 视频比例={}, 屏幕比例={}, 屏幕尺寸={}x{}", clip, screen, Screen::Width(),
          Screen::Height());
  // The tolerance is relative, so that two ratios which differ only by float rounding count as
  // equal and show no hairline bars.
  const bool alike = std::abs(screen - clip) < 1e-6f * std::max(screen, clip);
  const bool narrow = !alike && screen < clip, wide = !alike && screen > clip;
  SetBlackBarsActive(narrow, narrow, wide, wide);

  // The room is the screen in canvas units. If the canvas were 1600 wide, a 4:3 screen would give
  // 1600 by 1200; a 16:9 clip then takes 1600 by 900, which leaves a bar of (1200 - 900) / 2 = 150
  // above and below.
  const Vec2 room{Canvas::kWidth, Canvas::kWidth / screen};
  const Vec2 picture = narrow ? Vec2{room.x, room.x / clip} : Vec2{room.y * clip, room.y};
  const Vec2 bar = (room - picture) / 2;
  if (videoContainer) videoContainer->SetSize(picture);
  // Each bar is moved from its anchor by half its own thickness, 75 for a bar of 150, with
  // opposite signs for opposite sides.
  PlaceBar(topBlackBar, {0, -bar.y / 2}, {room.x, bar.y});
  PlaceBar(bottomBlackBar, {0, bar.y / 2}, {room.x, bar.y});
  PlaceBar(leftBlackBar, {bar.x / 2, 0}, {bar.x, room.y});
  PlaceBar(rightBlackBar, {-bar.x / 2, 0}, {bar.x, room.y});
}

void VideoController::SetBlackBarsActive(bool top, bool bottom, bool left, bool right) {
  if (topBlackBar) topBlackBar->SetActive(top);
  if (bottomBlackBar) bottomBlackBar->SetActive(bottom);
  if (leftBlackBar) leftBlackBar->SetActive(left);
  if (rightBlackBar) rightBlackBar->SetActive(right);
}

void VideoController::FadeIn() {
  // A request during a fade is dropped, not queued, so two routines never write the alpha at once.
  if (!isFading) Run(FadeVideo(0, 1));
}

void VideoController::FadeOut() {
  if (!isFading) Run(FadeVideo(1, 0));
}

Routine VideoController::FadeVideo(float startAlpha, float targetAlpha) {
  isFading = true;
  // With a fadeDuration of 0 the loop is skipped, so there is no division by zero and the target
  // is set at once.
  for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::Delta()) {
    UpdateVideoAlpha(Lerp(startAlpha, targetAlpha, elapsed / fadeDuration));
    co_await NextFrame();
  }
  // The last step in the loop falls short of the target, so the exact value is set here.
  UpdateVideoAlpha(targetAlpha);
  isFading = false;
  // Only a fade to 0 goes on to stop picture and sound. It does not call OnVideoEnd, so by itself
  // it starts no sequel.
  if (targetAlpha > 0) co_return;
  videoPlayer->Stop();
  if (soundtrack) soundtrack->Stop();
}

void VideoController::UpdateVideoAlpha(float alpha) {
  currentAlpha = alpha;
  if (videoDisplay) videoDisplay->color.a = alpha;
  for (const Ref<Image>& bar : {topBlackBar, bottomBlackBar, leftBlackBar, rightBlackBar}) {
    if (bar) bar->color.a = alpha;
  }
}

void VideoController::ShowSkipButton(bool show) {
  if (!skipButtonGroup) return;
  skipButtonGroup->SetAlpha(show ? 1 : 0);
  skipButtonGroup->interactable = skipButtonGroup->blocks = show;
}

Routine VideoController::ShowSkipButtonAfterDelay() {
  co_await Seconds(skipButtonShowDelay);
  // The clip may have been stopped during the delay: FadeOut does so without a Reset, which leaves
  // this routine running.
  if (videoPlayer->IsPlaying()) ShowSkipButton(true);
}

void VideoController::SkipVideo() {
  LogInfo("skip");
  // A skip while the clip is still being prepared is ignored, so the sequel cannot start ahead of
  // it.
  if (videoPlayer->IsPlaying()) OnVideoEnd();
}

// It hides first, so that what follows may itself start a clip.
void VideoController::OnVideoEnd() {
  LogInfo("OnVideoEnd");
  Reset();
  SetActive(false);
  // The order of the rows matters: "开场动画" also contains "开场", so the longer name has to come first
  // or it would start the first level. A name that matches no row just ends.
  for (const auto& [part, follow] : kSequels) {
    if (Contains(videoName_, part)) return follow(*UIManager::Instance());
  }
}

}  // namespace tupsanor
