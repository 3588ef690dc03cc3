/*
 * Sets up a run, fixes the order in which the systems advance within a frame, and tears everything
 * down. Frame runs the fixed steps before the pointer and the updates, and leaves destruction and
 * scene changes to the end. Quit and Fail only set static flags for the caller to poll, so neither
 * cuts a frame short.
 */
#include "platform/system/engine.h"

#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/assets/resources.h"
#include "platform/assets/scenes.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/stage.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"
#include "platform/ui/pointer.h"

namespace tupsanor {
namespace {

bool dev = false;
bool quitAsked = false;
bool failed = false;
std::vector<std::function<void()>> shutdownCallbacks;

}  // namespace

Engine::Engine(const EngineOptions& options) {
  Content::SetFolder(options.contentDir);
  SetDataFolder(options.dataDir);
  SeedRandom(options.seed);
  Time::Reset();
  dev = options.dev;
  quitAsked = false;
  failed = false;
}

Engine::~Engine() {
  // What a failed start made of the game is not for saving.
  if (!failed) Stage::TellQuit();
  while (Stage::DoomRoots(true)) Stage::DestroyDoomed(Physics::DeliverExits);
  // Comes after the loop above, since destroying objects still delivers physics exits.
  Scheduler::Reset();
  Physics::Reset();
  ResetTweens();
  Scenes::Reset();
  Pointer::Reset();
  Input::Reset();
  Screen::Reset();
  Animator::MissingState().Clear();
  // The list is emptied before the calls, so a callback that registers another does not disturb
  // this loop.
  for (const auto& callback : std::exchange(shutdownCallbacks, {})) callback();
}

void Engine::Frame() {
  const int fixedSteps = Time::Advance();
  Input::BeginFrame();
  Stage::RunStarts();
  // With no step due, physics and the fixed updates are skipped for this frame.
  for (int i = 0; i < fixedSteps; ++i) {
    Scheduler::BeginFixedStep();
    Stage::RunFixedUpdates();
    Physics::Step();
    Scheduler::ResumeAfterFixedStep();
  }
  Pointer::Dispatch();
  Stage::RunStarts();
  Stage::RunUpdates();
  Scheduler::RunDue();
  Animator::AdvanceAll();
  AdvanceTweens();
  Stage::RunLateUpdates();
  Stage::DestroyDoomed(Physics::DeliverExits);
  try {
    Scenes::ChangeIfAsked();
  } catch (const ContentError& error) {
    // Ends the run through the flags instead of letting the exception leave Frame.
    Fail(error.what());
  }
  Stage::RunStarts();
}

bool Engine::Dev() { return dev; }
std::string_view Engine::Version() { return TUPSANOR_VERSION; }
void Engine::Quit() { quitAsked = true; }
bool Engine::QuitAsked() { return quitAsked; }

void Engine::Fail(std::string_view reason) {
  // Only the first reason is logged; later ones usually follow from it.
  if (!failed) LogError("{}", reason);
  failed = quitAsked = true;
}

bool Engine::Failed() { return failed; }

void Engine::AtShutdown(std::function<void()> callback) {
  shutdownCallbacks.push_back(std::move(callback));
}

}  // namespace tupsanor
