/*
 * Checks how an Animator plays its states and how clips are put together, on small scenes written
 * as YAML in the tests. A state's events call a Probe, whose notes gather in a story that
 * Probe::Story() returns and empties, so each check sees what happened since the one before. A
 * frame is 1/60 second, and raising the animator's speed packs a long stretch of a clip into one
 * frame. Tests that look at the scene without running a frame first show what Play does on the
 * spot.
 */
#include "platform/animation/clip.h"
#include "platform/probe.h"
#include "platform/render/bitmap.h"

namespace tupsanor {
namespace {

// Has what events may call: a method without an argument, and a routine.
class Cued final : public Probe {
 public:
  // Events in the YAML name their method as text, so a method has to be registered here before a
  // state can call it.
  static void Describe(Type<Cued>& type) {
    type.Method("Ping", &Cued::Ping).Method("Later", &Cued::Later);
  }
  void Ping() { Note("ping"); }
  // Waits a frame before it notes anything, so a note that comes one frame after Ping's shows that
  // the event started a routine.
  Routine Later(std::string what) {
    co_await NextFrame();
    Note(what);
  }
};
REGISTER_TYPE(Cued, Probe);

class Animators : public ProbeTest {
 protected:
  // The states here are shared by most tests. In swing a clip of 2 seconds is squeezed into a
  // state of 1, so its mark and keys come at half their written time: blow at 0.5 seconds, the
  // collider's key at 0.25. The event at 0.9 is in the state's own seconds and is not squeezed.
  Ref<Object> unit = Make(R"(
    u:
      Probe: {}
      Collider: {}
      Animator:
        states:
          idle: {loop: true}
          spin: {length: 0.1, loop: true, events: [[0, Note, a], [0.05, Note, b], [end, Note, c]]}
          swing:
            clip:
              length: 2
              marks: {blow: 1}
              tracks: {arm.x: [[0, 0], [2, 4, linear]], .collider: [[0.5, false]]}
            length: 1
            next: idle
            restarts: true
            events: [[blow, Note, blow], [0.9, Note, late]]
          hold: {length: 0.5}
      children:
        arm: {pos: [1, 0]})");
  // Declared after unit because members are initialised in that order and this one reads it.
  Ref<Animator> animator = unit->Get<Animator>();
};

TEST_F(Animators, AClipExtendsOthersTrackByTrackAndMarkByMark) {
  WriteContent("clips/moves.yaml", R"(
base.sway:
  length: 2
  marks: {blow: 1, lift: 1.5}
  tracks: {arm.x: [[0, 1]], arm.y: [[0, 2]]}
kind.sway:
  extends: base.sway
  marks: {blow: 0.5}
  tracks: {arm.y: [[0, 3]], .alpha: [[0, 0.5]]}
loop.a: {extends: loop.b}
loop.b: {extends: [base.sway, loop.a]}
typo: {extends: base.swy}
)");
  const Clip* clip = LoadResource<Clip>("kind.sway");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length, 2);
  EXPECT_EQ(clip->marks, (std::map<std::string, float>{{"blow", 0.5f}, {"lift", 1.5f}}));
  std::string keyed;
  for (const Curve& curve : clip->curves) {
    keyed += fmt::format("{}:{}={} ", curve.path, static_cast<int>(curve.channel), curve.At(0));
  }
  // Each entry is path:channel=value at time 0. arm.x is inherited, arm.y is replaced as a whole
  // track, and the alpha track is new; its empty path stands for the animated object itself.
  EXPECT_EQ(keyed, "arm:0=1 arm:1=3 :13=0.5 ");

  // Loaded in this order, which is also the order of the two messages below. The second is loaded
  // because the first comes back null.
  EXPECT_FALSE(LoadResource<Clip>("loop.a") || LoadResource<Clip>("typo"));
  EXPECT_EQ(TakeErrors(),
            "clips/moves.yaml:11: 'loop.a' extends itself (loop.a > loop.b > loop.a); remove one "
            "link\nclips/moves.yaml:12: unknown clip 'base.swy'; did you mean 'base.sway'?");
}

TEST_F(Animators, ALongStepLosesNoEvent) {
  animator->Play("spin");
  // One frame now covers 15 / 60 = 0.25 seconds, or two and a half rounds of 0.1. The event that
  // falls exactly on the end of the step still belongs to it.
  animator->speed = 15;
  Frames();
  EXPECT_EQ(Probe::Story(), "u:a u:b u:c u:a u:b u:c u:a u:b");
  EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-3);
}

