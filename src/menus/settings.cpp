/*
 * Holds the difficulty steps and the get, set, show and save path for volumes and switches, so
 * that several menus treat them alike. Changes are written straight into the live managers and
 * then saved with the bag.
 */
#include "menus/settings.h"

#include "platform/platform.h"
#include "platform/system/engine.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr Difficulty kDifficulties[] = {
    {1, 1, false, "简单"}, {2, 2.5f, false, "普通"}, {3, 4, false, "困难"}, {4, 4, true, "绝境"}};

// A getter and setter pair of AudioManager. The rows of kVolumes are picked by the number of a
// Channel, so both must keep the same order.
struct Volume {
  float (AudioManager::*get)() const;
  void (AudioManager::*set)(float);
};

// By Channel.
constexpr Volume kVolumes[] = {
    {&AudioManager::BGMAudioVolume, &AudioManager::SetBGMAudioVolume},
    {&AudioManager::EFAudioVolume, &AudioManager::SetEFAudioVolume},
    {&AudioManager::VoiceAudioVolume, &AudioManager::SetVoiceAudioVolume},
};

}  // namespace

// Exact comparison works because the notches are small whole numbers, which a float holds exactly.
// A slider value between two notches gives null.
const Difficulty* DifficultyAt(float notch) {
  for (const Difficulty& step : kDifficulties) {
    if (step.notch == notch) return &step;
  }
  return nullptr;
}

// The last match wins. Factor 4 fits both "困难" and "绝境": with challenge on, the later "绝境" is
// returned; with it off, that row is skipped and "困难" stays.
const Difficulty* FindDifficulty(float factor, bool challenge) {
  const Difficulty* found = nullptr;
  for (const Difficulty& step : kDifficulties) {
    if (step.factor == factor && (challenge || !step.challenge)) found = &step;
  }
  return found;
}

void ShowVolume(Channel channel, Slider& slider, Text& text) {
  const float volume = (*AudioManager::Instance().*kVolumes[static_cast<int>(channel)].get)();
  slider.SetValueQuietly(volume);
  // The label is rounded to tenths while the slider keeps the full value: 0.3712 is shown as 0.4,
  // and 1 as "1" without decimals.
  text.SetText(fmt::format("{:g}", RoundToInt(volume * 10) / 10.0));
}

void StoreVolume(Channel channel, Slider& slider, Text& text) {
  (*AudioManager::Instance().*kVolumes[static_cast<int>(channel)].set)(slider.Value());
  ShowVolume(channel, slider, text);
  Bag().SaveByJson(true);
}

void StoreSwitch(bool& setting, bool on) {
  setting = on;
  Bag().SaveByJson(true);
}

bool DeveloperMode() { return Engine::Dev() || GameManager::Instance()->vip; }

}  // namespace tupsanor
