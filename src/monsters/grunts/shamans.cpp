/*
 * Brings each shaman to its halting place and then turns every Cast into the spell of its kind. A
 * repeating check moves it from walking to aiming, Cast makes sure that it stands on a cell, and
 * CastSpell does the rest. The spells work on the caster's own row and choose their spot anew each
 * time.
 */
#include "monsters/grunts/shamans.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/obstacle.h"
#include "characters/character.h"
#include "hitboxes/projectile.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"

namespace tupsanor {

REGISTER_TYPE(Tobrunk萨满基类, PlatformClimber);
REGISTER_TYPE(冰Tobrunk萨满, Tobrunk萨满基类);
REGISTER_TYPE(水Tobrunk萨满, Tobrunk萨满基类);
REGISTER_TYPE(风Tobrunk萨满, Tobrunk萨满基类);

void Tobrunk萨满基类::Describe(Type<Tobrunk萨满基类>& type) {
  type.Method("Cast", &Tobrunk萨满基类::Cast);
}

void Tobrunk萨满基类::OnInit() {
  StayX = 7.8f + RandomFloat(-0.2f, 0.2f);
  Every(0.1f, 0.1f, &Tobrunk萨满基类::CheckCharge);
}

// Polled rather than done once, so a shaman that a push has put back to walking halts again when
// it is left of StayX. With StayX at 7.9 it walks on at 8.0 and aims at 7.85.
void Tobrunk萨满基类::CheckCharge() {
  if (!LevelManager::Fighting() || currState != AkumaState::Walk || isFrozen) return;
  if (Position().x < StayX) SetCurrState(AkumaState::Aim);
}

void Tobrunk萨满基类::Cast() {
  // The spells read currGrid without a test of their own and rely on this one.
  if (currGrid) CastSpell();
}

void 冰Tobrunk萨满::Describe(Type<冰Tobrunk萨满>& type) {
  type.Field("冰锥伤害", &冰Tobrunk萨满::冰锥伤害);
}

void 冰Tobrunk萨满::CastSpell() {
  PlayEFAudio(Conf().Tobrunk萨满吟诵2);
  // Raising the platform uses up the whole cast. Icicles fall from a later cast, once the row has
  // a platform, and only if there is a target.
  if (!RowHasPlatform()) return RaisePlatform();
  const Ref<网格> cell = TargetCell();
  if (!cell) return;
  const Vec2 sky = cell->position + Vec2{0, 15};
  Fire(Conf().冰护罩法师的冰锥,
       {.atk = 冰锥伤害, .from = sky, .vx = -500, .target = cell->position});
}

bool 冰Tobrunk萨满::RowHasPlatform() const {
  return std::ranges::any_of(障碍物管理器::Instance()->barriers, [&](Ref<障碍物基类> barrier) {
    return barrier.As<台>() && barrier->lineNum == Row();
  });
}

// On the rightmost cell without an obstacle, crushing whoever stands there.
void 冰Tobrunk萨满::RaisePlatform() {
  for (int column = 网格管理器::kColumns - 1; column >= 0; --column) {
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByVector(column, Row());
    if (!cell || !cell->currBarrier.empty()) continue;
    // Walks a copy, so that a death which takes a character off the cell cannot disturb the loop.
    // The cell is cleared before the platform occupies it.
    for (const Ref<角色基类>& character : Snapshot(cell->currCharacter)) {
      if (character) character->Dead(false);
    }
    障碍物基类::Occupy(Conf().冰台, cell, {0, 0.2f});
    return;
  }
}

// The rain falls on the foremost monster of its row.
void 水Tobrunk萨满::CastSpell() {
  PlayEFAudio(Conf().Tobrunk萨满吟诵2, 0.5f);
  // Its own cell is the fallback when no other monster is further on. From 8, with others at 5 and
  // 2, the rain falls at 2.
  Vec2 spot = currGrid->position;
  for (const Ref<魔物基类>& akuma :
       魔物管理器::Instance()->GetAkumas(Row(), {-10, Position().y}, 100, true, true, false)) {
    if (akuma->currGrid->position.x < spot.x) spot = akuma->currGrid->position;
  }
  Blast(Conf().水Tobrunk萨满的降雨, spot, 0, 1, ObjType::Null);
}

void 风Tobrunk萨满::Describe(Type<风Tobrunk萨满>& type) {
  type.Field("龙卷风伤害", &风Tobrunk萨满::龙卷风伤害)
      .Field("createArrowOffsetPos", &风Tobrunk萨满::createArrowOffsetPos);
}

void 风Tobrunk萨满::CastSpell() {
  PlayEFAudio(Conf().风Tobrunk萨满发射龙卷风);
  PlayEFAudio(Conf().Tobrunk萨满吟诵, 0.5f);
  const Shot shot{.atk = 龙卷风伤害,
                  .from = Position() + createArrowOffsetPos,
                  .vx = -300,
                  .target = {Position().x - 10, currGrid->position.y}};
  const Ref<子弹基类> tornado = Fire(Conf().风Tobrunk萨满的龙卷风, shot);
  // Set on the tornado that Fire returns, so the template and other shots keep their own value.
  if (Challenge()) tornado->throughNum = 4;
}

}  // namespace tupsanor
