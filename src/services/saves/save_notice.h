// SaveNotice: tells the player that their progress was not saved, once until a save succeeds
// again, as a banner over the hall, the level and all their windows and panels.
#pragma once

#include "platform/core/behaviour.h"

namespace tupsanor {

class SaveNotice final : public Behaviour {
 public:
  static constexpr char kText[] = "存档失败，进度没能保存：请检查存档文件夹和磁盘空间";
  static constexpr float kSeconds = 6;

  static void Describe(Type<SaveNotice>& type);
  void Start() override;

  // Every write of a save reports here whether it succeeded.
  static void Report(bool saved);

 private:
  Routine Go();
};

}  // namespace tupsanor