TEST_F(Animators, EventsCallMethodsStartRoutinesAndSetProperties) {
  const auto cued = Make(R"(
    c:
      Cued: {}
      Animator:
        states:
          go: {length: 0.2, events: [[0.05, Ping], [0.05, Later, x], [0.1, SetActive, false]]})");
  // Three frames reach 0.05, where both events are due. Ping notes at once, the routine a frame
  // later.
  Frames(3);
  EXPECT_EQ(Probe::Story(), "c:ping");
  Frames();
  EXPECT_EQ(Probe::Story(), "c:x");
  EXPECT_TRUE(cued->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(cued->ActiveSelf());
}

TEST_F(Animators, AStateIsStretchedFollowedAndUndone) {
  animator->Play("swing");
  // 29 frames end at 0.483 seconds, just short of the mark at 0.5, which the next frame reaches.
  Frames(29);
  EXPECT_EQ(Probe::Story(), "");
  Frames();
  EXPECT_EQ(Probe::Story(), "u:blow");
  // Track values are added to the resting place: halfway to 4 is 2, and the arm rests at x = 1.
  EXPECT_NEAR(unit->Child("arm")->Position().x, 3, 1e-3);
  EXPECT_FALSE(unit->Get<Collider>()->Enabled());
  // By now swing has ended and idle has followed. Idle keys neither the arm nor the collider, so
  // both are back as they were before.
  Pass(1);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(unit->Child("arm")->Position().x, 1);
  EXPECT_TRUE(unit->Get<Collider>()->Enabled());
}

TEST_F(Animators, AStateSwitchesAPictureAndTheNextPutsItBack) {
  for (const std::string picture : {"plain.png", "lit.png"}) {
    WriteContent(picture, "");
    Bitmap(1, 1).SavePng(scratch / "content" / picture);
  }
  const auto lamp = Make(R"(
    lamp:
      SpriteRenderer: {sprite: plain}
      Animator: {states: {dark: {}, lit: {clip: {tracks: {.sprite: [[0.05, lit]]}}, loop: true}}})");
  const auto renderer = lamp->Get<SpriteRenderer>();
  const Sprite* plain = renderer->sprite;
  lamp->Get<Animator>()->Play("lit");
  // The picture is keyed at 0.05 seconds, which is the third frame.
  Frames(2);
  EXPECT_EQ(renderer->sprite, plain);
  Frames();
  EXPECT_NE(renderer->sprite, plain);
  // No frame runs after this, so leaving the state must put the picture back within Play itself.
  lamp->Get<Animator>()->Play("dark");
  EXPECT_EQ(renderer->sprite, plain);
}

TEST_F(Animators, AClipThatWasLeftFiresNoMoreAndALateStartNothingEarlier) {
  unit->Get<Probe>()->then = [&](const std::string&) { animator->CrossFade("idle", 0.2f); };
  // One frame now spans the whole of swing. The fade that starts at blow must keep late, due in
  // the same step, from firing.
  animator->speed = 60;
  animator->Play("swing");
  Frames();
  EXPECT_EQ(Probe::Story(), "u:blow");
  // Starts at 0.6 of the state, past blow at 0.5, so only late is still to come.
  animator->PlayFrom("swing", 0.6f);
  Frames();
  EXPECT_EQ(Probe::Story(), "u:late");
}

TEST_F(Animators, AnEventThatHaltsTheClipHoldsBackTheRestOfTheStep) {
  unit->Get<Probe>()->then = [&](const std::string&) { animator->speed = 0; };
  // A frame would cover 2 seconds and run past the end of swing. Once blow has set the speed to 0,
  // the rest of that step is dropped and not made up for later, so the clip goes on from the mark.
  animator->speed = 120;
  animator->Play("swing");
  Frames(2);
  EXPECT_EQ(Probe::Story(), "u:blow");
  EXPECT_EQ(animator->CurrentState(), "swing");
  animator->speed = 1;
  Pass(1);
  EXPECT_EQ(Probe::Story(), "u:late");
}

TEST_F(Animators, AStateLeftWhileItIsEnteredSwitchesNothingMore) {
  const auto lamp = Make(R"(
    lamp:
      Animator:
        states:
          dark: {}
          lit: {clip: {tracks: {fuse.active: [[0, true]], flame.active: [[0, true]]}}}
      children: {fuse: {active: false, LifeProbe: {}}, flame: {active: false}})");
  // Switching the fuse on calls back into Play while lit is still being entered. The flame's track
  // comes after the fuse's and must then be left alone, or it would stay lit in a state that does
  // not know it.
  lamp->Child("fuse")->Get<Probe>()->then = [lamp](const std::string& what) {
    if (what == "enable") lamp->Get<Animator>()->Play("dark");
  };
  lamp->Get<Animator>()->Play("lit");
  EXPECT_EQ(lamp->Get<Animator>()->CurrentState(), "dark");
  EXPECT_FALSE(lamp->Child("flame")->ActiveSelf());
}

TEST_F(Animators, OnlyAStateMarkedSoRestarts) {
  for (const auto& [state, time] : {std::pair{"swing", 0.f}, {"hold", 0.5f}}) {
    animator->Play(state);
    // 15 frames are 0.25 seconds, half of hold. Playing hold again leaves it there, while swing
    // goes back to 0.
    Frames(15);
    animator->Play(state);
    animator->Play("missing");
    EXPECT_EQ(animator->CurrentState(), state);
    EXPECT_NEAR(animator->NormalizedTime(), time, 1e-3);
  }
  // hold neither loops nor leads on, but its time keeps counting past 1: 0.75 seconds add 1.5 to
  // the 0.5.
  Frames(45);
  EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-3);
}

