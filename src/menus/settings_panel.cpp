/*
 * Runs the pause panel of a level. The Escape and Space entries meet in Flip, which opens or
 * closes the panel and holds or releases one count of the player's time lock. Opening with
 * controls first copies the current settings into them; after that, each control's handler stores
 * its change at once and redraws what it shows.
 */
#include "menus/settings_panel.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hud/ui_manager.h"
#include "menus/settings.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// A level that is won, lost or left can no longer be paused, and Flip then does nothing, not even
// close an open panel. Skip depends on this.
bool LevelCanPause() {
  const LevelState state = LevelManager::Instance()->CurrLVState();
  return Scenes::ActiveName() == kLevelScene && state != LevelState::Defeat &&
         state != LevelState::Victory && state != LevelState::Out;
}

}  // namespace

REGISTER_TYPE(设置面板, Behaviour);

// The macros register each member under its own identifier, so renaming a member also changes the
// name by which it can be looked up.
void 设置面板::Describe(Type<设置面板>& type) {
#define FIELD(name) Field(#name, &设置面板::name)
#define METHOD(name) Method(#name, &设置面板::name)
  type.FIELD(children).FIELD(bgmSlider).FIELD(effectSlider).FIELD(modeSlider).FIELD(voiceSlider);
  type.FIELD(bgmVolume).FIELD(effectVolume).FIELD(modeValue).FIELD(voiceVolume);
  type.FIELD(ShowHurtNumButton).FIELD(ShowHealthBarButton).FIELD(CharaSwitchButton);
  type.FIELD(SkipPastDiaButton).FIELD(SkipButton);
  type.METHOD(ShowESC).METHOD(ShowSpace).METHOD(Skip);
  type.METHOD(UpdateBGMVolumes).METHOD(UpdateEFVolumes).METHOD(UpdateVoice).METHOD(UpdateMode);
  type.METHOD(ShowHurtNumSwitch).METHOD(ShowHealthBarSwitch).METHOD(SkipLastDia);
  type.METHOD(CharaSwitch);
#undef METHOD
#undef FIELD
}

void 设置面板::ShowESC() { Flip(true); }
void 设置面板::ShowSpace() { Flip(false); }

// The panel's own active state decides the direction, so either key closes what the other opened.
// withControls matters for the opening: true shows the settings, false a bare pause.
void 设置面板::Flip(bool withControls) {
  if (!LevelCanPause()) return;
  const bool open = !object()->ActiveSelf();
  SetActive(open);
  children->SetActive(withControls);
  if (withControls) ShowSettings();
  UIManager::Instance()->VeilBanners(open);
  PlayEFAudio(open ? Conf().Tuvrik时停 : Conf().Tuvrik时停取消);
  PlayerManager& player = *PlayerManager::Instance();
  // LockTime is a count, not a flag. Each opening adds 1 and each closing takes 1 back, so with a
  // lock of 1 held elsewhere it goes 1, 2, 1 and time stays locked after the panel closes.
  player.SetLockTime(player.LockTime() + (open ? 1 : -1));
}

void 设置面板::ShowSettings() {
  ShowVolume(Channel::Music, *bgmSlider, *bgmVolume);
  ShowVolume(Channel::Effects, *effectSlider, *effectVolume);
  ShowVolume(Channel::Voice, *voiceSlider, *voiceVolume);
  UpdateMode();
  ShowSwitches();
  // Needs both the skip flag and a running fight, so the button stays hidden in the other phases
  // of a level.
  SkipButton->SetActive(GameManager::Instance()->skip && LevelManager::Fighting());
}

void 设置面板::ShowSwitches() {
  const PlayerManager& player = *PlayerManager::Instance();
  ShowHurtNumButton->Child("Icon")->SetActive(player.showHurtNum);
  ShowHealthBarButton->Child("Icon")->SetActive(player.showHealthBar);
  CharaSwitchButton->Child("Icon")->SetActive(player.charaModeSwitch);
  SkipPastDiaButton->Child("Icon")->SetActive(player.skipPastDia);
}

void 设置面板::UpdateBGMVolumes() { StoreVolume(Channel::Music, *bgmSlider, *bgmVolume); }
void 设置面板::UpdateEFVolumes() { StoreVolume(Channel::Effects, *effectSlider, *effectVolume); }
void 设置面板::UpdateVoice() { StoreVolume(Channel::Voice, *voiceSlider, *voiceVolume); }

void 设置面板::UpdateMode() {
  const float difficulty = PlayerManager::Instance()->difficulty;
  modeSlider->SetValueQuietly(difficulty);
  modeValue->SetText(fmt::format("{:g}", difficulty));
}

// Takes the PlayerManager field by reference, so StoreSwitch changes the live setting and saves it
// before the icons are redrawn from the same fields.
void 设置面板::FlipSwitch(bool& setting) {
  StoreSwitch(setting, !setting);
  ShowSwitches();
}

void 设置面板::ShowHurtNumSwitch() { FlipSwitch(PlayerManager::Instance()->showHurtNum); }
void 设置面板::ShowHealthBarSwitch() { FlipSwitch(PlayerManager::Instance()->showHealthBar); }
void 设置面板::SkipLastDia() { FlipSwitch(PlayerManager::Instance()->skipPastDia); }

void 设置面板::CharaSwitch() {
  FlipSwitch(PlayerManager::Instance()->charaModeSwitch);
  // The setting has already been flipped when the characters are told to switch. The loop runs
  // over a snapshot, so it is not disturbed if SwitchMode changes the manager's list.
  for (const Ref<角色基类>& character : Snapshot(角色管理器::Instance()->characters)) {
    character->SwitchMode();
  }
}

void 设置面板::Skip() {
  // The credits count as a fight, but have no level to win.
  if (!LevelCanPause() || !LevelManager::Instance()->levelInfoItem) return;
  // The panel must close before the victory is set. Afterwards LevelCanPause is false, Flip would
  // return early, and the panel's count in LockTime would never be given back.
  if (object()->ActiveSelf()) ShowESC();
  LevelManager::Instance()->SetCurrLVState(LevelState::Victory);
}

}  // namespace tupsanor
