/*
 * Writes small YAML files into a scratch content folder, loads them as templates or plain
 * resources, and checks the objects or error texts that come out. Loading finds a definition by
 * its key, not by its file name, which lets one file hold several templates and a faulty file sit
 * beside good ones. Two further tests cover copies made ahead of use and a class cast that has to
 * agree with dynamic_cast.
 */
#include "platform/probe.h"

namespace tupsanor {
namespace {

using Templates = ProbeTest;

// An interface ahead of the Behaviour base, so that a cast to it has to move the pointer.
class Marker {
 public:
  virtual ~Marker() = default;
  int mark = 7;
};
class MarkedProbe final : public Marker, public Probe {};
REGISTER_TYPE(MarkedProbe, Probe);

TEST_F(Templates, ExtendsMergesRemovesAndFoldsASubclassIntoItsBase) {
  // In the result, "$" has become the last part of the extending template's name, so "$-arm" turns
  // into "archer-arm" in both the child key and the reference. That child keeps pos from family
  // and gains rot from archer, while "tail: ~" removes the other child. TriggerProbe takes over
  // the Probe entry of family instead of joining it: one behaviour, with number 2 replacing 1 and
  // "other" kept.
  WriteContent("templates/units.yaml", R"(
family:
  tag: Char
  Probe: {number: 1, other: $-arm}
  children: {$-arm: {pos: [1, 0]}, tail: {}}
kinds/archer:
  extends: family
  TriggerProbe: {number: 2, part: family}
  children: {$-arm: {rot: 30}, tail: ~}
)");
  const auto archer = Instantiate(LoadResource<Template>("kinds/archer"));
  EXPECT_EQ(archer->name, "archer(Clone)");
  EXPECT_EQ(archer->Tag(), "Char");
  EXPECT_EQ(archer->ChildCount(), 1);
  ASSERT_EQ(archer->Behaviours().size(), 1);
  const auto probe = archer->Get<TriggerProbe>();
  EXPECT_EQ(probe->number, 2);
  EXPECT_EQ(probe->other->name, "archer-arm");
  EXPECT_EQ(probe->other->Position(), Vec2(1, 0));
  EXPECT_EQ(probe->other->Rotation(), 30);
  // A template that another extends is no leaf, so family is missing here.
  EXPECT_EQ(Template::LeafNames(), Names{"kinds/archer"});
}

TEST_F(Templates, EachFaultIsOneLineWithItsPlaceAndASuggestion) {
  // The position in this list is part of the test: the text in place 6 names case6, and so does
  // its message. A row put in ahead of it has to change both.
  const std::pair<std::string, std::string> cases[] = {
      {"Prob: {}", "unknown behaviour 'Prob'; did you mean 'Probe'?"},
      {"Probe: {numbr: 1}", "unknown Probe field 'numbr'; did you mean 'number'?"},
      {"Probe: {number: 1.5}", "expected a whole number, such as 3, not '1.5'"},
      {"Probe: {part: sond}", "unknown template 'sond'; did you mean 'sound'?"},
      {"Probe: {other: am}\n  children: {arm: {}}", "unknown object 'am'; did you mean 'arm'?"},
      {"Animator: {states: {a: {events: [[0, Not, x]]}}}\n  Probe: {}",
       "unknown method 'Not'; did you mean 'Note'?"},
      {"extends: case6", "'case6' extends itself (case6 > case6); remove one link"},
      {"rot: nan", "expected a number, such as 1.5, not 'nan'"},
      {"Animator: {states: {a: {length: 1e-6}}}", "the length must be at least 0.001 s"},
      {"pos: [1, 2}", "illegal flow end; check the brackets and the indentation"},
  };
  // Gives the misspelt 'sond' a near name to suggest.
  WriteContent("templates/sound.yaml", "sound: {}");
  for (int i = 0; i < Count(cases); ++i) {
    WriteContent(fmt::format("templates/{}.yaml", i),
                 fmt::format("# A fault.\ncase{}:\n  {}\n", i, cases[i].first));
  }
  for (int i = 0; i < Count(cases); ++i) {
    // Loading and instantiating share one try block, so a fault may come to light in either.
    try {
      Instantiate(LoadResource<Template>(fmt::format("case{}", i)));
      ADD_FAILURE() << cases[i].first;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), fmt::format("templates/{}.yaml:3: {}", i, cases[i].second));
    }
  }
}

