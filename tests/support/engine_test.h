// EngineTest: a fixture with a fresh engine and throw-away folders. A logged error fails the test
// unless the test takes it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/system/engine.h"

namespace tupsanor {

class EngineTest : public testing::Test {
 protected:
  // Without a content folder the test gets an empty one, to fill with WriteContent.
  explicit EngineTest(const std::filesystem::path& contentDir = {});
  ~EngineTest() override;

  void Frames(int count = 1);
  // Real seconds.
  void Pass(float seconds) { Frames(RoundToInt(seconds * 60)); }
  // Runs frames until the condition holds; false when the time ran out first.
  [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, float seconds = 60);
  // Quits and starts a new engine on the same folders.
  void Restart(std::uint64_t seed = 1);

  void WriteContent(const std::string& file, const std::string& text);
  // Instantiates the one template that the YAML defines, which may extend those of the content.
  Ref<Object> Spawn(const std::string& yaml);
  // The errors logged since the last call, one to a line.
  std::string TakeErrors();

  std::filesystem::path scratch;

 private:
  Names errors_;
  LogListener listener_;
  EngineOptions options_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tupsanor
