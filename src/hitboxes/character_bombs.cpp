// The characters' bombs and mines.
#include "battle/camera_manager.h"
#include "battle/grid.h"
#include "hitboxes/character_shots.h"
#include "hitboxes/character_strikes.h"
#include "platform/platform.h"
#include "platform/render/lines.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

// The three-row explosion of a large bomb, which pushes nobody.
Ref<效果物体基类> LargeBlast(const 子弹基类& bomb, Vec2 pos, float atk, HurtTypes hurtTypes) {
  // Cast returns the blast's handle, which lets callers adjust it further, as the shells do with
  // canHurtAir.
  const auto blast = Cast<Zobrel的重击爆炸特效>(
      Conf().Zobrel的重击爆炸特效,
      {.pos = pos, .character = bomb.character, .atk = atk, .rows = 3, .hurtTypes = hurtTypes});
  // The blast reads this flag when it hits a monster. It still adds its 2 breaks.
  blast->repulse = false;
  return blast;
}

void Rumble() { 镜头管理器::Instance()->TriggerShake(0.1f, 0.005f); }

}  // namespace

// Its blast has a fixed attack of 60, whatever atk the bomb itself was launched with, and is given
// the bomb's own row.
class Zobrel的炸弹 final : public 子弹基类 {
  void OnDead() override {
    PlayEFAudio(Conf().火元素箭命中, 0.8f);
    Cast(Conf().诡雷爆炸特效, {.pos = Position(),
                               .character = character,
                               .atk = 60,
                               .maxHits = 99,
                               .hurtTypes = {HurtType::Skl_A, HurtType::Boom},
                               .line = lineNum});
  }
};
REGISTER_TYPE(Zobrel的炸弹, 子弹基类);

REGISTER_TYPE(烟花筒的炸弹, 子弹基类);

void 烟花筒的炸弹::Describe(Type<烟花筒的炸弹>& type) { type.Field("tr", &烟花筒的炸弹::tr); }

void 烟花筒的炸弹::ClearTr() { tr->Clear(); }

// Unlike the bomb above, it passes on its own atk and gives the blast no row.
void 烟花筒的炸弹::OnDead() {
  PlayEFAudio(Conf().火元素箭命中, 0.8f);
  const Area area{.pos = Position(),
                  .character = character,
                  .atk = atk,
                  .maxHits = 99,
                  .hurtTypes = {HurtType::Boom}};
  Cast(Conf().诡雷爆炸特效, area)->canHurtAir = true;
}

REGISTER_TYPE(Zobrel的Quibsen, 子弹基类);

void Zobrel的Quibsen::Describe(Type<Zobrel的Quibsen>& type) {
  // JumpBoom is looked up by this string, so the string has to stay in step with whatever calls
  // it.
  type.Method("JumpBoom", &Zobrel的Quibsen::JumpBoom);
}

// Thrown from the last columns, it would leave the play box before its clip ends.
void Zobrel的Quibsen::Update() {
  子弹基类::Update();
  // This is the second way into JumpBoom, next to the call from the clip. Testing isShoot after
  // the base update takes in any change that the update made to it.
  if (isShoot && Position().x > 8.5f) JumpBoom();
}

// The blast uses boomAtk, which the launcher sets, and not the atk of the shot. The energy drops
// whether or not the blast hits anything.
void Zobrel的Quibsen::JumpBoom() {
  PlayEFAudio(Conf().Quibsen爆炸, 0.8f);
  LargeBlast(*this, Position(), boomAtk, {HurtType::Skl_E, HurtType::Boom});
  DropEnergy(3);
  Stop();
}

// One shell of the mortar's burst.
class Zobrelsp的炸弹_Q final : public 子弹基类 {
  void OnHandOut() override { canHurtAir = true; }

  // The blast is centred on wherever the shell ended, whereas the shell that lays mines centres it
  // on its target cell.
  void OnDead() override {
    PlayEFAudio(Conf().Quibsen爆炸);
    Rumble();
    LargeBlast(*this, Position(), atk, {HurtType::Skl_Q, HurtType::Boom})->canHurtAir = true;
  }
};
REGISTER_TYPE(Zobrelsp的炸弹_Q, 子弹基类);

// A mine: a shot that stands still until something walks into it.
class Zobrelsp的诡雷 final : public 子弹基类 {
 public:
  // The cell that lists this mine. LayMine sets it just after the launch, and OnDead allows for
  // its being null.
  Ref<网格> grid;

 private:
  void OnDead() override {
    PlayEFAudio(Conf().诡雷爆炸, 0.8f);
    Cast(Conf().诡雷爆炸特效, {.pos = Position(), .character = character, .atk = 1000});
    // The mine takes itself off the cell's list. If it stayed there, LayMine would go on seeing
    // the cell as occupied.
    if (grid) RemoveFirst(grid->currObj, object());
  }
};
REGISTER_TYPE(Zobrelsp的诡雷, 子弹基类);

REGISTER_TYPE(Zobrelsp的炸弹, 子弹基类);

void Zobrelsp的炸弹::OnHandOut() {
  canHurtAir = true;
  // A reused shell may still have fly set from its last fall, and would then stop as soon as it
  // was at or below its target's height.
  fly = false;
}

// The flight has two legs. Once the shell rises past 20 it is moved to a height of 15 right above
// the target cell and let fall; as 15 is below 20, the move happens once. With fly set, reaching
// the cell's height ends it.
void Zobrelsp的炸弹::Update() {
  子弹基类::Update();
  if (!isShoot) return;
  if (Position().y > 20) {
    SetPosition({targetGrid->position.x, 15});
    // The upward speed has to go first, or the shell would carry on climbing from its new place.
    Rigidbody->Halt();
    Rigidbody->gravityScale = 1;
    fly = true;
  }
  if (fly && Position().y <= targetGrid->position.y) Stop();
}

// The blast is centred on the target cell, since the shell may have dropped a little past it
// within one frame. The mines then go to the cell and its eight neighbours: for a cell at (3, 2),
// columns 2 to 4 and rows 1 to 3.
void Zobrelsp的炸弹::OnDead() {
  PlayEFAudio(Conf().Quibsen爆炸);
  PlayEFAudio(Conf().火元素箭命中);
  Rumble();
  LargeBlast(*this, targetGrid->position, atk, {HurtType::Boom})->canHurtAir = true;
  for (const float column : {-1.f, 0.f, 1.f}) {
    for (const float row : {-1.f, 0.f, 1.f}) {
      LayMine(网格管理器::Instance()->GetGridByVector(targetGrid->point + Vec2{column, row}));
    }
  }
}

// A cell that is null, not of the default type or already holding something is skipped, so a shell
// aimed at the edge or at a crowded spot lays fewer than nine mines.
void Zobrelsp的炸弹::LayMine(Ref<网格> cell) const {
  if (!cell || cell->Type != GridType::Default || !cell->currObj.empty()) return;
  // The small random shift keeps neighbouring mines from lining up exactly. The same point serves
  // as start and target, so the mine has nowhere to fly.
  const Vec2 pos = cell->position + Vec2{RandomFloat(-0.2f, 0.2f), -0.2f};
  const auto mine = Launch<Zobrelsp的诡雷>(Conf().Zobrelsp的诡雷, {.pos = pos,
                                                                   .lineNum = cell->Row(),
                                                                   .targetPos = pos,
                                                                   .character = character,
                                                                   .hurtTypes = {HurtType::Boom}});
  mine->grid = cell;
  // Listing the mine marks the cell as taken, so a later shell does not lay a second one there.
  cell->currObj.push_back(mine->object());
}

}  // namespace tupsanor
