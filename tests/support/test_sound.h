// Sound files for tests to play.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace tupsanor {

// A sine of amplitude 0.5. It is a WAV file, which plays under any name.
inline std::string ToneFile(float seconds, int hz = 400) {
  constexpr int kRate = 8000;
  const int count = RoundToInt(seconds * kRate);
  const auto bytes = [](std::uint32_t value, int size) {
    std::string text;
    for (int i = 0; i < size; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
  };
  std::string file = "RIFF" + bytes(36 + 2 * count, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) +
                     bytes(1, 2) + bytes(kRate, 4) + bytes(2 * kRate, 4) + bytes(2, 2) +
                     bytes(16, 2) + "data" + bytes(2 * count, 4);
  for (int i = 0; i < count; ++i) {
    file += bytes(RoundToInt(16384 * std::sin(2 * kPi * (i * hz % kRate) / kRate)), 2);
  }
  return file;
}

}  // namespace tupsanor
