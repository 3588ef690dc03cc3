/*
 * Gives each placed summon its behaviour, mostly through timers set in OnInitForPlace. The flower
 * strikes the nearest monster at intervals, the decoy and the buried bomb end in one blast, the
 * firework tube shoots until its time is up, and the boat only carries others. Riders finds the
 * units that share a cell with a flower or boat, while Blast and FixedBlast describe the
 * explosions.
 */
#include "characters/summons/summons.h"

#include "battle/grid.h"
#include "hitboxes/character_shots.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "monsters/shield.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Pruvell, 召唤物基类);
REGISTER_TYPE(Hemvirel, 角色基类);
REGISTER_TYPE(Quibsen, 角色基类);
REGISTER_TYPE(烟花筒, 角色基类);
REGISTER_TYPE(暖石, 角色基类);
REGISTER_TYPE(Ostrubel, 角色基类);

namespace {

// Everyone else on the cell of a boat or a flower, the traveller included.
std::vector<Ref<角色基类>> Riders(const 角色基类& platform) {
  // A copy, so that removing the platform leaves the cell's own list whole.
  std::vector<Ref<角色基类>> riders = platform.currGrid->currCharacter;
  std::erase_if(riders, [&](const Ref<角色基类>& unit) { return unit.get() == &platform; });
  // The traveller is held apart from currCharacter and has to be added by hand.
  if (platform.currGrid->currTraveller) riders.push_back(platform.currGrid->currTraveller);
  return riders;
}

Area Blast(float damage) { return {.atk = damage, .maxHits = 99, .hurtTypes = {HurtType::Boom}}; }

// Over three rows, and no bonus or defence changes it.
Area FixedBlast(float damage) {
  Area blast = Blast(damage);
  blast.rows = 3;
  blast.buffs = {"固定伤害"};
  return blast;
}

}  // namespace

// --- The flower ---

void Pruvell::Describe(Type<Pruvell>& type) {
  type.Field("dmg", &Pruvell::dmg).Field("Ef", &Pruvell::Ef).Field("atkAudio", &Pruvell::atkAudio);
}

void Pruvell::OnInitForPlace() {
  // One step lower, so that the flower is drawn behind whoever stands on it.
  SetSortingOrder(SortingOrder() - 1);
  // Units that were on the cell first must learn that the ground under them has changed.
  for (const Ref<角色基类>& rider : Riders(*this)) rider->CheckHeight();
  Every(2, 2, &Pruvell::Atk);
}

void Pruvell::Atk() {
  const Ref<魔物基类> nearest = 魔物管理器::GetAkuma(魔物管理器::Instance()->akumas, Row(),
                                                     Position(), false, false, false, false);
  // A monster farther off than kNearby is left alone, and the flower waits for its next turn.
  if (nearest && Distance(nearest->Position(), Position()) < kNearby) StrikeAt(nearest->Position());
}

// Five strikes at random offsets around the flower, 0.2 seconds apart, whether or not a monster is
// there.
Routine Pruvell::Atk_Q() {
  for (int i = 0; i < 5; ++i) {
    const Vec2 offset{static_cast<float>(RandomInt(-2, 2)), static_cast<float>(RandomInt(-2, 2))};
    StrikeAt(Position() + offset);
    co_await Seconds(0.2f);
  }
}

void Pruvell::StrikeAt(Vec2 pos) {
  PlayEFAudio(atkAudio, 0.5f);
  Gesture("A");
  Cast(Ef, {.pos = pos, .character = this, .atk = dmg, .hurtTypes = {HurtType::Skl_E}});
}

// --- The decoy ---

void Hemvirel::Describe(Type<Hemvirel>& type) {
  type.Field("dmg_A", &Hemvirel::dmg_A).Field("time", &Hemvirel::time);
  type.Field("boomAudio", &Hemvirel::boomAudio).Field("placeAudio", &Hemvirel::placeAudio);
  type.Field("boomEf_33", &Hemvirel::boomEf_33).Field("boomEf_11", &Hemvirel::boomEf_11);
}

void Hemvirel::TakeCharge(角色基类& decoy, int boomAtk) {
  // A reference cast, so a unit that is no Hemvirel raises std::bad_cast.
  auto& self = dynamic_cast<Hemvirel&>(decoy);
  self.isformQuenmar = true;
  self.dmg_A_FromQuenmar = static_cast<float>(boomAtk);
}

void Hemvirel::OnInitForPlace() {
  // Clears what TakeCharge sets, so TakeCharge has to run after this.
  isformQuenmar = boom_ = false;
  PlayEFAudio(placeAudio);
  PlayOwnState("引燃");
  After(time, &Hemvirel::Boom);
  // On an air cell the decoy goes off as soon as it is placed. The timer above is already set, and
  // boom_ keeps it from causing a second blast.
  if (currGrid->Type == GridType::Air) DoBoom(true);
}

