// BackgroundManager: the pictures shown while a level loads, one for each place.
#pragma once

#include "platform/render/sprite.h"
#include "services/singleton.h"

namespace tupsanor {

class BackgroundManager final : public Singleton<BackgroundManager> {
 public:
  static void Describe(Type<BackgroundManager>& type);

  // Null for the levels that load without a picture.
  const Sprite* GetSpriteByLVID(int LvId) const;

  const Sprite* Ervolath = nullptr;
  const Sprite* Posquent = nullptr;
  const Sprite* Hurvosk = nullptr;
  const Sprite* Gadrenol = nullptr;
  const Sprite* Ibrolet = nullptr;
  const Sprite* Colverun = nullptr;
  const Sprite* Ekvarst = nullptr;
  const Sprite* 深渊 = nullptr;
  const Sprite* 天外之星 = nullptr;
};

}  // namespace tupsanor
