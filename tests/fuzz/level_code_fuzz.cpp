// Hardly any random text gets through the cipher and the checksum, so each input is also given
// straight to the steps behind them.
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "menus/level_code.h"
#include "platform/core/log.h"

using tupsanor::SecureLevelData;

void tupsanor::WriteLog(LogLevel, std::string_view) {}

namespace {

constexpr char kPassPhrase[] = "fuzz-fuzz!";

template <class Step>
auto Attempt(Step step, std::string_view input) -> std::optional<decltype(step(input))> {
  try {
    return step(input);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!input.empty()) SecureLevelData::FromCompactSecureString(input, kPassPhrase);

  const auto inflated = Attempt(SecureLevelData::Decompress, input);
  if (inflated && inflated->size() > SecureLevelData::kMaxInflatedSize) std::abort();

  // Whatever can be read survives an export and an import.
  if (const auto level = Attempt(SecureLevelData::FromJson, input)) {
    const std::string code = level->ToCompactSecureString(kPassPhrase).value();
    const auto again = SecureLevelData::FromCompactSecureString(code, kPassPhrase);
    if (again.value().ToJson() != level->ToJson()) std::abort();
  }
  return 0;
}