TEST_F(Templates, ACopyMadeAheadStaysOffTheStageUntilItEntersLikeAFreshOne) {
  WriteContent("templates/unit.yaml", "unit: {LifeProbe: {other: arm}, children: {arm: {}}}");
  ReadyCopies copies(LoadResource<Template>("unit"), 2, 1);
  copies.Refill();
  const std::size_t one = Tracked::LiveCount();
  // The first Refill made one copy; of these two, one adds the second and the other finds the
  // stock full.
  copies.Refill();
  copies.Refill();
  EXPECT_EQ(Tracked::LiveCount() - one, 3);  // one more copy of two objects and a probe, no third
  EXPECT_EQ(Probe::Story(), "");

  const auto parent = Make("parent: {pos: [5, 0]}");
  // Three are asked for with two in stock, so the last cannot be one made ahead, yet it must look
  // and wake the same.
  for (int i = 0; i < 3; ++i) {
    const auto copy = copies.Instantiate({.parent = parent, .position = Vec2{6, 1}});
    EXPECT_EQ(copy->name, "unit(Clone)");
    EXPECT_EQ(copy->Parent(), parent);
    // The position given is in world space: (6, 1) under a parent at (5, 0) is (1, 1) locally.
    EXPECT_EQ(copy->LocalPosition(), Vec2(1, 1));
    EXPECT_EQ(copy->Get<LifeProbe>()->other, copy->Child("arm"));
  }
  EXPECT_EQ(Probe::Story(),
            "unit:wake-sees-arm unit:enable unit:wake-sees-arm unit:enable "
            "unit:wake-sees-arm unit:enable");
}

struct Prices : Resource {
  static void Describe(Type<Prices>& type) { type.Field("list", &Prices::list); }
  std::vector<int> list;
};

TEST_F(Templates, ACastByClassAgreesWithDynamicCastEachTime) {
  const auto object = Make("unit: {MarkedProbe: {}, LifeProbe: {}}");
  Behaviour& marked = *object->Behaviours()[0];
  Behaviour& plain = *object->Behaviours()[1];
  for (int time = 0; time < 2; ++time) {  // the first finds the answers, the second reads them
    EXPECT_EQ(CastByClass<Marker>(marked), dynamic_cast<Marker*>(&marked));
    // Reading the field catches a pointer that was cast without being moved to the Marker part.
    EXPECT_EQ(CastByClass<Marker>(marked)->mark, 7);
    EXPECT_EQ(CastByClass<Probe>(marked), dynamic_cast<Probe*>(&marked));
    EXPECT_EQ(CastByClass<Marker>(plain), nullptr);
    EXPECT_EQ(CastByClass<Probe>(plain), dynamic_cast<Probe*>(&plain));
  }
}

TEST_F(Templates, ResourcesComeByPathAndOnlyFromTheContentFolder) {
  WriteContent("prices.yaml", "list: [1, 2]");
  // This file does exist, one level above the content folder, so the null further down comes from
  // its path and not from its absence.
  WriteContent("../secret.yaml", "list: [3]");
  const ResourceRequest<Prices> request("prices");
  // The request is not done when it is made; one frame has to pass before the result can be read.
  EXPECT_FALSE(request.Done());
  Frames();
  ASSERT_TRUE(request.Done());
  EXPECT_EQ(request.Result()->list, (std::vector{1, 2}));
  EXPECT_FALSE(LoadResource<Prices>("absent"));
  EXPECT_FALSE(LoadResource<Prices>("../secret"));
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Templates, AFileThatCannotBeReadCostsOnlyItsOwnDefinitions) {
  WriteContent("templates/huge.yaml", "lost: {}");
  // Grows the file to 65 MiB; its one definition must then be missing and the error must name the
  // file.
  std::filesystem::resize_file(scratch / "content/templates/huge.yaml", 65 << 20);
  // Starts with a byte order mark, which must not become part of the key, or "kept" would not be
  // found.
  WriteContent("templates/marked.yaml", "\uFEFFkept: {}");
  EXPECT_FALSE(LoadResource<Template>("lost"));
  EXPECT_TRUE(Contains(TakeErrors(), "templates/huge.yaml"));
  EXPECT_EQ(Instantiate(LoadResource<Template>("kept"))->name, "kept(Clone)");
}

}  // namespace
}  // namespace tupsanor
