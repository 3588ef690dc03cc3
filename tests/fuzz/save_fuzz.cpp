// A save is refused with an exception, or else can be written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "services/saves/save_data.h"

using tupsanor::SaveData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveData save;
  try {
    save = SaveData::FromJson({reinterpret_cast<const char*>(data), size});
  } catch (const std::exception&) {
    return 0;
  }
  if (SaveData::FromJson(save.ToJson()) != save) std::abort();
  return 0;
}
