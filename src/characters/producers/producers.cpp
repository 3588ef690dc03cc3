/*
 * Runs the currency cycles of the producing units. ScheduleCycle sets a delayed StartBorn, which
 * tests MayStartCycle and runs WaitAndColorChange, and that routine schedules the next cycle; a
 * failed test schedules nothing, so the chain ends there. The bursts drop their pickups one after
 * another outside this chain, and two of them then replace the unit through GrowInto. Gurnash has
 * no cycle: he pays out once after his entrance.
 */
#include "characters/producers/producers.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/run_buffs.h"
#include "hitboxes/effect.h"
#include "hitboxes/pickups.h"
#include "hud/card_bar.h"
#include "hud/retreat_button.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"
#include "services/object_pool.h"

namespace tupsanor {

REGISTER_TYPE(Producer, 角色基类);
REGISTER_TYPE(Tuvrik, Producer);
REGISTER_TYPE(小Tuvrik, Producer);
REGISTER_TYPE(大Tuvrik, Producer);
REGISTER_TYPE(Ubvenna, Producer);
REGISTER_TYPE(Gurnash, 角色基类);

namespace {

constexpr float kShowerPause = 0.1f;

// Some run buffs reward the currency that characters make.
void Report(int amount) { Buff管理器::Instance()->AddTirrak(amount); }

// Drops the coins one after another, and reports their worth at the end.
Routine Shower(Ref<角色基类> unit, const Template* coin, int count, int worth) {
  for (int i = 0; i < count; ++i) {
    DropTirrak(coin, unit->Position());
    co_await Seconds(kShowerPause);
  }
  // The worth is the total, not the value of one coin, so it must change along with the count:
  // Tuvrik's 6 coins report 300, which is 50 each, as in her MakePickup. The pause also follows
  // the last coin, so this comes about 0.6 s after her first.
  Report(worth);
}

}  // namespace

void Producer::Describe(Type<Producer>& type) {
  type.Field("第一次生成Tirrak的时间", &Producer::第一次生成Tirrak的时间);
  type.Field("每次生成Tirrak的时间", &Producer::每次生成Tirrak的时间);
  type.Field("lightTime", &Producer::lightTime);
}

void Producer::OnInitForPlace() { ScheduleCycle(第一次生成Tirrak的时间); }

void Producer::ScheduleCycle(float delay) {
  After(delay + RandomFloat(0, 5), &Producer::StartBorn);
}

bool Producer::MayStartCycle() const { return LevelManager::Fighting(); }

void Producer::StartBorn() {
  if (MayStartCycle()) Run(WaitAndColorChange());
}

Routine Producer::WaitAndColorChange() {
  while (IsHeld()) co_await NextFrame();
  // The conversion matters for the half below: a lightTime of 1 waits 0.5 s, where a division of
  // integers would give 0.
  const auto flash = static_cast<float>(lightTime);
  TriggerProduceEffect(flash);
  PlayOwnState("生产");
  co_await Seconds(flash / 2);
  MakePickup();
  // The next wait counts from this pickup, so time spent held pushes all later cycles back.
  ScheduleCycle(每次生成Tirrak的时间);
}

void Producer::GrowInto(const std::string& name) {
  const CharInfoItem* row = FindChar(name);
  // Thrown before anything is spawned, so an unknown name leaves the old unit where it is.
  if (!row) throw std::runtime_error("no character to grow into: " + name);
  ShowEffect(Conf().Tuvrik进化特效, Position());
  const Ref<角色基类> grown = Spawn<角色基类>(Conf().Character.at(row->Id));
  // Must come before InitForPlace, because Tuvrik::OnInitForPlace reads canGrow to decide whether
  // to start the growth timer.
  if (const Ref<Tuvrik> tuvrik = grown.As<Tuvrik>()) tuvrik->canGrow = true;
  grown->InitForPlace(currGrid, row);
  // Comes last, since the new unit is placed by this one's currGrid.
  Dead(false);
}

void Tuvrik::Describe(Type<Tuvrik>& type) {
  type.Field("canGrow", &Tuvrik::canGrow).Field("growTime", &Tuvrik::growTime);
  type.Field("createOffset", &Tuvrik::createOffset);
  type.Method("InstantiateTirrak", &Tuvrik::MakePickup);
  type.Method("CreateTirrak_Q", &Tuvrik::CreateTirrak_Q);
}

void Tuvrik::OnInitForPlace() {
  Producer::OnInitForPlace();
  if (canGrow) After(static_cast<float>(growTime), &Tuvrik::Grow);
}

// Only starts the clip; the coin comes from MakePickup, registered as InstantiateTirrak. It also
// waits for the burst to end, so that this state does not replace the burst's.
Routine Tuvrik::WaitAndColorChange() {
  while (IsHeld() || isQing) co_await NextFrame();
  PlayState("Tuvrik生产Tirrak", 0.2f);
  ScheduleCycle(每次生成Tirrak的时间);
}

void Tuvrik::MakePickup() {
  DropTirrak(Conf().Tirrak, createOffset->Position());
  Report(50);
}

Routine Tuvrik::CreateTirrak_Q() {
  co_await Shower(this, Conf().Tirrak, 6, 300);
  Grow();
}

void 小Tuvrik::Describe(Type<小Tuvrik>& type) { type.Field("growTime", &小Tuvrik::growTime); }

void 小Tuvrik::OnInitForPlace() {
  Producer::OnInitForPlace();
  After(static_cast<float>(growTime), &小Tuvrik::Grow);
}

void 小Tuvrik::MakePickup() {
  DropTirrak(Conf().小Tirrak, Position());
  Report(25);
}

Routine 小Tuvrik::CreateTirrak_Q() {
  PlayOwnState("Q");
  co_await Shower(this, Conf().小Tirrak, 10, 250);
  GrowInto("大Tuvrik");
}

// A burst ends in a greater growth, so this one gives way to it.
void 小Tuvrik::Grow() {
  if (!isQing) GrowInto("Tuvrik");
}

// The base routine makes the first coin and schedules the next cycle; the second follows 0.2 s
// later. With a lightTime of 1 they fall 0.5 s and 0.7 s after the glow begins, and report 100
// together.
Routine 大Tuvrik::WaitAndColorChange() {
  co_await Producer::WaitAndColorChange();
  co_await Seconds(0.2f);
  MakePickup();
}

void 大Tuvrik::MakePickup() {
  DropTirrak(Conf().Tirrak, Position());
  Report(50);
}

Routine 大Tuvrik::CreateTirrak_Q() {
  PlayOwnState("Q");
  co_await Shower(this, Conf().Tirrak, 12, 600);
}

void Ubvenna::Describe(Type<Ubvenna>& type) {
  // Binds the two times inherited from Producer to names of her own.
  type.Field("第一次生成Dubbik的时间", &Ubvenna::第一次生成Tirrak的时间);
  type.Field("每次生成Dubbik的时间", &Ubvenna::每次生成Tirrak的时间);
}

bool Ubvenna::MayStartCycle() const {
  const Ref<LevelManager> level = LevelManager::Instance();
  return Producer::MayStartCycle() && level->currWave != level->levelInfoItem->WaveNum;
}

// Makes no Report, since that counts Tirrak and this is the other currency.
void Ubvenna::MakePickup() { DropDubbik(Position(), 10); }

Routine Ubvenna::CreateTirrak_Q() {
  PlayOwnState("Q");
  // Calls MakePickup directly, without MayStartCycle, so the burst still drops its five pickups
  // during the last wave.
  for (int i = 0; i < 5; ++i) {
    MakePickup();
    co_await Seconds(kShowerPause);
  }
}

void Gurnash::OnInitForPlace() {
  PlayEFAudio(Conf().Gurnash入场);
  PlayOwnState("入场");
  Run(CreateTirrak());
}

Routine Gurnash::CreateTirrak() {
  co_await Seconds(1);
  if (!LevelManager::Fighting()) co_return;
  // With this buff the card bar sets the amount, which is dropped in one go and reported as it is.
  if (Buff管理器::Has("诸海奇珍")) {
    const int amount = UIManager::Instance()->CardBar->CalculateTotalTirrakNum();
    Tuvrik撤退按钮::CreateTirrak(amount, Position());
    Report(amount);
  } else {
    co_await Shower(this, Conf().大Tirrak, 5, 500);
  }
  // Shower reads the unit's position for every coin, so he may leave only after it has been
  // awaited.
  Dead(false);
}

}  // namespace tupsanor
