/*
 * Places sensors and tagged colliders on a stage, moves, retags, switches or destroys them, and
 * compares the enter, stay and exit notes after whole frames. A collider's contact is heard by the
 * behaviours on the object with the nearest Body above it, so the usual sensor listens on its root
 * for a collider on its child. Reading Probe::Story() also empties it, so each check covers what
 * happened since the one before.
 */
#include "platform/core/stage.h"
#include "platform/probe.h"

namespace tupsanor {
namespace {

// Also notes each step that a contact lasts.
class StayProbe final : public Probe {
  bool Senses(std::string_view tag) const override { return tag == "Target"; }
  void OnTriggerEnter(Collider& with) override { Note("enter-" + with.ObjectName()); }
  void OnTriggerStay(Collider& with) override { Note("stay-" + with.ObjectName()); }
  void OnTriggerExit(Collider& with) override { Note("exit-" + with.ObjectName()); }
};
REGISTER_TYPE(StayProbe, Probe);

class Triggers : public ProbeTest {
 protected:
  Ref<Object> Target(std::string name, float x = 0) {
    return Make(fmt::format("{}: {{tag: Target, pos: [{}, 0], Collider: {{}}}}", name, x));
  }
  Ref<Object> sensor = Make("s: {TriggerProbe: {}, Body: {}, children: {tip: {Collider: {}}}}");
};

TEST_F(Triggers, PoolingGivesAnExitAndReuseAFreshEnter) {
  const auto target = Target("t");
  Make("ignored: {tag: Other, Collider: {}}");
  EXPECT_EQ(Probe::Story(), "");
  Frames(3);
  EXPECT_EQ(Probe::Story(), "s:enter-t");

  // Off and on again before a frame passes must not go unnoticed: the old contact ends and a new
  // one begins.
  target->SetActive(false);
  target->SetActive(true);
  Frames();
  EXPECT_EQ(Probe::Story(), "s:exit-t s:enter-t");
  // When the sensor itself is switched, it hears no exit, just the fresh enter.
  sensor->SetActive(false);
  sensor->SetActive(true);
  Frames();
  EXPECT_EQ(Probe::Story(), "s:enter-t");
  target->Get<Collider>()->SetEnabled(false);
  Frames();
  target->Get<Collider>()->SetEnabled(true);
  Frames();
  EXPECT_EQ(Probe::Story(), "s:exit-t s:enter-t");

  target->SetPosition({5, 0});
  Frames();
  target->SetPosition({0.9f, 0});
  Frames();
  EXPECT_EQ(Probe::Story(), "s:exit-t s:enter-t");

  // With time stopped no fixed step comes, so the exit after a destruction cannot depend on one.
  Time::SetScale(0);
  target->Destroy();
  Frames();
  EXPECT_EQ(Probe::Story(), "s:exit-t");
}

// A contact ends once its tag is no longer sensed, and is made again once it is: also after a
// change by a callback in the step.
TEST_F(Triggers, AColliderIsSensedByItsTagOfTheMoment) {
  const auto other = Make("o: {tag: Other, Collider: {}}");
  Frames(3);
  const auto retag = [&](const char* first, const char* then) {
    other->SetTag(first);
    Frames();
    other->SetTag(then);
    Frames();
  };
  // The contact that ends through a change of tag notes no exit, so the story shows two enters in
  // a row.
  retag("Target", "Other");
  retag("Other", "Target");
  EXPECT_EQ(Probe::Story(), "s:enter-o s:enter-o");

  // Takes the tag away while the enter is still being reported; the contact must not linger, or
  // the last retag would bring no second enter.
  sensor->Get<Probe>()->then = [&](const std::string& what) {
    if (what == "enter-o") other->SetTag("Other");
  };
  retag("Other", "Target");
  sensor->Get<Probe>()->then = nullptr;
  retag("Other", "Target");
  EXPECT_EQ(Probe::Story(), "s:enter-o s:enter-o");
}

TEST_F(Triggers, AContactStaysInEveryStepBetweenItsEnterAndItsExit) {
  // Leaves the stayer as the only one to take notes.
  sensor->Destroy();
  const auto stayer = Make("stayer: {StayProbe: {}, Collider: {}}");
  const auto near = Target("near");
  Target("far", 5);
  // Three steps give one enter and two stays: the step of the enter has no stay, nor has the step
  // of the exit below.
  Frames(3);
  near->SetPosition({5, 0});
  Frames();
  EXPECT_EQ(Probe::Story(), "stayer:enter-near stayer:stay-near stayer:stay-near stayer:exit-near");
  stayer->SetPosition({5, 0});
  Frames(2);
  EXPECT_EQ(Probe::Story(), "stayer:enter-near stayer:enter-far stayer:stay-near stayer:stay-far");
}

TEST_F(Triggers, ContactsComeOneAtATimeOldestFirst) {
  Target("first", 0.5f);
  const auto second = Target("second");
  Target("third");
  Target("fourth");
  // The order is that of creation, although "first" lies off centre. "second" is switched off
  // before its turn and so is skipped, and after "third" the sensor is off, so "fourth" is never
  // reported.
  sensor->Get<Probe>()->then = [&](const std::string& what) {
    if (what == "enter-first") second->SetActive(false);
    if (what == "enter-third") sensor->SetActive(false);
  };
  Frames(2);
  EXPECT_EQ(Probe::Story(), "s:enter-first s:enter-third");
}

// However seldom the listeners are gathered, those who hear a contact are those of that moment:
// one attached later, even by a callback on the way, hears it, and one removed does not.
TEST_F(Triggers, ListenersAreTheBehavioursOfTheMoment) {
  const auto target = Target("t");
  Frames(3);
  EXPECT_EQ(Probe::Story(), "s:enter-t");

  const auto first = sensor->Get<Probe>();
  const auto second = sensor->Add<TriggerProbe>();
  // The second probe was attached after the enter and still hears the exit, hence two notes.
  target->SetPosition({5, 0});
  Frames();
  EXPECT_EQ(Probe::Story(), "s:exit-t s:exit-t");

  Stage::Remove(*first);
  Frames();
  target->SetPosition({0, 0});
  Frames();
  EXPECT_EQ(Probe::Story(), "s:enter-t");

  bool attached = false;
  // The exit reaches the second probe, which attaches a third while noting it; the third then
  // hears that same exit. That makes two notes although one probe was listening at the start.
  second->then = [&](const std::string&) {
    if (!std::exchange(attached, true)) sensor->Add<TriggerProbe>();
  };
  target->SetPosition({5, 0});
  Frames();
  EXPECT_EQ(Probe::Story(), "s:exit-t s:exit-t");
}

// Whatever rows the targets lie in, a sensor meets exactly those whose bounds it overlaps.
TEST_F(Triggers, ASensorMeetsTheTargetsOfEveryRowItReaches) {
  for (int row = 0; row < 4; ++row) {
    Make(fmt::format("r{}: {{tag: Target, pos: [0, {}], Collider: {{}}}}", row, 1.5f * row));
  }
  const auto tip = sensor->Child("tip")->Get<Collider>();
  struct Case {
    Vec2 at;
    Vec2 size;
    std::string story;
  };
  // Targets are 1 high with centres 1.5 apart. A sensor 0.2 high at 2.05 reaches down to 1.95 and
  // meets r1, which ends at 2; at 2.25 it spans 2.15 to 2.35 and misses both r1 and r2, which
  // starts at 2.5. With height 4 it spans 0.25 to 4.25 and meets all four.
  const Case cases[] = {
      {{0, 0.55f}, {0.5f, 0.2f}, "s:enter-r0"},
      {{0, 2.05f}, {0.5f, 0.2f}, "s:enter-r1"},
      {{0, 2.25f}, {0.5f, 0.2f}, ""},
      {{0, 2.45f}, {0.5f, 0.2f}, "s:enter-r2"},
      {{0, 2.25f}, {0.5f, 4}, "s:enter-r0 s:enter-r1 s:enter-r2 s:enter-r3"},
      {{0.7f, 0}, {0.5f, 0.2f}, "s:enter-r0"},
      {{1, 0}, {0.5f, 0.2f}, ""},
  };
  for (const Case& each : cases) {
    // Parks the sensor far off and throws its exits away, so that a case starts without contacts;
    // one carried over from the case before would bring no new enter.
    sensor->SetPosition({50, 50});
    Frames();
    Probe::Story();
    tip->size = each.size;
    sensor->SetPosition(each.at);
    Frames();
    EXPECT_EQ(Probe::Story(), each.story) << each.at.x << ", " << each.at.y;
  }
}

TEST_F(Triggers, AColliderIsKnownByTheTagOfItsOwnObject) {
  // The part is sensed though its holder's tag is not, and the plain child is not sensed though
  // its parent's tag is.
  Make("holder: {tag: Other, Body: {}, children: {part: {tag: Target, Collider: {}}}}");
  Make("marked: {tag: Target, Body: {}, children: {plain: {Collider: {}}}}");
  Frames();
  EXPECT_EQ(Probe::Story(), "s:enter-part");
}

TEST_F(Triggers, ContactsStopAtTheNearestBody) {
  // With a Body of its own, the tip no longer passes contacts up to the probe on the root.
  sensor->Child("tip")->Add<Body>();
  Target("t");
  Frames();
  EXPECT_EQ(Probe::Story(), "");
}

TEST_F(Triggers, AForceActsOnceAndAFastShotSkipsNothing) {
  Target("t", 7);
  // One step of 1/60 s turns the force into a speed of 300, or 5 units a step and 20 after four;
  // acting in each step, it would reach 50. The target at 7 lies between the stops at 5 and 10, so
  // only the path between them can meet it.
  sensor->Get<Body>()->AddForce({18000, 0});
  const auto falling = Make("falling: {Body: {gravityScale: 2, mass: 3}}")->Get<Body>();
  Frames(4);
  EXPECT_NEAR(sensor->Position().x, 20, 1e-3);
  EXPECT_EQ(Probe::Story(), "s:enter-t s:exit-t");
  // The mass of 3 does not matter to the fall, while the gravity scale of 2 doubles it.
  EXPECT_NEAR(falling->velocity.y, -9.81f * 2 * 4 / 60, 1e-5);
}

// Also what it only grazes, between two places a width of its own apart on the way and off the
// line of their centres.
TEST_F(Triggers, AFastShotMeetsWhatItGrazesOnTheWay) {
  sensor->SetActive(false);
  struct Case {
    float radius;
    Vec2 force;
    Vec2 target;
  };
  // The first shot moves 4.5 units a step, passing the target between 4.5 and 9; the target's
  // lower edge at 0.395 is just within the radius of 0.5. The second moves 4 along both axes, and
  // a box 1 wide on that diagonal overlaps its target only while the centre is between about 5.64
  // and 5.74.
  const Case cases[] = {{0.5f, {16200, 0}, {7.65f, 0.42f}},
                        {0, {14400, 14400}, {6.1667f, 5.2167f}}};
  for (const Case& each : cases) {
    const auto shot = Make(fmt::format(
        "shot: {{TriggerProbe: {{}}, Body: {{}}, Collider: {{radius: {}}}}}", each.radius));
    const auto target =
        Make(fmt::format("t: {{tag: Target, pos: [{}, {}], Collider: {{size: [0.05, 0.05]}}}}",
                         each.target.x, each.target.y));
    shot->Get<Body>()->AddForce(each.force);
    Frames(3);
    EXPECT_EQ(Probe::Story(), "shot:enter-t shot:exit-t") << each.radius;
    shot->Destroy();
    target->Destroy();
  }
}

TEST_F(Triggers, ABoxQuerySeesExactShapesWhereTheyAreNow) {
  sensor->SetActive(false);
  const auto round = Make("round: {Collider: {radius: 1}}");
  Make("slanted: {pos: [5, 0], rot: 45, Collider: {size: [4, 0.2]}}");
  // The bounding square of the circle would reach this box, but its nearest corner is more than 1
  // from the centre.
  EXPECT_EQ(OverlapBox({1, 1}, {0.2f, 0.2f}).size(), 0);
  // No frame runs between the move and the query, so the query has to use the new place itself.
  round->SetPosition({0.5f, 0.5f});
  EXPECT_EQ(OverlapBox({1, 1}, {0.2f, 0.2f}).size(), 1);
  // The bar rises at 45 degrees through (6, 1). The point (6, -1) is within its bounding square
  // but off the bar.
  EXPECT_EQ(OverlapBox({6, 1}, {0.2f, 0.2f}).size(), 1);
  EXPECT_EQ(OverlapBox({6, -1}, {0.2f, 0.2f}).size(), 0);
}

}  // namespace
}  // namespace tupsanor
