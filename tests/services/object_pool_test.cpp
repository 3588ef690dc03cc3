/*
 * Checks the pool that keeps released instances idle and hands them out again per template.
 * Instances are released, frames or a scene change pass, and the next ones taken show what was
 * reused, reset or destroyed.
 */
#include "services/object_pool.h"

#include "support/engine_test.h"

namespace tupsanor {
namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() {
    WriteContent("templates/shots.yaml", "a/Shot: {}\nb/Shot: {}\n");
    WriteContent("scenes/empty.yaml", "Root: {}\n");
    shot = LoadResource<Template>("a/Shot");
  }
  Ref<Object> Take() { return tupsanor::Spawn(shot); }
  const Template* shot;
};

TEST_F(ObjectPoolTest, ReusesTheOldestIdleInstanceOfTheSameTemplate) {
  const Ref<Object> first = Take(), second = Take();
  first->SetParent(Object::Create("elsewhere"));
  first->SetPosition({1, 2});
  first->SetRotation(30);
  first->SetLocalScale(2);
  Release(first);
  Release(first);
  Release(second);
  // The idle instances must outlive the scene in which they were released.
  Scenes::Load("empty");
  Frames();
  EXPECT_FALSE(first->Active());
  EXPECT_EQ(first->Parent()->name, "ObjectPoolManager");

  EXPECT_NE(tupsanor::Spawn(LoadResource<Template>("b/Shot")), first);
  EXPECT_EQ(Take(), first);
  EXPECT_EQ(Take(), second) << "the second release must not have queued it twice";
  EXPECT_TRUE(first->Active());
  EXPECT_EQ(first->Position(), Vec2());
  EXPECT_EQ(first->Rotation(), 0);
  // Unlike position and rotation, the scale is not reset when an instance is reused.
  EXPECT_EQ(first->LocalScale(), Vec2(2, 2));
}

TEST_F(ObjectPoolTest, DestroysStrangersAndWhatExceedsAHundred) {
  std::vector<Ref<Object>> all(101);
  for (Ref<Object>& instance : all) instance = Take();
  all.push_back(Instantiate(shot));
  all.push_back(Instantiate(*all[0]));
  for (const Ref<Object>& instance : all) Release(instance);
  Frames();
  // Indices 0 to 99 fill the pool, 100 is one too many, and 101 and 102 came from Instantiate, not
  // from the pool.
  for (int i = 0; i < Count(all); ++i) EXPECT_EQ(all[i] != nullptr, i < 100) << i;
  Release(all.back());
}

TEST_F(ObjectPoolTest, NeverHandsOutADestroyedInstance) {
  const Ref<Object> instance = Take();
  Release(instance);
  // Destroyed while idle and asked for again within the same frame, so the pool has to notice the
  // doomed instance itself.
  instance->Destroy();
  EXPECT_FALSE(Take()->Doomed());
}

}  // namespace
}  // namespace tupsanor
