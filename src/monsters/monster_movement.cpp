// How a monster walks, wades, changes its row and fights hand to hand.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/tables.h"

namespace tupsanor {

// Moves the monster just while it walks or is pushed. The cell is brought up to date before the
// step, because the step depends on it. The test for a speed of 0 also guards the divisions by
// actualSpeed here and in Walk.
void 魔物基类::Update() {
  if (currState != AkumaState::Walk && currState != AkumaState::Repulsed) return;
  if (!LevelManager::Fighting() || IsBoss() || actualSpeed == 0) return;
  if (isFrozen) {
    if (animator) animator->speed = 0;
    return;
  }

  const float factor = SpeedFactor();
  // The animation follows the change of pace by half: with actualSpeed equal to the table's Speed
  // and a factor of 0.5, it plays at 0.75.
  if (animator) animator->speed = (factor * akumaInfo->Speed / actualSpeed + 1) * 0.5f;
  const Ref<网格管理器> grid = 网格管理器::Instance();
  // The column comes from the position but the row from lineNums, so a monster that glides between
  // rows belongs to its new row from the start. If no cell is found, the old one stays.
  if (const Ref<网格> nearest = grid->GetGridByWorldPos(Position())) {
    SetCurrGrid(grid->GetGridByVector(nearest->Column(), lineNums.at(0)));
  }

  // The water may have set off a reaction that changed the state.
  if (currState == AkumaState::Repulsed) {
    // repulseSpeed is kept in thousandths: a value of 1500 moves the monster 0.5 units a second to
    // the right.
    object()->Move({Time::Delta() * repulseSpeed / 1000 / 3, 0});
  } else if (currState == AkumaState::Walk) {
    Walk(factor);
  }
}

// The parts add up before speedBonus multiplies them. A monster with 冰 on it, in open water and
// under 画地为牢, gets 0.7 - 0.3 - 0.3 = 0.1, so the sum stays above 0 at its lowest.
float 魔物基类::SpeedFactor() const {
  float factor = HasElement(Element::冰) ? 0.7f : 1;
  if (HasBuff("陨星技能2")) factor += 0.3f;
  if (HasBuff("陨星技能2强化")) factor += 0.6f;
  if (currGrid && currGrid->IsOpenWater()) factor -= 0.3f;
  if (Buff管理器::Has("画地为牢")) factor -= 0.3f;
  return factor * speedBonus;
}

bool 魔物基类::PastLastCell(const 网格& cell) const {
  return cell.Column() == 0 && cell.position.x - Position().x > 0.5f;
}

void 魔物基类::Walk(float factor) {
  if (currGrid && PastLastCell(*currGrid)) return WalkToStone(factor);
  object()->Move({-网格管理器::GridWidth * factor * Time::Delta() / actualSpeed, 0});
}

// Without a cell the monster can neither be aimed at nor touch characters. The direction is
// normalized, so the pace does not depend on the distance left, and arrival is judged by the
// distance before this step.
void 魔物基类::WalkToStone(float factor) {
  SetCurrGrid(nullptr);
  const Vec2 way = StonePosition() + Vec2{0.5f, 0} - Position();
  object()->Move(way.Normalized() * (2 * factor * Time::Delta() / actualSpeed));
  if (way.Length() < 0.2f) HurtTupsanor();
}

Vec2 魔物基类::StonePosition() { return Object::Find("Tupsanor")->Position(); }

// The monster dies of its own success: SetHp is called outside Hurt, so no killer is rewarded.
void 魔物基类::HurtTupsanor() {
  const Ref<LevelManager> level = LevelManager::Instance();
  level->SetCompleteness(level->Completeness() - 1);
  PlayEFAudio(AttackAudioClip(), 0.7f);
  SetHp(0);
}

void 魔物基类::SetCurrGrid(Ref<网格> grid) {
  currGrid = grid;
  CheckWater();
}

// Runs whenever the cell is set, even to the same one, so a wading monster is given 水 again on
// each such call. That may kill it, hence the test before OnSoaked and the ripple.
void 魔物基类::CheckWater() {
  if (shunsWater_ || isFlying || !currGrid || IsAfloat()) return;
  if (!currGrid->IsOpenWater()) return EndRipple();
  AddElement(Element::水);
  if (dead_) return;
  OnSoaked();
  if (!HasRipple()) ShowRipple();
}

// A ripple that has gone back to the pool may by now lie under somebody else.
bool 魔物基类::HasRipple() const { return ripple && ripple->object()->Parent() == object(); }

void 魔物基类::ShowRipple() {
  ripple = Blast(Conf().涟漪, shadow->Position(), 0, 1);
  const Ref<Object> ring = ripple->object();
  // The ring gets its scale while it hangs under the shadow. It must end up under the monster
  // itself, because HasRipple recognizes it by that parent.
  ring->SetParent(shadow->object());
  ring->SetLocalScale({0.1f, 0.2f});
  ring->SetParent(object());
  if (const auto sprite = ring->GetInChildren<SpriteRenderer>()) {
    sprite->SortAt(SortingLayer::Akuma, SortingOrder() + 1);
  }
}

void 魔物基类::EndRipple() {
  if (HasRipple()) ripple->Destroy();
  ripple = nullptr;
}

// The loop stops short of the full time, so the last line is what lands the monster exactly on the
// target. With 0 seconds the loop is skipped, and nothing is divided by 0.
Routine 魔物基类::Glide(Vec2 target, float seconds, Ease ease) {
  const Vec2 start = Position();
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    SetPosition(Lerp(start, target, Eased(ease, elapsed / seconds)));
    co_await NextFrame();
  }
  SetPosition(target);
}

