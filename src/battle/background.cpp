/*
 * Picks a level's backdrop by its name and swaps it in only when a picture is found.
 */
#include "battle/background.h"

#include "platform/platform.h"
#include "platform/render/visual.h"
#include "services/tables.h"

namespace tupsanor {

REGISTER_TYPE(背景管理器, Behaviour);

void 背景管理器::Describe(Type<背景管理器>& type) {
  type.Field("sp", &背景管理器::sp)
      .Field("toBeContinue", &背景管理器::toBeContinue)
      .Field("quarvenneSprites", &背景管理器::quarvenneSprites);
}

void 背景管理器::LoadBackground(const std::string& levelName) {
  if (const Sprite* picture = PictureOf(levelName)) sp->sprite = picture;
}

const Sprite* 背景管理器::PictureOf(const std::string& levelName) const {
  if (Contains(levelName, "Quarvenne")) {
    // By the room's own id, since a custom level that borrows the room runs under another.
    const LevelInfoItem* room = FindLevel(levelName);
    // Three ids in a row share a floor: 1001 to 1003 give 1, 1004 gives 2. An unknown room gives
    // 0, which the range check below turns into null.
    const int floor = room ? (room->Id - 998) / 3 : 0;
    return floor >= 1 && floor <= Count(quarvenneSprites) ? quarvenneSprites[floor - 1] : nullptr;
  }
  if (Contains(levelName, "敬请期待")) return toBeContinue;
  return LoadResource<Sprite>("图片/关卡背景/" + levelName);
}

}  // namespace tupsanor
