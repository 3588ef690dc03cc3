/*
 * Turns key presses into pause, speed and developer actions. Update filters out frames in which
 * keys must not act, then passes level keys on while a level is running and developer keys on
 * while developer mode holds. The pause keys lead to the settings panel, which applies its own
 * checks, while speed changes are handled here and respect the player's time lock.
 */
#include "menus/shortcut_keys.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "menus/map_window.h"
#include "menus/settings.h"
#include "menus/settings_panel.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/input_field.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "services/windows/ui_module.h"

namespace tupsanor {
namespace {

// The UIManager is tested first, and its presence is what lets the level key handlers use
// UIManager::Instance() without a check of their own.
bool InLevel() {
  return UIManager::Instance() && LevelManager::Instance()->CurrLVState() != LevelState::Out;
}

设置面板& SettingsPanel() { return *UIManager::Instance()->SetPanel->Get<设置面板>(); }

void WinLevel() {
  LogInfo("跳关");
  SettingsPanel().Skip();
}

void GrantEverything() {
  LogInfo("解锁全部");
  Bag().AddAll();
}

void LiftCooldowns() {
  LogInfo("所有卡片解除冷却");
  PlayerManager& player = *PlayerManager::Instance();
  player.SetTirrakNum(player.TirrakNum() + 100000);
  player.SetChargingValue(1500);
  LevelManager::Instance()->SetScore(LevelManager::Instance()->Score() + 10000);
  UIManager& ui = *UIManager::Instance();
  for (const Ref<角色卡片>& card : ui.CardBar->ChosenCards) card->SetState(CardState::CanPlace);
  // Flips the mode instead of setting it: a second press turns noCDMode off again, while the
  // resources above are added once more.
  ui.noCDMode = !ui.noCDMode;
}

void UnlockMap() {
  // The result is null when no such window is found, and the key then does nothing.
  const Ref<MapWindow> map = UIModule::Ins().FindWindow("MapWindow").As<MapWindow>();
  if (map) map->UnlockAllLevel();
}

}  // namespace

REGISTER_TYPE(ShortCutKeyManager, Behaviour);

void ShortCutKeyManager::Describe(Type<ShortCutKeyManager>& type) {
  type.Method("ChangeTimeSpeed", &ShortCutKeyManager::ChangeTimeSpeed);
}

void ShortCutKeyManager::Update() {
  // A focused input field takes the keyboard for itself; otherwise typing a space in it would also
  // pause the level.
  if (!Input::AnyPressed() || InputField::Focused() || SceneIsChanging()) return;
  if (InLevel()) ReadLevelKeys();
  if (DeveloperMode()) ReadDeveloperKeys();
}

void ShortCutKeyManager::ReadLevelKeys() {
  if (UIManager::Instance()->VideoController->Active()) return;  // it would cover the pause menu
  if (Input::Pressed(Key::Space)) SettingsPanel().ShowSpace();
  if (Input::Pressed(Key::Escape)) SettingsPanel().ShowESC();
  if (Input::Pressed(Key::Right)) ChangeTimeSpeed(2);
  if (Input::Pressed(Key::Left)) ChangeTimeSpeed(1);
}

void ShortCutKeyManager::ReadDeveloperKeys() {
  // WinLevel and LiftCooldowns use the level's UIManager, hence the InLevel check that the other
  // keys here do without.
  if (Input::Pressed(Key::F1) && InLevel()) WinLevel();
  if (Input::Pressed(Key::F2)) GrantEverything();
  if (Input::Pressed(Key::F5)) EnterEditor();
  if (Input::Pressed(Key::F4) && InLevel()) LiftCooldowns();
  if (Input::Pressed(Key::F6)) UnlockMap();
  if (Input::Pressed(Key::F7)) GameManager::Instance()->isMovrelt ^= true;
}

void ShortCutKeyManager::EnterEditor() {
  LogInfo("进入测试关");
  // Leaves the current level first, so that LevelCanPause refuses to open the panel from here on.
  // The new level's id is set before the loading of the scene is started.
  LevelManager::Instance()->SetCurrLVState(LevelState::Out);
  AudioManager::Instance()->StopBGM();
  PlayEFAudio(Conf().传送);
  GameManager::Instance()->CurrLVID = screen_id::kEditor;
  UIModule& windows = UIModule::Ins();
  // Hiding a window can change the list of visible ones, so the loop walks a snapshot of it.
  for (const Ref<WindowBase>& window : Snapshot(windows.VisibleWindows())) {
    windows.HideWindow(window->name);
  }
  Run(PlayerManager::Instance()->ShowLoading(kLevelScene));
}

void ShortCutKeyManager::ChangeTimeSpeed(int speed) {
  if (!LevelManager::Fighting()) return;
  const Ref<Object> indicator = UIManager::Instance()->Speed2;
  // The indicator doubles as the record of the current speed: if it is showing, the toggle goes
  // from 2 to 1, otherwise to 2.
  if (speed == kToggleSpeed) speed = indicator->ActiveSelf() ? 1 : 2;
  PlayerManager& player = *PlayerManager::Instance();
  player.fightTimeSpeed = float(speed);
  indicator->SetActive(speed == 2);
  // While something holds the time lock, the new speed is stored but not applied, or changing
  // speed during a pause would set time running again.
  if (player.LockTime() == 0) Time::SetScale(player.fightTimeSpeed);
}

}  // namespace tupsanor
