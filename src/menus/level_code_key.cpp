// Apart from the rest of the level code, so that the rest builds without the content loader.
#include "menus/level_code.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

struct InstallationSettings final : Resource {
  static void Describe(Type<InstallationSettings>& type) {
    type.Field("levelCodePassPhrase", &InstallationSettings::levelCodePassPhrase);
  }

  std::string levelCodePassPhrase;
};

}  // namespace

std::string SecureLevelData::ENCRYPTION_KEY() {
  const auto* settings = LoadResource<InstallationSettings>("settings");
  return settings ? settings->levelCodePassPhrase : "";
}

}  // namespace tupsanor
