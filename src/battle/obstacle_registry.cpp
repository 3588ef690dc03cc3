// The queries by which characters find obstacles to strike.
#include "battle/grid.h"
#include "battle/obstacle.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

// Obstacles further right than this are never targets.
constexpr float kRightEdge = 8.3f;

// The test shared by both queries. "Ahead" allows half a unit behind: from x = 2, an obstacle at
// 1.5 still counts.
bool IsTarget(const 障碍物基类& barrier, Vec2 from, bool onlyAhead, bool flyingToo) {
  if (!barrier.currGrid || !barrier.HaveHealthBar || (barrier.isFlying && !flyingToo)) return false;
  const float x = barrier.Position().x;
  return x <= kRightEdge && (!onlyAhead || x >= from.x - 0.5f);
}

}  // namespace

REGISTER_TYPE(障碍物管理器, Behaviour);

void 障碍物管理器::ClearBarrier() {
  // Dead removes the obstacle from barriers, so the loop needs a copy.
  for (const Ref<障碍物基类>& barrier : Snapshot(barriers)) barrier->Dead(false);
}

std::vector<Ref<障碍物基类>> 障碍物管理器::GetBarriers(int lineNum, Vec2 pos, float dis,
                                                       bool atRight, bool sameLine,
                                                       bool isFly) const {
  std::vector<Ref<障碍物基类>> found;
  for (const Ref<障碍物基类>& barrier : barriers) {
    if (!IsTarget(*barrier, pos, atRight, isFly)) continue;
    // An obstacle can cover more lines than the row of its cell; either match is enough.
    const bool inLine = barrier->currGrid->Row() == lineNum || Contains(barrier->lineNums, lineNum);
    if ((inLine || !sameLine) && Distance(barrier->Position(), pos) < dis) found.push_back(barrier);
  }
  return found;
}

// Null entries are skipped, and of two equally near the earlier one wins. Here a line means the
// cell's own row, without lineNums. mustFly finds something only together with containFly, since
// IsTarget drops flying ones first otherwise.
Ref<障碍物基类> 障碍物管理器::GetBarrier(const std::vector<Ref<障碍物基类>>& candidates,
                                         int lineNum, Vec2 pos, bool mustRight, bool mustSameLine,
                                         bool containFly, bool mustFly) {
  Ref<障碍物基类> nearest;
  float least = 100000;
  for (const Ref<障碍物基类>& barrier : candidates) {
    if (!barrier || !IsTarget(*barrier, pos, mustRight, containFly)) continue;
    if (mustSameLine && barrier->currGrid->Row() != lineNum) continue;
    if (mustFly && !barrier->isFlying) continue;
    const float distance = Distance(barrier->Position(), pos);
    if (distance >= least) continue;
    least = distance;
    nearest = barrier;
  }
  return nearest;
}

}  // namespace tupsanor