// isFlying changes before the glide, so a landing monster counts as grounded during its descent.
// The height is taken from its cell, with 1.3 added for flight.
Routine 魔物基类::DoFly(Vec2 targetPoint, bool fly) {
  if (!currGrid) co_return;
  const Vec2 target{targetPoint.x, currGrid->position.y + OffsetPos().y + (fly ? 1.3f : 0)};
  isFlying = fly;
  co_await Glide(target, 0.5f);
}

// For monsters that hold a single row. The column stays and the row is that of the target. The
// sorting order shifts by 100 a row: going from row 1 to row 3 lowers it by 200.
void 魔物基类::ChangeLine(Vec2 targetPos) {
  if (lineNums.size() != 1 || !currGrid || dead_) return;
  const Ref<网格管理器> grid = 网格管理器::Instance();
  const Ref<网格> nearest = grid->GetGridByWorldPos(targetPos);
  const Ref<网格> cell =
      nearest ? grid->GetGridByVector(currGrid->Column(), nearest->Row()) : nullptr;
  if (!cell) return;
  // It is drawn among those of its new row.
  SetSortingOrder(SortingOrder() + 100 * (lineNums[0] - cell->Row()));
  // Set after the sorting order, which needs the old row, and before the next Update, which takes
  // the row of the cell from here.
  lineNums[0] = cell->Row();
  SetCurrGrid(cell);
  // Two glides at once would pull the monster to different places.
  currentMoveCoroutine_.Stop();
  currentMoveCoroutine_ = Run(Glide(targetPos + OffsetPos(), 1, Ease::Smooth));
}

// Returns whether a living character in the same row is being touched, and keeps targetChars free
// of duplicates. A character found in another row leaves the list, though the colliders still
// overlap.
bool 魔物基类::Touch(tupsanor::Collider& other) {
  if (!currGrid || isFrozen || isFlying || other.Tag() != "Char") return false;
  const Ref<角色基类> character = other.Get<角色基类>();
  if (!character || !character->currGrid || !character->Live() || character->Hp() <= 0)
    return false;
  if (character->currGrid->Row() != currGrid->Row()) {
    RemoveFirst(targetChars, character);
    return false;
  }
  if (Contains(targetChars, character)) return true;
  targetChars.push_back(character);
  // Reached at the first contact alone, since a known character returns above. OnTriggerStay
  // starts the later attacks of a monster that is walking again.
  if (currState == AkumaState::Walk && actualATK != 0) SetCurrState(AkumaState::Attack);
  return true;
}

void 魔物基类::OnTriggerEnter(tupsanor::Collider& other) { Touch(other); }

void 魔物基类::OnTriggerStay(tupsanor::Collider& other) {
  if (Touch(other) && currState == AkumaState::Walk && actualAtkItv > 0) {
    SetCurrState(AkumaState::Attack);
  }
}

void 魔物基类::OnTriggerExit(tupsanor::Collider& other) {
  const Ref<角色基类> character = other.Tag() == "Char" ? other.Get<角色基类>() : nullptr;
  if (!character) return;
  RemoveFirst(targetChars, character);
  if (targetChars.empty() && currState == AkumaState::Attack) SetCurrState(AkumaState::Walk);
}

// Whoever stands on a boat or a flower takes the blow before it does.
Ref<角色基类> 魔物基类::Victim() const {
  if (!currGrid || targetChars.empty()) return nullptr;
  const Ref<角色基类> first = targetChars.front();
  // Just the first target is considered. If it has fallen there is no victim, even with others
  // behind it, until it leaves the list.
  if (!first || first->Hp() <= 0) return nullptr;
  if (!first->currGrid || first->currGrid->currCharacter.size() <= 1) return first;
  for (const Ref<角色基类>& character : first->currGrid->currCharacter) {
    if (character && !character->IsPlatform()) return character;
  }
  return first;
}

void 魔物基类::Attack() {
  const Ref<角色基类> victim = Victim();
  if (!victim) return;
  PlayEFAudio(AttackAudioClip(), 0.7f);
  victim->Hurt({.value = actualATK,
                .element = actualElement_A,
                .elementAmount = 1,
                .poiseDamage = 1,
                .akuma = this});
}

// Aiming ends in walking whether or not there are targets; attacking does so when none are left.
void 魔物基类::RecoverToWalk() {
  if (IsBoss()) return;
  // One that fell without its leaving being seen would hold the monster here for good.
  std::erase_if(targetChars, [](const Ref<角色基类>& character) {
    return !character || !character->Live() || character->Hp() <= 0;
  });
  const bool idleAttack = currState == AkumaState::Attack && targetChars.empty();
  if (idleAttack || currState == AkumaState::Aim) SetCurrState(AkumaState::Walk);
}

}  // namespace tupsanor
