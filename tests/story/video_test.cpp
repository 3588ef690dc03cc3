/*
 * Plays story videos through the level's VideoController and checks the picture, the bars around
 * it, the skip button and the hand-over to the dialogue that follows. The controller's object
 * stays live while a clip plays and goes inactive when it ends, is skipped or fails. Each of these
 * ways must lead on to a dialogue, so that the story cannot get stuck on a video.
 */
#include "platform/system/screen.h"
#include "platform/ui/canvas.h"
#include "platform/video/video_player.h"
#include "story/dialogue_panel.h"
#include "story/video_controller.h"
#include "story_test.h"

namespace tupsanor {
namespace {

class VideoTest : public StoryTest {
 protected:
  const Ref<VideoController> video = Ui().VideoController->Get<VideoController>();
};

TEST_F(VideoTest, PlaysTheChosenTwinsClipAtItsOwnRateWhateverTheSpeed) {
  GameManager::Instance()->isMovrelt = false;
  // If the clip followed the game's speed, it would be over in about 3.3 s instead of the 6.5 s or
  // so checked below.
  Time::SetScale(2);
  video->PlayVideoByName("获得风元素力");
  EXPECT_EQ(video->videoPlayer->clip->Name(), "获得风元素力Tezzora");
  Pass(6.4f);
  EXPECT_TRUE(video->videoPlayer->IsPlaying());
  Pass(0.2f);
  EXPECT_FALSE(video->Live());
  // The last picture is given up when the clip ends.
  EXPECT_TRUE(video->videoPlayer->Picture().pixels.empty());
  EXPECT_EQ(Ui().DialoguePanel->currDiaId, 10);
}

TEST_F(VideoTest, EveryClipFadesInAndOffersItsSkipOnlyAfterTheDelay) {
  const CanvasGroup& skip = *video->skipButtonGroup;
  // The second round shows that the fade and the skip button start afresh rather than keep their
  // state from the first.
  for (const int round : {1, 2}) {
    SCOPED_TRACE(round);
    video->PlayVideoByName("风龙过往");
    ASSERT_TRUE(PassUntil([&] { return video->isPrepared; }, 0.5f));
    EXPECT_LT(video->currentAlpha, 0.1f);
    Pass(0.55f);
    EXPECT_EQ(video->currentAlpha, 1);
    EXPECT_EQ(skip.Alpha(), 0);
    EXPECT_FALSE(skip.interactable);
    Pass(0.5f);
    EXPECT_EQ(skip.Alpha(), 1);
    EXPECT_TRUE(skip.interactable);
    // The first ends by itself, the second by the skip button; either goes on to dialogue 36.
    if (round == 2) video->SkipVideo();
    ASSERT_TRUE(PassUntil([&] { return !video->Live(); }, 12));
    EXPECT_EQ(Ui().DialoguePanel->currDiaId, 36);
    Ui().DialoguePanel->SkipDialogue();
  }
}

TEST_F(VideoTest, BarsFillTheScreenBesideThePicture) {
  video->PlayVideoByName("风龙过往");
  // The first size has the picture's shape and needs no bars. At 1024 by 768 the picture is 576
  // high, which leaves 96 above and below; at 2400 by 1080 it is 1920 wide, which leaves 240 on
  // each side.
  for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
    Screen::SetSize(size);
    Frames(3);
    const Vec2 screen = video->Get<Rect>()->WorldBox().Size();
    // Starts as the picture's box and is stretched to the outer edges of the bars, so at the end
    // it must be as large as the screen.
    Bounds covered = video->videoContainer->WorldBox();
    EXPECT_EQ(video->topBlackBar->Live(), size.x == 1024);
    EXPECT_EQ(video->leftBlackBar->Live(), size.x == 2400);
    if (video->topBlackBar->Live()) {
      // The bar has to touch the picture, with neither a gap nor an overlap.
      EXPECT_NEAR(video->topBlackBar->rect()->WorldBox().min.y, covered.max.y, 1e-3);
      covered.max.y = video->topBlackBar->rect()->WorldBox().max.y;
      covered.min.y = video->bottomBlackBar->rect()->WorldBox().min.y;
    }
    if (video->leftBlackBar->Live()) {
      EXPECT_NEAR(video->leftBlackBar->rect()->WorldBox().max.x, covered.min.x, 1e-3);
      covered.min.x = video->leftBlackBar->rect()->WorldBox().min.x;
      covered.max.x = video->rightBlackBar->rect()->WorldBox().max.x;
    }
    EXPECT_LT(Distance(covered.Size(), screen), 1e-3);
  }
}

TEST_F(VideoTest, AMissingOrBrokenClipIsLoggedAndTheStoryGoesOn) {
  const auto expectHandOver = [&](const char* error) {
    EXPECT_TRUE(PassUntil([&] { return !video->Live(); }));
    EXPECT_TRUE(Contains(TakeErrors(), error));
    EXPECT_TRUE(Ui().DialoguePanel->isPlaying);
    Ui().DialoguePanel->SkipDialogue();
  };
  video->PlayVideoByName("龙灾平息续");
  expectHandOver("找不到视频: 龙灾平息续");

  const std::filesystem::path whole = VideoController::FindClip("龙灾平息", true)->file;
  const auto size = std::filesystem::file_size(whole);
  VideoClip broken;
  broken.file = scratch / "broken.ogv";
  // An empty file, then one cut in half. Writing size * 0 gives both entries the one type that the
  // list needs.
  for (const auto kept : {size * 0, size / 2}) {
    std::filesystem::copy_file(whole, broken.file,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(broken.file, kept);
    video->PlayVideoByName("龙灾平息");
    // Swapped in before a frame has run. The clip is a local, so the hand-over must be waited for
    // before it goes out of scope.
    video->videoPlayer->clip = &broken;
    expectHandOver("cut short");
  }
}

}  // namespace
}  // namespace tupsanor
