// 魔物管理器: the live monsters of a level, and the queries by which targets are picked among them.
#pragma once

#include <vector>

#include "services/singleton.h"

namespace tupsanor {

class 魔物基类;

class 魔物管理器 final : public SceneSingleton<魔物管理器> {
 public:
  static void Describe(Type<魔物管理器>& type);

  std::vector<Ref<魔物基类>> akumas;  // in the order of their creation, previews included

  // The sorting index of the next monster, from 0 to 50 and round again.
  int CurrOrderNum() const { return currOrderNum_; }
  void SetCurrOrderNum(int value) { currOrderNum_ = value <= 50 ? value : 0; }

  void AddAkuma(Ref<魔物基类> akuma);
  void RemoveAkuma(Ref<魔物基类> akuma);
  // Ends every monster without rewards.
  void ClearAkuma();

  // The targetable monsters less than `dis` away; `isFly` lets flying ones count too.
  std::vector<Ref<魔物基类>> GetAkumas(int lineNum, Vec2 pos, float dis, bool atRight,
                                       bool sameLine, bool isFly) const;
  // The nearest of the list, hiding or not; null when none passes.
  static Ref<魔物基类> GetAkuma(const std::vector<Ref<魔物基类>>& candidates, int lineNum, Vec2 pos,
                                bool mustRight, bool mustSameLine, bool containFly, bool mustFly);
  // The one nearest the stone, with no filter.
  Ref<魔物基类> GetTheNearestAkuma() const;

 private:
  int AkumaCount() const { return static_cast<int>(akumas.size()); }

  int currOrderNum_ = 0;
};

}  // namespace tupsanor
