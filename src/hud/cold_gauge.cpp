#include "hud/cold_gauge.h"

#include "characters/character.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"

namespace tupsanor {
namespace {

constexpr float kFull = 100;
// Beside a fire the value comes and goes below this, which should not make the dial blink.
constexpr float kChilly = 20;
constexpr float kPace = 40;  // a second

}  // namespace

REGISTER_TYPE(ColdGauge, Behaviour);

void ColdGauge::Describe(Type<ColdGauge>& type) {
  type.Field("dial", &ColdGauge::dial)
      .Field("fill", &ColdGauge::fill)
      .Field("alarm", &ColdGauge::alarm);
}

void ColdGauge::Attach(const Template* gauge, 角色基类& unit) {
  if (unit.object()->GetInChildren<ColdGauge>()) return;
  Instantiate<ColdGauge>(gauge, {.parent = unit.object()})->unit_ = &unit;
}

void ColdGauge::LateUpdate() {
  const float step = kPace * Time::Delta();
  shown_ += std::clamp(std::max(unit_->ColdValue(), 0.f) - shown_, -step, step);
  dial->SetActive(shown_ > kChilly && !unit_->IsDead());
  fill->SetFill(shown_ / kFull);
  alarm->SetActive(unit_->ColdValue() >= kFull);
}

}  // namespace tupsanor
