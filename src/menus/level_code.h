// SecureLevelData: a custom level, and the text code by which players exchange it. A code is JSON,
// gzipped, encrypted with AES-128 in ECB mode under the MD5 digest of the pass phrase, and written
// in URL-safe Base64 without padding. Every installation has the pass phrase, so the cipher proves
// nothing about a code: what is read from one is a stranger's input.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/strings.h"
#include "services/tables.h"

namespace tupsanor {

struct SecureLevelData {
  static constexpr int KEY_SIZE = 128;  // bits
  static constexpr std::size_t kMaxInflatedSize = 1 << 20;
  // `levelCodePassPhrase` of settings.yaml, or empty without one. Never log or show it.
  static std::string ENCRYPTION_KEY();

  Names Akumas;  // in the order of choosing
  std::string levelName;
  std::string placeName;
  std::string copyLevelName;        // the level whose field is borrowed
  LevelInfoItem copyLevelInfoItem;  // only carried along; playing looks the row up by name
  int totalWave = 0;
  std::vector<int> majorWave;

  // These two log a failure, and give nothing.
  std::optional<std::string> ToCompactSecureString(
      std::string_view passPhrase = ENCRYPTION_KEY()) const;
  // Throws std::invalid_argument for an empty code.
  static std::optional<SecureLevelData> FromCompactSecureString(
      std::string_view code, std::string_view passPhrase = ENCRYPTION_KEY());

  // The steps, which hold bytes in strings and throw on failure.
  std::string ToJson() const;
  static SecureLevelData FromJson(std::string_view text);
  static std::string DeriveKey(std::string_view password, int keySize);
  static std::string Compress(std::string_view bytes);
  static std::string Decompress(std::string_view bytes);
  static std::string Base64UrlEncode(std::string_view bytes);
  static std::string Base64UrlDecode(std::string_view text);
};

}  // namespace tupsanor
