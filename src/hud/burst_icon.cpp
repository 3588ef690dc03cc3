/*
 * Shows the shared energy as a cover, a number and a colour, and spends it on the burst of the
 * unit pointed at. The picker's Act leads to SetOffBurst, which checks the unit first and the
 * energy second, then pays, sets off the burst and ends the aiming.
 */
#include "hud/burst_icon.h"

#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "hud/retreat_button.h"
#include "hud/ui_manager.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tupsanor {
namespace {

// From an empty pool to a full one: grey, green, blue, violet, red, yellow.
constexpr Color kColors[] = {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 1, 0.5f, 1}, {0.5f, 0.5f, 1, 1},
                             {1, 0.5f, 1, 1},       {1, 0.5f, 0.5f, 1}, {1, 1, 0.5f, 1}};
// One less than the number of colours, since each band blends two neighbours; change both
// together.
constexpr int kBands = 5;

}  // namespace

REGISTER_TYPE(元素爆发图标, UnitPicker);

void 元素爆发图标::Describe(Type<元素爆发图标>& type) {
  type.Field("image", &元素爆发图标::image)
      .Field("icon", &元素爆发图标::icon)
      .Field("dark", &元素爆发图标::dark)
      .Field("text", &元素爆发图标::text);
}

bool 元素爆发图标::Available() const { return LevelManager::Fighting(); }

bool 元素爆发图标::ShortcutPressed() const { return Input::Pressed(Key::Q); }

void 元素爆发图标::OnModeEntered() { UIManager::Instance()->TuvrikRetreat->Cancel(); }

void 元素爆发图标::SetOffBurst() {
  const Ref<角色基类> unit = Character();
  // These cases end the aiming, while the two notices below leave it on, so that another unit can
  // be tried.
  if (!CharacterInReach() || unit->isQing || unit->isFrozing || unit->isDazed) return Cancel();

  const Ref<UIManager> ui = UIManager::Instance();
  const Ref<PlayerManager> player = PlayerManager::Instance();
  const auto cost = float(unit->QEnergy);
  if (cost == 0) return ui->ShowNotice("该角色目前无元素爆发");
  if (player->ChargingValue() < cost) {
    return ui->ShowNotice(fmt::format("该角色释放元素爆发需要{}点能量", unit->QEnergy));
  }
  player->SetChargingValue(player->ChargingValue() - cost);
  unit->ElementalBurst();
  Cancel();
}

void 元素爆发图标::UpdateValue(float value) {
  dark->SetFill(1 - value / PlayerManager::Instance()->maxChargeValue);
  text->SetText(value);
  SetColorBasedOnValue(value);
}

void 元素爆发图标::SetColorBasedOnValue(float value) {
  const float full = PlayerManager::Instance()->maxChargeValue;
  // With a full pool of 100, 45 gives 2.25: a quarter of the way from blue to violet. A full pool
  // gives 5, and the cap at band 4 keeps band + 1 inside kColors.
  const float bands = std::clamp(value, 0.f, full) / (full / kBands);
  const int band = std::min(ToInt(bands), kBands - 1);
  image->color = Lerp(kColors[band], kColors[band + 1], bands - float(band));
}

}  // namespace tupsanor
