/*
 * Checks the entity layer: how an entity ends with its components and its view, how the driver's
 * reset and disposal empty the entity manager, how child nodes are found by name, and how events
 * and their pooled contexts are dispatched. Diary and Counter are probes: one strings together the
 * callbacks it receives, the other counts disposals, so a test can compare order and number at the
 * end. Frames() lets the engine run between the steps.
 */
#include "services/entities/entity.h"
#include "services/entities/entity_view.h"
#include "services/entities/event_bus.h"
#include "services/startup/game_watch.h"
#include "support/engine_test.h"

namespace tupsanor {
namespace {

using EntityTest = EngineTest;

struct Diary : Component {
  void OnWake() override { entries += "wake "; }
  void OnStart() override { entries += "start "; }
  void OnEnable() override { entries += "enable "; }
  void OnUpdate(float) override { entries += "update "; }
  void OnDisable() override { entries += "disable "; }
  void OnDestroy() override { entries += "destroy"; }
  std::string entries;
};

struct Counter : Entity {
  void OnDispose() override { ++disposals; }
  int disposals = 0;
};

TEST_F(EntityTest, ADisposedEntityEndsOnceWithItsComponentsAndItsView) {
  const auto entity = std::make_shared<Counter>();
  const Ref<Object> object = Object::Create("view");
  entity->SetEntityView(object->Add<EntityViewBase>());
  EntityManager::Instance().AddEntity(entity);
  EXPECT_EQ(EntityManager::Instance().GetEntity(1), entity);

  const auto diary = entity->components.Add<Diary>();
  diary->SetActive(false);
  Frames();
  diary->SetActive(true);
  Frames();
  entity->Dispose();
  Frames();
  // The frame passed while inactive adds no update; the single one comes from the frame after
  // reactivation. Disposal then gives destroy without a disable before it.
  EXPECT_EQ(diary->entries, "wake start disable enable update destroy");
  EXPECT_EQ(entity->disposals, 1);
  EXPECT_EQ(object->Get<EntityViewBase>(), nullptr);
  EXPECT_EQ(EntityManager::Instance().GetEntity(1), nullptr);
  // Logged by the lookup just above, since ID 1 no longer has an entity. The exact match also
  // shows that the disposal itself logged nothing.
  EXPECT_EQ(TakeErrors(), "不存在ID为1的对象");
}

TEST_F(EntityTest, AComponentMayEndItsEntityWhenItIsRemoved) {
  struct Heart : Component {
    // Calls back into Dispose() while that same entity is being disposed, so the nested call must
    // not count a second end.
    void OnDestroy() override { body->Dispose(); }
    Entity* body = nullptr;
  };
  Counter entity;
  entity.components.Add<Heart>()->body = &entity;
  entity.Dispose();
  EXPECT_EQ(entity.disposals, 1);
}

TEST_F(EntityTest, ResettingOrDisposingTheDriverDropsEveryEntity) {
  const auto first = std::make_shared<Counter>(), second = std::make_shared<Counter>();
  EntityManager::Instance().AddEntity(first);
  GameWatch::Reset();
  EntityManager::Instance().AddEntity(second);
  // The reset also restarts the numbering: the first entity added after it gets ID 1 again.
  EXPECT_EQ(second->ID, 1);
  GameWatch::Dispose();
  Frames();
  EXPECT_EQ(first->disposals, 1);
  EXPECT_EQ(second->disposals, 1);
  EXPECT_EQ(Object::Find("FrameUpdater"), nullptr);
}

TEST_F(EntityTest, FindsADirectChildFirstAndThenDepthFirst) {
  const Ref<Object> root = Spawn(
      "r: {children: {a: {children: {b: {children: {x: {}}}, c: {}}}, c: {children: {x: {}}}}}");
  // The search for "c" passes over the deeper a/c, which a plain depth-first walk would meet
  // first. "x" has no direct match, so a/b/x wins over c/x.
  EXPECT_EQ(TransformEX::FindTheChildNode(*root, "c"), root->Child("c"));
  const auto added = TransformEX::AddChildNodeCompnent<EntityViewBase>(*root, "x");
  EXPECT_EQ(added->object(), root->Child("a/b/x"));
  EXPECT_EQ(TransformEX::AddChildNodeCompnent<EntityViewBase>(*root, "y"), nullptr);
}

TEST_F(EntityTest, TheBusCallsEachListenerOnceAndThoseWithAContextFirst) {
  std::string calls;
  const EventCallback plain = [&] { calls += "plain "; };
  EventMain::Trigger("hit");
  EventMain::Add("hit", plain);
  EventMain::Add("hit", plain);
  // Added last, yet its "7 " comes before "plain ". It returns its context in the middle of the
  // trigger, which must still go on to the other listener.
  EventMain::Add("hit", [&](EventContext& context) {
    calls += std::to_string(std::any_cast<int>(context.data.at(0))) + " ";
    EventContext::Return(context);
  });
  EventMain::Trigger("hit", {7});
  EventMain::Trigger(5);
  EventMain::Remove("hit", plain);
  EventMain::Trigger("hit", {8});
  EXPECT_EQ(calls, "7 plain 8 ");
}

TEST_F(EntityTest, AReturnedContextIsHandedOutOnceAndFresh) {
  const std::shared_ptr<EventContext> fromPool = EventContext::Get();
  fromPool->defaultPrevented = true;
  EventContext::Return(*fromPool);
  EventContext::Return(*fromPool);
  EventContext own;
  own.type = 3;
  EventContext::Return(own);

  const auto first = EventContext::Get(), second = EventContext::Get(), third = EventContext::Get();
  // The last context returned comes out first. It carries own's type but is another object, since
  // own lives on this test's stack.
  EXPECT_EQ(first->type, 3);
  EXPECT_NE(first.get(), &own);
  EXPECT_EQ(second, fromPool);
  EXPECT_FALSE(second->defaultPrevented);
  // A third context that is new shows that the double return queued fromPool only once; otherwise
  // two holders would share it.
  EXPECT_NE(third, fromPool);
}

}  // namespace
}  // namespace tupsanor
