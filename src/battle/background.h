// 背景管理器: shows the painted backdrop of a level.
#pragma once

#include <string>
#include <vector>

#include "services/singleton.h"

namespace tupsanor {

class Sprite;
class Visual;

class 背景管理器 final : public SceneSingleton<背景管理器> {
 public:
  static void Describe(Type<背景管理器>& type);

  Ref<Visual> sp;
  const Sprite* toBeContinue = nullptr;
  std::vector<const Sprite*> quarvenneSprites;  // one for each floor of the tower

  // A name without a picture leaves the old one.
  void LoadBackground(const std::string& levelName);

 private:
  const Sprite* PictureOf(const std::string& levelName) const;
};

}  // namespace tupsanor
