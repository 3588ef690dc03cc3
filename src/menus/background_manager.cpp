/*
 * Maps a level id to its loading picture by ranges of ids.
 */
#include "menus/background_manager.h"

#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(BackgroundManager, Behaviour);

void BackgroundManager::Describe(Type<BackgroundManager>& type) {
  using B = BackgroundManager;
  type.Field("Ervolath", &B::Ervolath)
      .Field("Posquent", &B::Posquent)
      .Field("Hurvosk", &B::Hurvosk);
  type.Field("Gadrenol", &B::Gadrenol)
      .Field("Ibrolet", &B::Ibrolet)
      .Field("Colverun", &B::Colverun);
  type.Field("Ekvarst", &B::Ekvarst).Field("深渊", &B::深渊).Field("天外之星", &B::天外之星);
}

const Sprite* BackgroundManager::GetSpriteByLVID(int LvId) const {
  // There is no lower bound, so negative ids get this picture too. Further up, 1500 gives 深渊 and
  // 2012 gives 天外之星, while 21 and 2013 give null.
  if (LvId <= 20) return Ervolath;
  if (LvId >= 1000 && LvId <= 1999) return 深渊;
  if (LvId >= 2000 && LvId <= 2012) return 天外之星;
  return nullptr;
}

}  // namespace tupsanor
