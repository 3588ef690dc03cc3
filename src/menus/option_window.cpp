/*
 * Shows the player's settings in the window's controls and stores each change as it is made.
 * Toggles and the close button are bound once, in OnAwake; sliders are bound in OnShow and
 * released in OnHide. ReadCurrentOption fills the controls before the sliders are bound, so
 * filling them stores nothing. The values themselves live outside the window, in PlayerManager,
 * ScreenManager and behind ShowVolume and StoreVolume.
 */
#include "menus/option_window.h"

#include "battle/player_manager.h"
#include "menus/level_entry.h"
#include "menus/screen_manager.h"
#include "menus/settings.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/bag_manager.h"
#include "services/windows/ui_module.h"

namespace tupsanor {

REGISTER_TYPE(OptionWindowDataComponent, Behaviour);

void OptionWindowDataComponent::Describe(Type<OptionWindowDataComponent>& type) {
#define FIELD(name) Field(#name, &OptionWindowDataComponent::name)
  type.FIELD(MusicNumText).FIELD(SoundEfNumText).FIELD(VoiceEfNumText).FIELD(DIfficultyNumText);
  type.FIELD(BGMSliderSlider).FIELD(EFSliderSlider).FIELD(VoiceSliderSlider);
  type.FIELD(ModeSliderSlider).FIELD(IsShowDamageToggle).FIELD(IsShowHpBarToggle);
  type.FIELD(CharaSwitch).FIELD(IsWindowToggle).FIELD(CloseButton).FIELD(CheatButton);
#undef FIELD
  type.Method("Cheat", &OptionWindowDataComponent::Cheat);
}

void OptionWindowDataComponent::InitComponent(WindowBase& target) {
  // Makes a listener for one bool member of PlayerManager. The listener keeps the pointer to
  // member and asks for the instance at each click, so it holds no pointer to the manager.
  const auto storeIn = [](bool PlayerManager::*setting) {
    return
        [setting](bool isOn, Toggle&) { StoreSwitch(*PlayerManager::Instance().*setting, isOn); };
  };
  target.AddToggleClickListener(IsShowDamageToggle, storeIn(&PlayerManager::showHurtNum));
  target.AddToggleClickListener(IsShowHpBarToggle, storeIn(&PlayerManager::showHealthBar));
  target.AddToggleClickListener(CharaSwitch, storeIn(&PlayerManager::charaModeSwitch));
  target.AddToggleClickListener(IsWindowToggle, [](bool isOn, Toggle&) {
    ScreenManager::Instance()->OnWindowToggleChanged(isOn);
  });
  target.AddButtonClickListener(CloseButton, &OptionWindow::OnCloseButtonClick);
}

void OptionWindowDataComponent::Cheat() {
  // The sound of a second start: while a scene is changing, neither the level starts nor the
  // windows close.
  if (SceneIsChanging()) return;
  地图场景管理器::StartLV(screen_id::kDeveloper);
  UIModule::Ins().HideWindow<OptionWindow>();
  HideHallAndMap();
}

void OptionWindow::OnAwake() {
  dataCompt = gameObject->Get<OptionWindowDataComponent>();
  dataCompt->InitComponent(*this);
  WindowBase::OnAwake();
}

void OptionWindow::OnShow() {
  WindowBase::OnShow();
  // Must stay ahead of the bindings below, or SetValue could reach UpdateMode and save what was
  // only being shown.
  ReadCurrentOption();
  const OptionWindowDataComponent& ui = *dataCompt;
  ui.BGMSliderSlider->onChange.Add(this, &OptionWindow::UpdateBGMVolumes);
  ui.EFSliderSlider->onChange.Add(this, &OptionWindow::UpdateEFVolumes);
  ui.VoiceSliderSlider->onChange.Add(this, &OptionWindow::UpdateVoice);
  ui.ModeSliderSlider->onChange.Add(this, &OptionWindow::UpdateMode);
  // Quietly, because the toggle's listener has been bound since OnAwake and would otherwise change
  // the window mode.
  ui.IsWindowToggle->SetOnQuietly(ScreenManager::GetCurrentWindowMode());
  ui.CheatButton->SetActive(DeveloperMode());
}

void OptionWindow::OnHide() {
  WindowBase::OnHide();
  const OptionWindowDataComponent& ui = *dataCompt;
  for (const Ref<Slider>& slider :
       {ui.BGMSliderSlider, ui.EFSliderSlider, ui.VoiceSliderSlider, ui.ModeSliderSlider}) {
    // Without this, each new showing would bind the update methods once more.
    slider->onChange.Clear();
  }
}

void OptionWindow::OnCloseButtonClick() { HideWindow(); }

void OptionWindow::ReadCurrentOption() {
  const OptionWindowDataComponent& ui = *dataCompt;
  const PlayerManager& player = *PlayerManager::Instance();
  ShowVolume(Channel::Music, *ui.BGMSliderSlider, *ui.MusicNumText);
  ShowVolume(Channel::Effects, *ui.EFSliderSlider, *ui.SoundEfNumText);
  ShowVolume(Channel::Voice, *ui.VoiceSliderSlider, *ui.VoiceEfNumText);
  // Factor and variant together pick the notch. If none matches, slider and text keep what they
  // showed.
  if (const Difficulty* difficulty = FindDifficulty(player.difficulty, player.challengeMode)) {
    ui.ModeSliderSlider->SetValue(difficulty->notch);
    ui.DIfficultyNumText->SetText(difficulty->name);
  }
  ui.IsShowDamageToggle->SetOnQuietly(player.showHurtNum);
  ui.IsShowHpBarToggle->SetOnQuietly(player.showHealthBar);
  ui.CharaSwitch->SetOnQuietly(player.charaModeSwitch);
}

void OptionWindow::UpdateBGMVolumes(float) {
  // The parameter goes unused, as StoreVolume is given the slider itself. Slider and text must be
  // the pair that ReadCurrentOption uses for this channel.
  StoreVolume(Channel::Music, *dataCompt->BGMSliderSlider, *dataCompt->MusicNumText);
}

void OptionWindow::UpdateEFVolumes(float) {
  StoreVolume(Channel::Effects, *dataCompt->EFSliderSlider, *dataCompt->SoundEfNumText);
}

void OptionWindow::UpdateVoice(float) {
  StoreVolume(Channel::Voice, *dataCompt->VoiceSliderSlider, *dataCompt->VoiceEfNumText);
}

void OptionWindow::UpdateMode(float value) {
  if (const Difficulty* difficulty = DifficultyAt(value)) {
    PlayerManager::Instance()->difficulty = difficulty->factor;
    // A notch here sets the variant as well as the factor, unlike the slider on the map. If the
    // value matches no difficulty, both keep their values.
    PlayerManager::Instance()->challengeMode = difficulty->challenge;
    dataCompt->DIfficultyNumText->SetText(difficulty->name);
  }
  Bag().SaveByJson(true);
}

}  // namespace tupsanor
