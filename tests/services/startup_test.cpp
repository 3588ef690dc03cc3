/*
 * Checks the start of the game and the driver behind it: booting into the hall, returning there
 * from a level, content faults that end the run, the lookup of assets and tables, and the driver's
 * callbacks, managers and worlds. The hall tests boot the real game; the fault, registry and
 * driver tests write small content or probe classes on the bare engine. Errors are collected by
 * TakeErrors(), so a test also states what is logged.
 */
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "platform/ui/canvas.h"
#include "services/startup/game_watch.h"
#include "services/startup/hall_world.h"
#include "services/windows/ui_module.h"
#include "support/game/battle_test.h"

namespace tupsanor {
namespace {

using StartUpTest = GameTest;
using DriverTest = EngineTest;
using RegistryTest = EngineTest;

Names VisibleWindows() {
  Names names;
  for (const auto& window : UIModule::Ins().VisibleWindows()) names.push_back(window->name);
  return names;
}

TEST_F(StartUpTest, ReturningToTheHallStartsNothingTwiceAndOpensTheMapOnce) {
  EXPECT_EQ(VisibleWindows(), Names{"HallWindow"});
  const Ref<GameManager> game = GameManager::Instance();

  // The request is used up by the next boot: the first Boot() opens the map, the one further down
  // shows the hall alone.
  World::GetLogicCtrl<HallLogicCtrl>()->NeedOpenMap();
  Boot();
  EXPECT_EQ(VisibleWindows(), (Names{"HallWindow", "MapWindow"}));
  EXPECT_EQ(GameManager::Instance(), game);
  // The window outlives the change of scene, so its canvas has to be given the new scene's camera.
  EXPECT_EQ(UIModule::Ins().GetWindow("HallWindow")->canvas->camera, Camera::Main());
  for (const char* name : {"UIRoot", "FrameUpdater", "GameManager", "BagManager"}) {
    const auto named = [&](Ref<Object> root) { return root->name == name; };
    EXPECT_EQ(std::ranges::count_if(Object::Roots(), named), 1) << name;
  }

  UIModule::Ins().HideWindow("MapWindow");
  Boot();
  EXPECT_EQ(VisibleWindows(), Names{"HallWindow"});
}

using HallWorldTest = BattleTest;

TEST_F(HallWorldTest, WithoutItTheWayBackToTheMapLeadsToTheHall) {
  EnterLevel();
  // Removes the world that the way back normally asks to open the map. The button must still lead
  // to the hall and only log the missing controller.
  WorldManager::DestoryWorld<HallWorld>();
  UIManager::Instance()->ReturnToMapButton();
  EXPECT_TRUE(PassUntil([] { return Scenes::ActiveName() == kHallScene && !SceneIsChanging(); }));
  EXPECT_TRUE(TakeErrors().starts_with("没有获取到 HallLogicCtrl 类型对象，请检查"));
}

// Content that the game cannot go on without ends the run with one line that says what is wrong.
struct StartFault {
  const char* file;  // over a hall that holds only the tables' manager; no text removes the file
  const char* text;
  const char* error;
};

class StartFaultTest : public EngineTest, public testing::WithParamInterface<StartFault> {};

TEST_P(StartFaultTest, EndsTheRunInOneLine) {
  // A minimal hall, so that the parameter's fault is what ends the run. Three cases then overwrite
  // or remove this same file; the last spoils a table instead.
  WriteContent("scenes/开始界面.yaml", "GameManager: {GameManager: {}}");
  WriteContent(GetParam().file, GetParam().text);
  if (!*GetParam().text) std::filesystem::remove(scratch / "content" / GetParam().file);
  Scenes::Load(kHallScene);
  Frames(2);
  EXPECT_TRUE(Engine::Failed() && Engine::QuitAsked());
  const std::string errors = TakeErrors();
  EXPECT_TRUE(Contains(errors, GetParam().error)) << errors;
  // Even an error from the YAML parser must be reduced to a single line.
  EXPECT_FALSE(Contains(errors, "\n")) << errors;
}

// The first argument is left empty on purpose: the suite then has no prefix in its test names.
INSTANTIATE_TEST_SUITE_P(
    , StartFaultTest,
    testing::Values(StartFault{"scenes/开始界面.yaml", "", "there is no scene '开始界面'"},
                    StartFault{"scenes/开始界面.yaml", "hall: {extends: 无此模板}",
                               "unknown template '无此模板'"},
                    StartFault{"scenes/开始界面.yaml", "music: {AudioSource: {clip: 音频/无此曲}}",
                               "unknown AudioClip '音频/无此曲'"},
                    StartFault{"LevelInfo.yaml", "LevelInfoList: [", "LevelInfo.yaml:"}));

TEST_F(RegistryTest, FindsAssetsByNameAtOnceAndTablesAFrameLater) {
  WriteContent("CharInfo.yaml", "CharInfoList: [{Id: 0, Name: A}, {Id: 1, Name: B}]");
  WriteContent("templates/all.yaml", "B: {}\nB卡片: {}\n普通箭: {}\n");
  WriteContent("GameConf.yaml", "火元素箭: 普通箭");
  // Templates are matched by the names in the character table and placed by Id. A has no template
  // and leaves a null at index 0, while B fills index 1.
  EXPECT_EQ(Conf().Character, (GameConf::Templates{nullptr, LoadResource<Template>("B")}));
  EXPECT_EQ(Conf().CharCard[1]->Name(), "B卡片");
  // Here GameConf.yaml names another template, which takes the place of a match by the field's own
  // name.
  EXPECT_EQ(Conf().火元素箭->Name(), "普通箭");
  EXPECT_TRUE(Contains(Conf().Unset(), "A卡片"));

  // The table has not been loaded yet in the frame of the first access, so a lookup finds nothing
  // until a frame has passed.
  EXPECT_EQ(FindChar("B"), nullptr);
  Frames();
  EXPECT_EQ(FindChar("B")->Id, 1);
  // The game cannot go on without the level table, and says so.
  EXPECT_EQ(GameManager::Instance()->LevelInfo, nullptr);
  EXPECT_TRUE(Engine::Failed());
  EXPECT_TRUE(TakeErrors().starts_with("LevelInfo.yaml is not in "));
}

TEST_F(DriverTest, CallsInOrderUnlessPausedAndOutlivesAFailure) {
  std::string calls;
  const UpdateCallBack a = [&](float) { calls += "a"; };
  // Before Initialize() a callback is refused with an error and not kept for later.
  GameWatch::AddUpdateCallBack(a);
  EXPECT_EQ(TakeErrors(), "尚未初始化，请先初始化");

  GameWatch::Initialize();
  GameWatch::AddUpdateCallBack(a);
  GameWatch::AddUpdateCallBack([&](float) { calls += "b"; });
  // Adding a callback again moves it to the end instead of doubling it, hence "ba" below.
  GameWatch::AddUpdateCallBack(a);
  GameWatch::AddFixedUpdateCallBack([](float) { throw std::runtime_error("broken"); });
  GameWatch::AddFixedUpdateCallBack([&](float) { calls += "skipped"; });
  // Pauses are counted and a surplus resume is not saved up: the count goes 0, 1, 2, 1, so the
  // driver is still paused until one more resume.
  for (const bool running : {true, false, false, true}) GameWatch::SetRunning(running);
  Frames();
  EXPECT_EQ(calls, "");
  GameWatch::SetRunning(true);
  Frames();
  // The throwing callback also stops the fixed callback after it, as "skipped" is absent, but the
  // ordinary updates still run.
  EXPECT_EQ(calls, "ba");
  EXPECT_TRUE(Contains(TakeErrors(), "broken"));
  EXPECT_EQ(GameWatch::mRunningTime(), Time::kStep);
}

TEST_F(DriverTest, LoadsManagersInTurnAndPausesThoseThatAllowIt) {
  struct Manager : BaseManager {
    Routine OnLoadData(std::shared_ptr<LoadPress>) override { co_await Seconds(1); }
    void OnUpdate(float) override { ++updates; }
    int updates = 0;
  };
  const auto pausable = std::make_shared<Manager>(), tireless = std::make_shared<Manager>();
  tireless->IgnorePause = true;
  GameWatch::Initialize();
  GameWatch::AddManager(pausable);
  GameWatch::AddManager(tireless);
  MainManager::Instance()->SetRunning(false);

  const auto press = GameWatch::LoadManager();
  Pass(1.5f);
  // Each manager takes one second, one after the other, so at 1.5 s the second is loading and at
  // 2.5 s both are done. Loading goes on although the driver is paused.
  EXPECT_EQ(press->CurManagerNum, 2);
  EXPECT_FALSE(press->Complete);
  Pass(1);
  EXPECT_TRUE(press->Complete);
  EXPECT_EQ(pausable->updates, 0);
  // 2.5 s at 60 steps a second makes 150, so updates also run while managers are still loading.
  EXPECT_EQ(tireless->updates, 150);
}

// Global because the framework creates the probes by type, which leaves no way to hand them a
// test's local string.
std::string story;

struct TestWorld : World {
  static constexpr std::string_view kGroup = "Test";
  void OnCreate() override { story += "+world"; }
  void OnDestroy() override { story += "-world"; }
};

// The shared group name ties each probe to TestWorld, and the letter marks its entries in the
// story.
template <class Kind, char kLetter>
struct Member : Kind {
  static constexpr std::string_view kGroup = TestWorld::kGroup;
  void OnCreate() override { story += {'+', kLetter}; }
  void OnDestroy() override { story += {'-', kLetter}; }
};
struct Logic : Member<ILogicBehaviour, 'l'> {};
struct Store : Member<IDataBehaviour, 'd'> {};
struct Mail : Member<IMsgBehaviour, 'm'> {};

// Registration runs while the program's globals are initialised, so the types are known before any
// test creates the world.
[[maybe_unused]] const bool registered = TypeManager::Register<Logic>() &&
                                         TypeManager::Register<Store>() &&
                                         TypeManager::Register<Mail>();

TEST_F(DriverTest, AWorldBuildsDataThenMessagesThenLogicAndEndsThemBackwards) {
  story.clear();
  WorldManager::CreatWorld<TestWorld>();
  EXPECT_NE(World::GetDataMgr<Store>(), nullptr);
  EXPECT_THROW(WorldManager::CreatWorld<TestWorld>(), std::logic_error);
  WorldManager::DestoryWorld<TestWorld>();
  WorldManager::DestoryWorld<TestWorld>();
  // The world's own callback comes last both ways: after its members are built, and after they
  // have ended in reverse. The refused second creation and the repeated destruction add nothing.
  EXPECT_EQ(story, "+d+m+l+world-l-m-d-world");
  EXPECT_EQ(World::GetLogicCtrl<HallLogicCtrl>(), nullptr);
  EXPECT_EQ(TakeErrors(), "没有获取到 HallLogicCtrl 类型对象，请检查");
}

}  // namespace
}  // namespace tupsanor
