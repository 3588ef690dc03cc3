/*
 * Holds the monsters in one list and picks targets from it by position. The searches with
 * conditions share the filter CanBeAimedAt and then add their own, such as a distance or flight. A
 * dying monster takes itself out through RemoveAkuma, while ClearAkuma removes it first and then
 * calls Dead.
 */
#include "monsters/monster_registry.h"

#include "battle/spawner.h"
#include "monsters/monster.h"
#include "platform/platform.h"

namespace tupsanor {

namespace {

constexpr float kFieldEdge = 8.3f;  // beyond it a monster is out of sight

// A monster without a cell, such as one on its last steps to the stone, is no target. "At the
// right" allows half a unit of slack: from x = 3, a monster at 2.5 still passes.
bool CanBeAimedAt(const 魔物基类* akuma, int lineNum, Vec2 pos, bool atRight, bool sameLine,
                  bool flyingToo) {
  if (!akuma || !akuma->currGrid || !akuma->akumaInfo) return false;
  if (sameLine && !akuma->OnRow(lineNum)) return false;
  if (akuma->isFlying && !flyingToo) return false;
  const float x = akuma->Position().x;
  return x <= kFieldEdge && (!atRight || x >= pos.x - 0.5f) && !akuma->IsSubmerged();
}

}  // namespace

REGISTER_TYPE(魔物管理器, Behaviour);

void 魔物管理器::Describe(Type<魔物管理器>& type) { type.Watch("count", &魔物管理器::AkumaCount); }

void 魔物管理器::AddAkuma(Ref<魔物基类> akuma) { akumas.push_back(akuma); }

void 魔物管理器::RemoveAkuma(Ref<魔物基类> akuma) {
  // The spawner keeps a list of its own, which has to lose the monster as well.
  if (const auto spawner = 魔物刷新管理器::Instance()) RemoveFirst(spawner->currAkumas, akuma);
  RemoveFirst(akumas, akuma);
}

void 魔物管理器::ClearAkuma() {
  // Takes the front again on each pass instead of iterating, because Dead changes the list. Every
  // pass removes an entry, null ones included, so the loop ends.
  while (!akumas.empty()) {
    const Ref<魔物基类> akuma = akumas.front();
    // One that is in the middle of dying would not take itself out again.
    RemoveAkuma(akuma);
    if (akuma) akuma->Dead(false);
  }
}

// Results keep the order of the list and are not sorted by distance. One exactly `dis` away is
// left out.
std::vector<Ref<魔物基类>> 魔物管理器::GetAkumas(int lineNum, Vec2 pos, float dis, bool atRight,
                                                 bool sameLine, bool isFly) const {
  std::vector<Ref<魔物基类>> found;
  for (const Ref<魔物基类>& akuma : akumas) {
    if (!CanBeAimedAt(akuma, lineNum, pos, atRight, sameLine, isFly) || akuma->isHiding) continue;
    if (Distance(akuma->Position(), pos) < dis) found.push_back(akuma);
  }
  return found;
}

// At equal distances the earlier candidate wins. mustFly narrows the choice but does not admit
// flying monsters by itself: without containFly it finds nothing.
Ref<魔物基类> 魔物管理器::GetAkuma(const std::vector<Ref<魔物基类>>& candidates, int lineNum,
                                   Vec2 pos, bool mustRight, bool mustSameLine, bool containFly,
                                   bool mustFly) {
  Ref<魔物基类> nearest;
  float best = kForever;
  for (const Ref<魔物基类>& akuma : candidates) {
    if (!CanBeAimedAt(akuma, lineNum, pos, mustRight, mustSameLine, containFly)) continue;
    if (mustFly && !akuma->isFlying) continue;
    if (const float distance = Distance(akuma->Position(), pos); distance < best) {
      best = distance;
      nearest = akuma;
    }
  }
  return nearest;
}

Ref<魔物基类> 魔物管理器::GetTheNearestAkuma() const {
  Ref<魔物基类> nearest;
  for (const Ref<魔物基类>& akuma : akumas) {
    if (akuma && (!nearest || akuma->Position().x < nearest->Position().x)) nearest = akuma;
  }
  return nearest;
}

}  // namespace tupsanor
