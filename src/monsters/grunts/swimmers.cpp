// The grunts who come over the water: on a board, on a raft, or under the surface.
#include "battle/grid.h"
#include "monsters/grunts/grunt.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// The walk clip on land, for riders who have lost their mount and for the diver once it surfaces.
constexpr std::string_view kOnFoot = "陆上走路";

// Rides fast as far as the shore, and never mounts again.
class Rider : public Tobrunk人基类 {
 public:
  static void Describe(Type<Rider>& type) { type.Field("raft", &Rider::raft); }

  Ref<Object> raft;

  void SetCurrGrid(Ref<网格> grid) override {
    // Leaving the water, or having no cell at all, ends the ride.
    if (!grid || !grid->IsWater()) Recover();
    魔物基类::SetCurrGrid(grid);
  }

  void KnockUp(int layer) override {
    // While riding, knock-ups are ignored until breakCounter reaches 4; that one unseats it and
    // goes through.
    if (isHighSpeed && breakCounter < 4) return;
    Recover();
    魔物基类::KnockUp(layer);
  }

 protected:
  virtual float RideSpeedBonus() const = 0;
  virtual bool PushUnseats() const = 0;

  void OnInit() override { After(0.01f, &Rider::Charge); }

  void Recover() {
    // Taking the flag down first means the speed bonus is removed once, however many causes call
    // this, and a grunt that never charged loses nothing.
    if (!std::exchange(isHighSpeed, false)) return;
    SetSpeed(-RideSpeedBonus());
    raft->SetActive(false);
    actualATK = akumaInfo->Atk;
    AttackAnimation = ObjectName() + "攻击";
    SetWalkClip(kOnFoot);
    // An attack already under way would otherwise keep showing the riding clip.
    if (currState == AkumaState::Attack) UpdateAnimation();
  }

 private:
  bool IsAfloat() const override { return raft->ActiveSelf(); }

  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override {
    // Runs as soon as the push is requested, since this is a plain function that hands on the base
    // routine.
    if (PushUnseats()) Recover();
    return 魔物基类::DoRepulsed(time, speed, chara);
  }

  void Charge() {
    if (currState != AkumaState::Walk) return;
    isHighSpeed = true;
    SetSpeed(RideSpeedBonus());
    PlayEFAudio(Conf().冲锋Tobrunk人冲锋, 0.8f);
  }
};
REGISTER_TYPE(Rider, Tobrunk人基类);

class 冲浪Tobrunk人 final : public Rider {
  Element Element_A() const override { return Element::水; }
  float RideSpeedBonus() const override { return 4; }
  // The same threshold as in KnockUp: at 3 a push leaves it on its board, at 4 it falls off.
  bool PushUnseats() const override { return breakCounter > 3; }
};
REGISTER_TYPE(冲浪Tobrunk人, Rider);

// Wrecks its raft on the first character that it meets.
class 木筏Tobrunk人 final : public Rider {
 public:
  static void Describe(Type<木筏Tobrunk人>& type) { type.Method("Strike", &木筏Tobrunk人::Strike); }

 private:
  float RideSpeedBonus() const override { return 2; }
  bool PushUnseats() const override { return true; }

  void OnInit() override {
    Rider::OnInit();
    // Lasts until Recover puts the ordinary attack clip in its place.
    AttackAnimation = ObjectName() + "撞击";
  }

  void Strike() {
    // The raised attack must be set before Attack and serves one blow: Recover then restores the
    // table value and clears isHighSpeed, so later strikes are ordinary.
    if (isHighSpeed) actualATK = ByMode(300.f, 450.f);
    Attack();
    Recover();
  }
};
REGISTER_TYPE(木筏Tobrunk人, Rider);

class 潜水Tobrunk人 final : public Tobrunk人基类 {
 public:
  bool isDiving = true;

  void SetCurrGrid(Ref<网格> grid) override {
    // Worked out afresh for each cell, so it can surface and dive again. Without a cell it counts
    // as surfaced.
    isDiving = grid && grid->IsOpenWater() && !PastLastCell(*grid);
    SetWalkClip(isDiving ? "" : kOnFoot);
    魔物基类::SetCurrGrid(grid);
  }

  void KnockUp(int layer) override {
    if (!isDiving) 魔物基类::KnockUp(layer);
  }

 private:
  bool IsDiving() const override { return isDiving; }

  Routine DoRepulsed(float time, float speed, Ref<角色基类> chara) override {
    // Under the surface the push is dropped and the routine ends without moving it.
    if (!isDiving) co_await 魔物基类::DoRepulsed(time, speed, chara);
  }
};
REGISTER_TYPE(潜水Tobrunk人, Tobrunk人基类);

}  // namespace
}  // namespace tupsanor
