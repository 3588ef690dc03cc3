// What the option window, the map and the settings panel share: the steps of difficulty, and the
// way a volume is shown and stored.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class Slider;
class Text;

struct Difficulty {
  float notch;   // on a difficulty slider
  float factor;  // PlayerManager::difficulty
  bool challenge;
  const char* name;
};

// Both are null for a value that is none of the steps. Only the hardest factor has a step with
// challenge mode.
const Difficulty* DifficultyAt(float notch);
const Difficulty* FindDifficulty(float factor, bool challenge);

enum class Channel { Music, Effects, Voice };

// Puts the player's volume into the controls, without a word to the slider's listeners.
void ShowVolume(Channel channel, Slider& slider, Text& text);
// Makes the slider's value the player's volume, shows it and saves.
void StoreVolume(Channel channel, Slider& slider, Text& text);
void StoreSwitch(bool& setting, bool on);

// Whether the developer's keys and buttons work.
bool DeveloperMode();

}  // namespace tupsanor
