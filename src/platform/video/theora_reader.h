// TheoraReader: decodes an Ogg Theora file frame by frame, holding one frame at a time.
#pragma once

#include <filesystem>
#include <memory>

namespace tupsanor {

struct LivePicture;

// Whatever meets a faulty or cut-off file throws a std::runtime_error.
class TheoraReader {
 public:
  explicit TheoraReader(const std::filesystem::path& file);
  ~TheoraReader();

  int Width() const;
  int Height() const;
  double FramesPerSecond() const;

  // False after the last frame.
  bool NextFrame();
  // Converts the latest frame.
  void CopyTo(LivePicture& picture) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tupsanor
