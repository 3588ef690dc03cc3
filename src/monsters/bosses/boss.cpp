/*
 * Gives a boss fight its frame and its tools. Clip events carry the fight from StartFight to
 * AfterDead, and OnDead leaves the death itself to the family's OnSlain. A skill usually picks a
 * cell, rings it with a warning, then hands the same cell to a striking helper, so aim and blow
 * agree. Wave calls change the level's own wave number, and hovering keeps currGrid and lineNums
 * in step with the boss's position.
 */
#include "monsters/bosses/boss.h"

#include "battle/camera_manager.h"
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/spawner.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

constexpr int kMiddleRow = 2;
constexpr float kWideRingScale = 2.8f;
constexpr float kCrushOnTraveller = 1000;
constexpr int kLastMountingWave = 50;
constexpr float kDriftSeconds = 5;

Flight FlightTo(Ref<网格> cell, Ref<魔物基类> owner, float atk, float vx, Vec2 from) {
  return {.atk = std::trunc(atk),
          .pos = from,
          .vx = vx,
          .lineNum = cell->Row(),
          .targetPos = cell->position,
          .akuma = owner,
          .master = ObjType::Akuma};
}

}  // namespace

REGISTER_TYPE(Boss, 魔物基类);

void Boss::Describe(Type<Boss>& type) {
  type.Watch("stage", &Boss::stage)
      .Method("StartFight", &Boss::StartFight)
      .Method("AfterDead", &Boss::AfterDead)
      .Method("Shake", &Boss::Shake)
      .Method("Sound", &Boss::Sound);
}

void Boss::OnInit() {
  repulseResistanceProportion = 0;
  freezeResistance = 0;
  currGrid = 网格管理器::Instance()->GetGridByLineNum(kMiddleRow);
}

void Boss::StartFight() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // Only a level still in Prepare is moved on, so a repeated entrance event changes nothing.
  if (level->CurrLVState() == LevelState::Prepare) level->SetCurrLVState(LevelState::Fight);
}

// The level may have been lost since the boss fell.
void Boss::AfterDead() {
  if (LevelManager::Fighting()) LevelManager::Instance()->SetCurrLVState(LevelState::Victory);
}

void Boss::Shake() { 镜头管理器::Instance()->TriggerShake(); }

void Boss::Sound(const AudioClip* clip) { PlayEFAudio(clip, 0.8f); }

const AudioClip* Boss::AttackAudioClip() const { return Conf().Tobrunk人攻击; }

void Boss::OnDead(bool isUsual) {
  // OnDead is final, so a family puts its death in OnSlain. Victory is not declared here but waits
  // for AfterDead.
  if (!isUsual) {
    // Cleared away with its level: its clips must not go on casting.
    animator->speed = 0;
    return;
  }
  OnSlain();
  魔物管理器::Instance()->ClearAkuma();
}

Routine Boss::DoRepulsed(float /*time*/, float /*speed*/, Ref<角色基类> /*chara*/) { co_return; }

bool Boss::CanAct() const { return !IsDead() && LevelManager::Fighting(); }

Ref<网格> Boss::RandomCell(int firstColumn, int lastColumn) {
  // RandomInt leaves out its upper bound, hence the + 1: RandomCell(1, 5) draws columns 1 to 5.
  const int column = RandomInt(firstColumn, lastColumn + 1);
  const int row = RandomInt(0, 网格管理器::kRows);
  return 网格管理器::Instance()->GetGridByVector(column, row);
}

std::vector<Ref<网格>> Boss::CellsOf(int firstColumn, int lastColumn) {
  // A copy, so that the erasing below leaves the grid's own list whole.
  std::vector<Ref<网格>> cells = 网格管理器::Instance()->GridList;
  std::erase_if(cells, [=](const Ref<网格>& cell) {
    return cell->Column() < firstColumn || cell->Column() > lastColumn;
  });
  return cells;
}

