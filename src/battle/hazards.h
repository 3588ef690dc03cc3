// 场地机关管理器: puts torches, meteors, ice, fruit and wind seeds on the field when asked to.
#pragma once

#include "services/singleton.h"

namespace tupsanor {

class 网格;

class 场地机关管理器 final : public SceneSingleton<场地机关管理器> {
 public:
  static void Describe(Type<场地机关管理器>& type);

  // The torches of the running snow level.
  void Vortask();

  // On random cells of the monsters' side: meteors, blocks of ice, falling icicles.
  void CreateMeteoriteFragments(int num);
  void CreateIces(int num);
  void CreateIcePiton(int num);

  // Each does nothing on a cell that holds an obstacle.
  void CreateOneMeteoriteFragment(Ref<网格> grid);
  void CreateOneIce(Ref<网格> grid);
  void CreateOneIcePiton(Ref<网格> grid);
  void CreateOneFruit(Ref<网格> grid);

  // Scatters wind seeds from now on.
  void MiniGame_WindWalk();

 private:
  void CreateTorch(Ref<网格> grid);
  void CreateWindSeed();
};

}  // namespace tupsanor