void Hemvirel::DoBoom(bool natural) {
  // Exchange gives the old value, so only the first call since placing gets past this line.
  if (std::exchange(boom_, true)) return;
  Shake();
  PlayEFAudio(boomAudio);
  // Quenmar's decoy uses the damage it was handed, open to bonuses; one placed otherwise deals
  // dmg_A as fixed damage over three rows.
  const Ref<效果物体基类> blast = isformQuenmar ? Strike(boomEf_11, Blast(dmg_A_FromQuenmar))
                                                : Strike(boomEf_33, FixedBlast(dmg_A));
  blast->canHurtAir = true;
  // Otherwise the death is left to the caller.
  if (natural) Dead(false);
}

// --- The buried bomb ---

void Quibsen::Describe(Type<Quibsen>& type) {
  type.Field("唤醒时间", &Quibsen::唤醒时间).Field("爆炸伤害", &Quibsen::爆炸伤害);
  type.Watch("Waken", &Quibsen::Waken).Method("Boom", &Quibsen::DoBoom);
}

void Quibsen::SetWaken(bool value) {
  waken_ = value;
  // The pose follows the flag, so changing waken_ directly would leave the wrong one showing.
  PlayOwnState(value ? "出土" : "土中", 0);
}

void Quibsen::OnInitForPlace() {
  SetWaken(false);
  After(唤醒时间, &Quibsen::DoAwake);
}

// A stun ends in the idle pose, which would make a sleeping bomb look awake.
void Quibsen::Update() {
  角色基类::Update();
  if (placed && !waken_ && animator->IsPlaying(ObjectName())) SetWaken(false);
}

// Matches the two kinds of collider that OnTriggerStay can trace to a monster.
bool Quibsen::Senses(std::string_view tag) const { return tag == "Akuma" || tag == "AkumaShield"; }

void Quibsen::OnTriggerStay(Collider& other) {
  if (!waken_ || !currGrid) return;
  const Ref<盾牌基类> shield = other.Get<盾牌基类>();
  // A shield stands for its bearer, so touching either sets off the bomb.
  const Ref<魔物基类> akuma = shield ? shield->akuma : other.Get<魔物基类>();
  // A monster without a cell does not count, nor does one that merely overlaps from another row.
  if (akuma && akuma->currGrid && akuma->currGrid->Row() == Row()) DoBoom();
}

void Quibsen::DoBoom() {
  // Several colliders can touch the bomb before it is removed; after the first blast Dead has been
  // called and the rest stop here.
  if (IsDead()) return;
  PlayEFAudio(Conf().Quibsen爆炸, 0.6f);
  Strike(Conf().Hemvirel爆炸特效, FixedBlast(爆炸伤害));
  Dead(false);
}

// --- The firework tube ---

void 烟花筒::Describe(Type<烟花筒>& type) {
  type.Field("Bullet", &烟花筒::Bullet).Field("dmg", &烟花筒::dmg).Field("ps", &烟花筒::ps);
}

void 烟花筒::OnInitForPlace() {
  Every(0.5f, 0.5f, &烟花筒::Shoot1);
  // Runs beside Shoot1 from the first second on, so some shells fall on random cells even when
  // there are monsters.
  Every(1, 0.5f, &烟花筒::Shoot2);
  After(8, &烟花筒::Die);
  ps->SetActive(true);
  PlayOwnState("发射");
}

void 烟花筒::Shoot1() {
  const auto& akumas = 魔物管理器::Instance()->akumas;
  // With no monsters there is nothing for RandomItem to pick from, so the shells go to random
  // cells.
  if (akumas.empty()) return Shoot2();
  for (int shots = 0; shots < RandomInt(1, 3); ++shots) ShootNear(RandomItem(akumas)->Position());
}

void 烟花筒::Shoot2() {
  // The limit is drawn anew at every test. As it is never below 3, the first three passes are
  // certain and a further one depends on the draw.
  for (int shots = 0; shots < RandomInt(3, 5); ++shots) {
    const int column = RandomInt(0, 网格管理器::kColumns);
    const int row = RandomInt(0, 网格管理器::kRows);
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByVector(column, row);
    // A missing cell ends this salvo early, and the next timer tick starts a new one.
    if (!cell) return;
    ShootNear(cell->position);
  }
}

void 烟花筒::ShootNear(Vec2 target) {
  const Vec2 scatter{RandomFloat(-0.2f, 0.2f), RandomFloat(-0.1f, 0.1f)};
  const Flight flight{.atk = dmg,
                      .pos = Position() + Vec2{0, 0.5f},
                      .vx = static_cast<float>(RandomInt(1000, 1500)),
                      .isParabolic = true,
                      .targetPos = target + scatter,
                      .hurtTypes = {HurtType::Boom}};
  Fire(Bullet, flight).As<烟花筒的炸弹>()->ClearTr();
}

// --- The boat ---

void Ostrubel::OnInitForPlace() {
  SetSortingOrder(SortingOrder() - 1);
  // Those already on the cell check the water again now that a boat is under them.
  for (const Ref<角色基类>& rider : Riders(*this)) rider->CheckWater();
}

}  // namespace tupsanor