// Each request is told, so that the play tester can list them; also one that an inactive object
// would have ignored anyway.
TEST_F(Animators, ARequestForAMissingStateIsIgnoredAndTold) {
  Names told;
  Tracked listener;
  Animator::MissingState().Add(&listener, [&](const std::string& object, std::string_view state) {
    told.push_back(object + ": " + std::string(state));
  });
  animator->Play("spin");
  animator->Play("missing");
  EXPECT_EQ(animator->CurrentState(), "spin");
  unit->SetActive(false);
  animator->Play("absent");
  // This state exists, so nothing is told, even though the inactive object does not play it.
  animator->Play("spin");
  EXPECT_EQ(Join(told, ", "), "u: missing, u: absent");
}

// Whichever comes later in the frame poses the arm, even while the other one holds still.
TEST_F(Animators, OfTwoThatKeyOneObjectTheLaterHasTheLastWord) {
  const auto rig = Make(R"(
    rig:
      Animator: {states: {hold: {clip: {tracks: {arm.x: [[0, 2]]}}, loop: true}}}
      children:
        arm:
          Animator: {states: {sway: {clip: {tracks: {.y: [[0, 0], [1, 1, linear]]}}, loop: true}}})");
  const Ref<Object> arm = rig->Child("arm");
  // Switching an animator off and on moves it behind the other in the frame's order.
  const auto later = [&](const Ref<Object>& holder) {
    holder->Get<Animator>()->SetEnabled(false);
    holder->Get<Animator>()->SetEnabled(true);
    Frames(10);
  };
  later(rig);
  // The one that comes later sets the whole position, so the y that the arm's own animator moves
  // does not show, and in the other order the rig's x does not.
  EXPECT_EQ(arm->Position(), Vec2(2, 0));
  later(arm);
  EXPECT_EQ(arm->Position().x, 0);
  EXPECT_GT(arm->Position().y, 0.1f);
  later(rig);
  EXPECT_EQ(arm->Position(), Vec2(2, 0));
}

// After a fade the held values are exact, and what the new state leaves alone is back at rest.
TEST_F(Animators, AFadeEndsOnTheHeldPoseAndTheRest) {
  const auto rig = Make(R"(
    rig:
      Animator:
        states:
          reach: {clip: {tracks: {arm.x: [[0, 3]], arm.sprite_rot: [[0, 30]]}}, loop: true}
          lift: {clip: {tracks: {arm.y: [[0, 0.5]]}}, loop: true}
      children:
        arm: {SpriteRenderer: {}})");
  const Ref<Object> arm = rig->Child("arm");
  Frames(3);
  rig->Get<Animator>()->CrossFade("lift", 0.1f);
  // Three frames are half of the fade: the arm is still on its way back, though CurrentState
  // already names the new state.
  Frames(3);
  EXPECT_GT(arm->Position().x, 0);
  EXPECT_EQ(rig->Get<Animator>()->CurrentState(), "lift");
  Frames(10);
  EXPECT_EQ(arm->Position(), Vec2(0, 0.5f));
  EXPECT_EQ(arm->Get<SpriteRenderer>()->clipPose, Pose{});
}

// Between fades a moving tint is worked out alone; a fade that follows starts from every node.
TEST_F(Animators, AMovingTintColoursItsPictureAndAFadeStartsWhereAllWere) {
  const auto rig = Make(R"(
    rig:
      Animator:
        states:
          glow: {clip: {tracks: {shade.alpha: [[0, 1], [1, 0, linear]], arm.x: [[0, 0], [1, 3, linear]]}}}
          rest: {loop: true}
      children:
        arm: {}
        shade: {SpriteRenderer: {}})");
  const Ref<Object> arm = rig->Child("arm");
  Frames(30);
  EXPECT_NEAR(rig->Child("shade")->Get<SpriteRenderer>()->clipTint.a, 0.5f, 0.02f);
  // Compared with the place one frame into the fade. A fade of a full second has hardly begun by
  // then, so the arm must still be close to where the clip had brought it.
  const float reached = arm->Position().x;
  EXPECT_NEAR(reached, 1.5f, 0.06f);
  rig->Get<Animator>()->CrossFade("rest", 1);
  Frames(1);
  EXPECT_NEAR(arm->Position().x, reached, 0.06f);
}

TEST_F(Animators, SpeedZeroHaltsAndSurvivesPooling) {
  animator->Play("spin");
  // Set before any frame has run, so not even the event at time 0 may fire.
  animator->speed = 0;
  Pass(1);
  EXPECT_EQ(Probe::Story(), "");
  // Going inactive and back returns the animator to its first state but leaves its speed alone, so
  // whoever halts one has to set the speed again.
  unit->SetActive(false);
  unit->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(animator->speed, 0);
}

}  // namespace
}  // namespace tupsanor
