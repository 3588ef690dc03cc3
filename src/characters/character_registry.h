// 角色管理器: the units that stand on the field.
#pragma once

#include <vector>

#include "platform/core/event.h"
#include "services/singleton.h"

namespace tupsanor {

class 角色基类;
class 旅行者;

class 角色管理器 final : public SceneSingleton<角色管理器> {
 public:
  static void Describe(Type<角色管理器>& type);

  std::vector<Ref<角色基类>> characters;  // in the order of placement, the traveller included
  Ref<旅行者> travller;
  // The cards raise these when one is taken in hand, and when the hand is cleared.
  Event<> OnClickCard, OnCancelCard;

  void AddCharacter(Ref<角色基类> character);
  void RemoveCharacter(Ref<角色基类> character);
  // Those less than `dis` away. The flags leave out summons and placed objects.
  std::vector<Ref<角色基类>> GetChars(Vec2 pos, float dis, bool mustNoZhaohuanwu,
                                      bool mustNoFangzhiwu) const;
  // Removes every unit, none of them as killed.
  void ClearCharacter();

  void Update() override;

 private:
  int CharacterCount() const { return static_cast<int>(characters.size()); }
};

}  // namespace tupsanor
