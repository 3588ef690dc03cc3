// Preferences: named integers kept in the data folder, apart from the save slots.
#pragma once

#include <string>

namespace tupsanor {

int GetPreference(const std::string& key, int fallback);
// Stores at once; a failure is logged as a warning.
void SetPreference(const std::string& key, int value);

}  // namespace tupsanor