void Boss::WarnCell(Ref<网格> cell, float speed, bool wide) {
  if (!cell) return;
  const Ref<效果物体基类> ring = Blast(Conf().警戒环, cell->position, 0, 1);
  // Speed 0.5 stretches the one-second warning to two seconds.
  ring->animator->speed = speed;
  if (wide) ring->object()->SetLocalScale({kWideRingScale, kWideRingScale});
}

void Boss::WarnRow(Ref<网格> cell, float speed) {
  if (cell) Blast(Conf().警戒线, {0, cell->position.y}, 0, 1)->animator->speed = speed;
}

void Boss::Lob(const Template* projectile, float atk, float vx, Ref<网格> cell) {
  if (!cell) return;
  Flight flight = FlightTo(cell, this, atk, vx, Position());
  flight.isParabolic = true;
  Launch(projectile, flight);
}

Ref<子弹基类> Boss::ShootAt(const Template* projectile, float atk, float vx, Ref<网格> cell,
                            Vec2 from) {
  // Unlike Lob and SweepRow, this does not check the cell, so callers must. The projectile is
  // returned for them to adjust, as SweepRow does with throughNum.
  return Launch(projectile, FlightTo(cell, this, atk, vx, from));
}

void Boss::SweepRow(const Template* projectile, float atk, Ref<网格> cell) {
  if (cell) ShootAt(projectile, atk, -200, cell, {6, cell->position.y})->throughNum = kIntMax;
}

void Boss::Crush(Ref<网格> centre, float damage, Element element) {
  const auto strike = [&](Ref<角色基类> victim, float value) {
    if (!victim) return;
    victim->Hurt(
        {.value = value, .element = element, .elementAmount = 1, .poiseDamage = 1, .akuma = this});
  };
  // A centre in column 7, row 2 covers columns 6 to 8 and rows 1 to 3. At the field's edge fewer
  // cells match.
  for (const Ref<网格>& cell : CellsOf(centre->Column() - 1, centre->Column() + 1)) {
    if (std::abs(cell->Row() - centre->Row()) > 1) continue;
    // The snapshot keeps the loop steady if a blow changes the cell's list.
    for (const Ref<角色基类>& unit : Snapshot(cell->currCharacter)) strike(unit, damage);
    strike(cell->currTraveller, kCrushOnTraveller);
  }
}

void Boss::CallWave(int limit, int step) {
  魔物刷新管理器::Instance()->UpdateWaveAkuma();
  // The limit is tested before the step is added, so a step of 2 can pass it: with limit 3, wave 2
  // becomes 4.
  if (int& wave = LevelManager::Instance()->currWave; wave < limit) wave += step;
}

void Boss::CallMountingWave() {
  ++waveNum_;
  int& wave = LevelManager::Instance()->currWave;
  if (wave < kLastMountingWave && waveNum_ % 3 == 0) ++wave;
  魔物刷新管理器::Instance()->UpdateWaveAkuma();
}

void Boss::Move() {
  // Rows 1 to 3, so that the row on either side still lies on the field.
  const int targetLine = RandomInt(1, 4);
  if (!currGrid) return;
  const float rise = static_cast<float>(targetLine - currGrid->Row()) * 网格管理器::GridHeight;
  Run(Drift(Position() + Vec2{0, rise}));
}

Routine Boss::Drift(Vec2 target) {
  // The glide runs on its own while this loop updates the covered rows each frame until it ends.
  for (const RoutineHandle glide = Run(Glide(target, kDriftSeconds)); glide;) {
    co_await NextFrame();
    CoverRowsAround();
  }
}

void Boss::CoverRowsAround() {
  currGrid = 网格管理器::Instance()->GetGridByWorldPos(Position());
  // Off the grid the last covered rows stay, but currGrid is null and Move does nothing.
  if (currGrid) lineNums = {currGrid->Row() - 1, currGrid->Row(), currGrid->Row() + 1};
}

}  // namespace tupsanor
