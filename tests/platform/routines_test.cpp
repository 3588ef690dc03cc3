/*
 * Runs coroutines and delayed calls on a noting probe, moves time on by frames or seconds, and
 * compares the notes with the order expected. Probe::Story() hands out the notes gathered since it
 * was last read, so where it is read decides what the next check sees. A frame is 1/60 s at scale
 * 1, which is why waits can be checked as exact frame counts.
 */
#include "platform/core/stage.h"
#include "platform/probe.h"

namespace tupsanor {
namespace {

class Actor final : public Probe {
 public:
  void Count() { ++number; }
  void Ring() { Note("ring"); }
  void Knock() { Note("knock"); }
  void RingAgain() {
    Note("again");
    After(0, &Actor::Ring);
  }
  // Takes the text by value because the coroutine still needs it after its caller has returned; a
  // reference could dangle across the wait.
  Routine Say(float seconds, std::string what) {
    co_await Seconds(seconds);
    Note(what);
  }
  Routine RingSoon() { return Say(0, "soon"); }
  Routine CountSteps() {
    while (true) {
      co_await NextFixedStep();
      ++number;
    }
  }
  Routine Around(Routine inner) {
    co_await std::move(inner);
    Note("after");
  }
  // No wait lies between the deed and "runs-on", so that note shows the code after a deed still
  // running, while "resumed" shows that the routine outlived the deed by a frame.
  Routine Do(std::function<void()> deed) {
    co_await NextFrame();
    deed();
    Note("runs-on");
    co_await NextFrame();
    Note("resumed");
  }
};
REGISTER_TYPE(Actor, Probe);

class Routines : public ProbeTest {
 protected:
  Ref<Actor> NewActor(std::string name) { return Object::Create(name)->Add<Actor>(); }
  Ref<Actor> a = NewActor("a");
};

TEST_F(Routines, WaitsAreExactInFrames) {
  // A wait of 0.1 s takes 6 frames, or 3 at double speed. The handle must hold up to the frame
  // before the last and be empty right after it.
  for (const auto& [scale, frames] : {std::pair{1.f, 6}, {2.f, 3}}) {
    Time::SetScale(scale);
    const RoutineHandle handle = a->Run(a->Say(0.1f, "now"));
    Frames(frames - 1);
    EXPECT_TRUE(handle);
    Frames();
    EXPECT_FALSE(handle);
  }
}

TEST_F(Routines, AFixedStepWaitEndsInEachStepThatFollows) {
  for (const int scale : {0, 1, 2}) {
    const auto counter = NewActor("counter");
    Time::SetScale(static_cast<float>(scale));
    counter->Run(counter->CountSteps());
    Frames(3);
    EXPECT_EQ(counter->number, 3 * scale);
    counter->object()->Destroy();
  }
}

TEST_F(Routines, APauseHoldsGameTimeOnly) {
  Time::SetScale(0);
  a->Run(a->Say(0.1f, "game"));
  a->Run(a->Say(kForever, "never"));
  a->After(0, &Actor::Ring);
  // At scale 0 only this routine gets on, since it waits for frames and not for game time.
  a->Run(a->Do([] {}));
  Pass(1);
  EXPECT_EQ(Probe::Story(), "a:runs-on a:resumed");
  Time::SetScale(1);
  Pass(1);
  EXPECT_EQ(Probe::Story(), "a:ring a:game");
}

TEST_F(Routines, OneThatEndsItsOwnerRunsOnToItsNextWait) {
  const std::function<void(Actor&)> deeds[] = {[](Actor& self) { self.StopRoutines(); },
                                               [](Actor& self) { self.object()->Destroy(); },
                                               [](Actor& self) {
                                                 self.SetActive(false);
                                                 self.SetActive(true);
                                               }};
  for (const auto& deed : deeds) {
    const auto actor = NewActor("b");
    // Neither "resumed" nor the outer "after" may follow; switching off and on again within one
    // deed does not revive the routine.
    actor->Run(actor->Around(actor->Do([&] { deed(*actor); })));
    Frames(5);
    EXPECT_EQ(Probe::Story(), "b:runs-on");
  }
  a->SetActive(false);
  EXPECT_FALSE(a->Run(a->Say(0, "inactive")));
}

// Then the one that awaits it goes on at once, not when the wait of the ended one would be over.
TEST_F(Routines, OneEndsWithTheObjectWhoseMemberItIs) {
  const auto b = NewActor("b");
  const RoutineHandle alone = a->Run(b->Say(kForever, "alone"));
  a->Run(a->Around(b->Say(kForever, "inner")));
  b->object()->Destroy();
  Frames(2);
  EXPECT_EQ(Probe::Story(), "a:after");
  EXPECT_FALSE(alone);
}

// Destruction waits for the end of the frame, but what is due before then no longer runs.
TEST_F(Routines, RoutinesAndCallsEndWhenTheirOwnerIsDoomed) {
  const std::function<void(Actor&)> dooms[] = {[](Actor& self) { self.object()->Destroy(); },
                                               [](Actor& self) { Stage::Remove(self); }};
  for (const auto& doom : dooms) {
    const auto actor = NewActor("b");
    // Both are due in the third frame, as 0.05 s is 3 frames, and the owner is doomed after the
    // second.
    actor->Run(actor->Say(0.05f, "routine"));
    actor->After(0.05f, &Actor::Ring);
    Frames(2);
    doom(*actor);
    Frames();
    EXPECT_EQ(Probe::Story(), "");
  }
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutine) {
  a->Run(a->Around(a->Do([] { throw std::runtime_error("boom"); })));
  Frames(3);
  EXPECT_EQ(Probe::Story(), "");
  EXPECT_EQ(TakeErrors(), "boom (in a routine of Actor on 'a')");
}

TEST_F(Routines, RepeatingCallsDoNotDriftAndRunOnceAFrame) {
  // A period of 1.5 frames gives 100 / 0.025 = 4000 calls; if each wait were rounded up to 2
  // frames, there would be 3000.
  a->Every(0.025f, 0.025f, &Actor::Count);
  Pass(100);
  EXPECT_EQ(a->number, 4000);
  a->Cancel(&Actor::Count);
  a->Every(0, 0.001f, &Actor::Count);
  Frames(10);
  EXPECT_EQ(a->number, 4010);
}

TEST_F(Routines, CallsDueInOneFrameRunInTheOrderTheyWereMade) {
  // These are due after 3, 2.4 and 2.7 frames, so they meet in the third frame and run in the
  // order made, not by due time. The call that RingAgain adds with delay 0 waits for the frame
  // after.
  a->After(0.05f, &Actor::RingAgain);
  a->After(0.04f, &Actor::Knock);
  a->After(0.045f, &Actor::Ring);
  Frames(2);
  EXPECT_EQ(Probe::Story(), "");
  Frames();
  EXPECT_EQ(Probe::Story(), "a:again a:knock a:ring");
  Frames();
  EXPECT_EQ(Probe::Story(), "a:ring");
}

TEST_F(Routines, DelayedCallsStackSurviveDeactivationAndAreApartFromRoutines) {
  a->After(0, &Actor::Ring);
  a->After(0, &Actor::Ring);
  a->After(0, &Actor::Count);
  a->Cancel(&Actor::Count);
  a->SetActive(false);
  EXPECT_EQ(Probe::Story(), "");
  Frames();
  EXPECT_EQ(Probe::Story(), "a:ring a:ring");
  EXPECT_EQ(a->number, 0);

  a->SetActive(true);
  a->After(0, &Actor::RingSoon);
  a->After(1, &Actor::Ring);
  Frames();
  // RingSoon has been called by now and its routine is no delayed call, so "soon" is still noted;
  // the ring due in 1 s is dropped.
  a->CancelCalls();
  Pass(2);
  EXPECT_EQ(Probe::Story(), "a:soon");
}

}  // namespace
}  // namespace tupsanor
