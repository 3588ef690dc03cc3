/*
 * Drives real frames and checks the order in which objects, scenes, events and tweens act on one
 * another. Probes append to one shared story, and reading it empties it, so an expectation covers
 * what happened since the previous read. Hooks placed in a probe change the world in the middle of
 * a pass, which is how creation, destruction and reparenting are reached at awkward moments.
 */
#include "platform/animation/tween.h"
#include "platform/probe.h"
#include "platform/system/preferences.h"

namespace tupsanor {
namespace {

using Objects = ProbeTest;

// Notes each pass of a frame that it takes part in.
class PassProbe final : public Probe {
 public:
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  bool Senses(std::string_view tag) const override { return tag == "Target"; }
  void OnTriggerEnter(Collider&) override { Note("enter"); }
  void Call() { Note("call"); }
  Routine Resume() {
    co_await NextFrame();
    Note("routine");
  }
};
REGISTER_TYPE(PassProbe, Probe);

TEST_F(Objects, AFrameRunsItsPassesInOrder) {
  WriteContent("scenes/next.yaml", "n: {PassProbe: {}}");
  Scenes::Loaded().Add(nullptr,
                       [](const std::string&) { Object::FindWith<Probe>()->Note("loaded"); });
  const auto unit = Make(R"(
    u:
      PassProbe: {}
      Collider: {}
      Animator: {states: {idle: {}, s: {length: 1, events: [[0, Note, animator]]}}})");
  const auto probe = unit->Get<PassProbe>();
  Frames();
  EXPECT_EQ(Probe::Story(), "u:start u:fixed u:update u:late");

  // The new collider overlaps that of u and has the tag that PassProbe senses, so the contact is
  // noted after the fixed pass. The next calls queue work for later passes of the same frame.
  Make("t: {tag: Target, Collider: {}}");
  probe->After(0, &PassProbe::Call);
  probe->Run(probe->Resume());
  unit->Get<Animator>()->Play("s");
  TweenScale(unit, {2, 2}, {.seconds = Time::kStep, .done = [&] { probe->Note("tween"); }});
  // Creating m in the fixed pass gives it its start before the updates of that frame, though no
  // fixed note. What late asks for waits until that pass is over, so m still gets its late before
  // both are destroyed.
  probe->then = [&](const std::string& what) {
    if (what == "fixed") Make("m: {PassProbe: {}}");
    if (what == "late") {
      unit->Destroy();
      Scenes::Load("next");
    }
  };
  Frames();
  EXPECT_EQ(Probe::Story(),
            "u:fixed u:enter m:start u:update m:update u:call u:routine u:animator u:tween "
            "u:late m:late u:destroy m:destroy n:loaded n:start");

  // A frame covers one step at normal speed. Scaled by 0 it holds no fixed step, but update and
  // late still run; scaled by 2 it holds two.
  for (const auto& [scale, story] :
       {std::pair{0.f, "n:update n:late"}, {2.f, "n:fixed n:fixed n:update n:late"}}) {
    Time::SetScale(scale);
    Frames();
    EXPECT_EQ(Probe::Story(), story);
  }
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrame) {
  const auto parent = Make("a: {LifeProbe: {}, children: {b: {LifeProbe: {}}, saved: {}}}");
  const auto child = parent->Child("b");
  const auto saved = parent->Child("saved");
  Frames();
  EXPECT_EQ(Probe::Story(), "a:wake a:enable b:wake b:enable a:start b:start");

  // Destroy dooms the whole subtree but leaves it in place until the frame ends, so saved can
  // still be moved out and live. Handles to the doomed stay true for that time, while Find passes
  // them over at once.
  parent->Destroy();
  saved->SetParent(nullptr);
  EXPECT_TRUE(child && child->Doomed());
  EXPECT_FALSE(Object::Find("a"));
  Frames();
  EXPECT_EQ(Probe::Story(), "a:disable b:disable a:destroy b:destroy");
  EXPECT_FALSE(parent || child);
  EXPECT_TRUE(saved);
  // A newcomer in the same memory must not revive the old handles.
  Make("c: {children: {d: {}}}");
  EXPECT_FALSE(parent || child);
}

TEST_F(Objects, FindsAndChildWalksSkipTheDoomedAndFindByNameTheInactive) {
  const auto row = Make("row: {children: {gone: {}, asleep: {active: false}, awake: {}}}");
  const auto gone = row->Child("gone");
  const auto asleep = row->Child("asleep");
  gone->Destroy();
  EXPECT_TRUE(gone && asleep);
  EXPECT_FALSE(row->Child("gone") || Object::Find("gone") || Object::Find("row/gone"));
  EXPECT_FALSE(Object::Find("asleep") || Object::Find("row/asleep"));
  EXPECT_EQ(Object::Find("row/awake"), row->Child("awake"));
  std::string walked;
  // The walk, the count and the index agree: the doomed child is left out and the inactive one is
  // not, so index 0 is asleep even before the frame frees gone.
  for (const auto& child : row->Children()) walked += child->name + " ";
  EXPECT_EQ(walked, "asleep awake ");
  EXPECT_EQ(row->ChildCount(), 2);
  EXPECT_EQ(row->ChildAt(0), asleep);
  Frames();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(asleep);
}

TEST_F(Objects, AnInactiveObjectWakesInTheCallThatFirstActivatesIt) {
  const auto object = Make("a: {active: false, LifeProbe: {}}");
  Frames();
  EXPECT_EQ(Probe::Story(), "");
  // Wake and enable come inside SetActive itself, while Start waits for the next frame. Switching
  // off and on again repeats disable and enable but not the waking.
  object->SetActive(true);
  EXPECT_EQ(Probe::Story(), "a:wake a:enable");
  object->SetActive(false);
  object->SetActive(true);
  Frames();
  EXPECT_EQ(Probe::Story(), "a:disable a:enable a:start");
}

// Once its farewells have begun, a tree can be neither left nor joined: what has been told of its
// destruction would wake again, and a newcomer would be freed without being told.
TEST_F(Objects, ATreeInItsFarewellsCanBeNeitherLeftNorJoined) {
  const auto parent = Make("a: {LifeProbe: {}, children: {b: {LifeProbe: {}}}}");
  const auto child = parent->Child("b");
  const auto outsider = Make("o: {LifeProbe: {}}");
  Frames();
  Probe::Story();
  // Both hooks run inside OnDestroy, when the tree is already being taken down. Each move is
  // refused with an error and the farewells go on in their order.
  parent->Get<Probe>()->then = [&](const std::string& what) {
    if (what == "destroy") outsider->SetParent(parent);
  };
  child->Get<Probe>()->then = [&](const std::string& what) {
    if (what == "destroy") child->SetParent(nullptr);
  };
  parent->Destroy();
  Frames();
  EXPECT_EQ(Probe::Story(), "a:disable b:disable a:destroy b:destroy");
  EXPECT_FALSE(child);
  EXPECT_TRUE(outsider->Active());
  EXPECT_EQ(TakeErrors(),
            "'o' cannot join 'a', which is being destroyed (in OnDestroy of LifeProbe on 'a')\n"
            "'b' is being destroyed and cannot be moved (in OnDestroy of LifeProbe on 'a/b')");
}

TEST_F(Objects, SiblingsThatEndTogetherLeaveTheOthersInOrder) {
  // Each child is named by its index. The raw list keeps the doomed until the frame ends, so the
  // indices still match while the loop below destroys.
  const auto parent = Make("row: {}");
  for (int i = 0; i < 12; ++i) Object::Create(std::to_string(i), parent);
  // Neighbours in a run, one before them and the last: each found in its own way.
  for (const int gone : {5, 6, 7, 1, 11, 0, 9}) parent->RawChildren()[gone]->Destroy();
  Frames();
  std::string left;
  for (const Object* child : parent->RawChildren()) left += child->name + " ";
  EXPECT_EQ(left, "2 3 4 8 10 ");
}

// Reads its reference as soon as it is attached.
class EagerProbe final : public Probe {
  void OnCreated() override { Note(other->name); }
};
REGISTER_TYPE(EagerProbe, Probe);

TEST_F(Objects, ADeadRefEndsOnlyItsOwnCallback) {
  const auto first = Make("a: {LifeProbe: {}}")->Get<Probe>();
  Make("b: {LifeProbe: {}}");
  Probe::Story();
  // Two callbacks are nested here. The failure in OnCreated ends that callback alone, so the hook
  // goes on to its own null reference, which ends the Start of a; b still starts.
  first->then = [first](const std::string& what) {
    if (what != "start") return;
    first->object()->Add<EagerProbe>();
    first->other->Destroy();
  };
  Frames();
  EXPECT_EQ(Probe::Story(), "a:start b:start");
  EXPECT_EQ(TakeErrors(),
            "use of a null or destroyed Object (in OnCreated of EagerProbe on 'a')\n"
            "use of a null or destroyed Object (in Start of LifeProbe on 'a')");
}

TEST_F(Objects, ASceneStandsBeforeItWakesAndKeptObjectsSurvive) {
  WriteContent("scenes/one.yaml",
               "a: {LifeProbe: {other: b}}\nb: {LifeProbe: {}, children: {part: {}}}");
  WriteContent("scenes/two.yaml", "c: {LifeProbe: {}}");
  Scenes::Loaded().Add(
      nullptr, [](const std::string& name) { Object::FindWith<Probe>()->Note("loaded-" + name); });
  Scenes::Load("one");
  Frames();
  // The objects of a scene and their references exist before the first Wake, so a can already read
  // the name of b. The loaded event comes between the waking and the first Start.
  EXPECT_EQ(Probe::Story(), "a:wake-sees-b a:enable b:wake b:enable a:loaded-one a:start b:start");

  Object::Find("b")->Keep();
  Scenes::Load("two");
  Frames();
  EXPECT_EQ(Probe::Story(), "a:disable a:destroy c:wake c:enable b:loaded-two c:start");
  EXPECT_TRUE(Object::Find("b/part"));
  Restart();
  EXPECT_EQ(Probe::Story(), "b:quit c:quit b:disable c:disable b:destroy c:destroy");
}

TEST_F(Objects, ACopyRemapsInnerReferencesOnly) {
  const auto original = Make("a: {Probe: {other: b}, children: {b: {Probe: {}}}}");
  const auto outside = Make("outside: {}");
  // The reference from a to b points inside the tree, so the copy points to its own b; this one
  // leads outside and stays as it is.
  original->Child("b")->Get<Probe>()->other = outside;
  const auto copy = Instantiate(*original);
  EXPECT_EQ(copy->name, "a(Clone)");
  EXPECT_EQ(copy->Get<Probe>()->other, copy->Child("b"));
  EXPECT_EQ(copy->Child("b")->Get<Probe>()->other, outside);
}

TEST_F(Objects, ReparentingCanKeepTheWorldPose) {
  const auto parent = Make("p: {pos: [1, 2], rot: 90, scale: 2}");
  const auto child = Make("c: {pos: [1, 4], children: {tip: {pos: [1, 0]}}}");
  // The child stands 2 above its parent. Undoing the turn of 90 degrees makes that (2, 0), and
  // undoing the scale of 2 makes it (1, 0). Its world turn and size are kept, so tip remains at
  // (1, 4) + (1, 0).
  child->SetParent(parent);
  EXPECT_LT(Distance(child->LocalPosition(), {1, 0}), 1e-5);
  EXPECT_LT(Distance(child->Child("tip")->Position(), {2, 4}), 1e-5);
  parent->Move({1, 0});
  EXPECT_LT(Distance(child->Child("tip")->Position(), {3, 4}), 1e-5);
}

// Marking stale stops where nothing below has been read since: the parts must follow anyway.
TEST_F(Objects, AMoveReachesEveryPartReadSinceTheLastOne) {
  const auto unit = Make("u: {children: {body: {pos: [1, 0], children: {arm: {pos: [0, 1]}}}}}");
  const Ref<Object> arm = unit->Child("body/arm");
  EXPECT_EQ(arm->Position(), Vec2(1, 1));
  // Between the two moves unit is read but arm is not, so arm is still stale from the first when
  // the second comes. It must count both: 2 + 1 + 0 = 3 in x.
  unit->Move({1, 0});
  EXPECT_EQ(unit->Position(), Vec2(1, 0));
  unit->Move({1, 0});
  EXPECT_EQ(arm->Position(), Vec2(3, 1));
  const auto holder = Make("h: {pos: [0, 5]}");
  // With false the local pose is kept instead, so (0, 1) is now counted from (0, 5).
  arm->SetParent(holder, false);
  EXPECT_EQ(arm->Position(), Vec2(0, 6));
  holder->Move({1, 0});
  EXPECT_EQ(arm->Position(), Vec2(1, 6));
}

TEST_F(Objects, AnEventRunsOverASnapshotAndDropsTheDestroyed) {
  Event<std::string> event;
  const auto a = Make("a: {Probe: {}}")->Get<Probe>();
  const auto b = Make("b: {Probe: {}}")->Get<Probe>();
  for (Probe* probe : {a, b, a}) event.Add(probe, &Probe::Note);
  // The raise already under way goes over its snapshot, so the second a still hears 1. Remove
  // takes away one of the two entries, the later one, and 2 reaches a and b once each.
  b->then = [&](const std::string&) { event.Remove(a, &Probe::Note); };
  event.Raise("1");
  b->then = nullptr;
  event.Raise("2");
  a->object()->Destroy();
  Frames();
  event.Raise("3");
  EXPECT_EQ(Probe::Story(), "a:1 b:1 a:1 a:2 b:2 b:3");
}

TEST_F(Objects, AnEventCanBeRaisedByItsOwnListener) {
  Event<std::string> event;
  const auto a = Make("a: {Probe: {}}")->Get<Probe>();
  const auto b = Make("b: {Probe: {}}")->Get<Probe>();
  for (Probe* probe : {a, b}) event.Add(probe, &Probe::Note);
  a->then = [&](const std::string& what) {
    if (what == "outer") event.Raise("inner");
  };
  event.Raise("outer");
  EXPECT_EQ(Probe::Story(), "a:outer a:inner b:inner b:outer");
}

TEST_F(Objects, ATweenFinishesWhilePausedAndAcrossASceneLoad) {
  WriteContent("scenes/next.yaml", "b: {}");
  const auto object = Make("a: {scale: 0}");
  object->Keep();
  int done = 0;
  Time::SetScale(0);
  // The tween runs on unscaled time and its object is kept, so neither the pause nor the load
  // stops it. OutBack overshoots, hence a scale above 1 after 11 frames; it ends on exactly 1.
  TweenScale(object, {1, 1}, {.seconds = 0.2f, .ease = Ease::OutBack, .done = [&] { ++done; }});
  Frames(5);
  Scenes::Load("next");
  Frames(6);
  EXPECT_TRUE(Object::Find("b"));
  EXPECT_GT(object->LocalScale().x, 1);
  EXPECT_EQ(done, 0);
  Frames(5);
  EXPECT_EQ(object->LocalScale(), Vec2(1, 1));
  EXPECT_EQ(done, 1);
}

TEST_F(Objects, TheSeedDecidesTheDrawsAndPreferencesOutliveARun) {
  const auto draws = [this](std::uint64_t seed) {
    Restart(seed);
    std::vector<int> all(200);
    // The upper bound is left out, so the values run from -1 to 2; 200 draws make it practically
    // certain that both ends turn up.
    for (int& draw : all) draw = RandomInt(-1, 3);
    return all;
  };
  SetPreference("Width", 640);
  const auto first = draws(7);
  EXPECT_EQ(first, draws(7));
  EXPECT_NE(first, draws(8));
  EXPECT_EQ(std::ranges::min(first), -1);
  EXPECT_EQ(std::ranges::max(first), 2);
  EXPECT_EQ(GetPreference("Width", 0), 640);
  EXPECT_EQ(GetPreference("Height", 5), 5);
}

}  // namespace
}  // namespace tupsanor
