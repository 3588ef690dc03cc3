/*
 * Shows a text that fades in, stays, fades out and then destroys its object, so an instance serves
 * for one showing. Show starts the routine that does the rest.
 */
#include "hud/place_banner.h"

#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "services/game_manager.h"

namespace tupsanor {

REGISTER_TYPE(关卡地点跳字, Behaviour);

void 关卡地点跳字::Describe(Type<关卡地点跳字>& type) { type.Field("text", &关卡地点跳字::text); }

void 关卡地点跳字::Show(std::string_view str) {
  SetActive(true);
  object()->SetLocalPosition({2, 100});
  text->SetText(str);
  Run(Hide());
}

Routine 关卡地点跳字::Hide() {
  co_await Fade(0, 10);
  // Fade stops one step short of its end value, 0.9 on the way up, so full opacity is set here.
  Get<CanvasGroup>()->SetAlpha(1);
  co_await Seconds(GameManager::Instance()->test ? 0 : 1);
  co_await Fade(10, 0);
  object()->Destroy();
}

Routine 关卡地点跳字::Fade(int fromTenths, int toTenths) {
  const int step = fromTenths < toTenths ? 1 : -1;
  // Counting whole tenths keeps the != test exact.
  for (int tenths = fromTenths; tenths != toTenths; tenths += step) {
    Get<CanvasGroup>()->SetAlpha(float(tenths) / 10);
    co_await Seconds(0.01f);
  }
}

}  // namespace tupsanor
