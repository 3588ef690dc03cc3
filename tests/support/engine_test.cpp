/*
 * Gives each test an engine on a temporary folder, steps it at sixty frames to the second and
 * collects the errors it logs.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>

namespace tupsanor {

EngineTest::EngineTest(const std::filesystem::path& contentDir)
    : listener_([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors_.emplace_back(message);
      }) {
  SetLogEcho(LogLevel::Warning);
  // mkdtemp writes the folder's real name over the X's, so the string has to be writable.
  std::string pattern = std::filesystem::temp_directory_path() / "tupsanor-test-XXXXXX";
  scratch = mkdtemp(pattern.data());
  options_.contentDir = contentDir.empty() ? scratch / "content" : contentDir;
  options_.dataDir = scratch / "data";
  engine_ = std::make_unique<Engine>(options_);
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors logged while it shuts down are still counted and its
  // files are closed before the folder is removed.
  engine_.reset();
  EXPECT_EQ(TakeErrors(), "");
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame();
}

bool EngineTest::PassUntil(const std::function<bool()>& condition, float seconds) {
  // Checks before the first frame and again after the last, so a time of zero still checks once.
  for (int left = RoundToInt(seconds * 60); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

void EngineTest::Restart(std::uint64_t seed) {
  // Without this, the new engine would be built while the old one still lived on the same folders.
  engine_.reset();
  options_.seed = seed;
  engine_ = std::make_unique<Engine>(options_);
}

void EngineTest::WriteContent(const std::string& file, const std::string& text) {
  const std::filesystem::path path = scratch / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

Ref<Object> EngineTest::Spawn(const std::string& yaml) {
  return Instantiate(*BuildPrototype(Data::Parse(yaml, "test").AsMap().at(0)));
}

std::string EngineTest::TakeErrors() { return Join(std::exchange(errors_, {}), "\n"); }

}  // namespace tupsanor
