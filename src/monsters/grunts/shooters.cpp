/*
 * Runs the grunts' cycle of shooting and moving on. Shoot asks the kind for its Arrow, looses it,
 * counts it, and then either walks or prepares the next shot. The kinds differ in the template,
 * damage, sound and flight that they supply through virtual methods. The angler also changes its
 * template between shots, through SetFish.
 */
#include "monsters/grunts/shooters.h"

#include "battle/grid.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

namespace {

bool IsOccupied(const 网格& cell) { return !cell.currCharacter.empty() || cell.currTraveller; }

}  // namespace

REGISTER_TYPE(Tobrunk人射手基类, PlatformClimber);
REGISTER_TYPE(射手Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(火箭Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(冰箭Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(雷箭Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(爆弹Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(冰弹Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(雷弹Tobrunk人, Tobrunk人射手基类);
REGISTER_TYPE(钓鱼Tobrunk人, Tobrunk人射手基类);

void Tobrunk人射手基类::Describe(Type<Tobrunk人射手基类>& type) {
  type.Field("箭伤害", &Tobrunk人射手基类::箭伤害)
      .Field("蓄力时间", &Tobrunk人射手基类::蓄力时间)
      .Watch("shootNum", &Tobrunk人射手基类::shootNum);
  DescribeShooting(type);
}

void Tobrunk人射手基类::OnInit() {
  // Chosen here and not in the constructor, where a virtual call would not reach the override of
  // the derived kind.
  if (ArrowParabolic()) createArrowOffsetPos = {-0.32f, -0.22f};
  Shooting::OnInit();
}

void Tobrunk人射手基类::Shoot() {
  const Template* arrow = Arrow();
  if (!currGrid || !arrow) return;
  if (ShootAudio()) PlayEFAudio(ShootAudio());
  Loose(arrow);
  Recover();
  // Counted before WalksOn is asked, so the fifth shot can already release it. A call that finds
  // no cell or no arrow is not counted.
  ++shootNum;
  if (WalksOn()) return SetCurrState(AkumaState::Walk);
  NextShoot();
}

void Tobrunk人射手基类::Loose(const Template* arrow) {
  const Vec2 ahead = Position() + Vec2{-5, 0};
  Shot shot{.atk = ATK(), .from = Position() + createArrowOffsetPos, .vx = -500};
  if (Chance(50) && Challenge() && Spreads()) {
    // Lets the outer arrows count in the neighbouring rows. From (8, 2) the three aim at (3, 0.8),
    // (3, 2) and (3, 3.2).
    shot.rowOnly = false;
    for (const float rise : {-1.2f, 0.f, 1.2f}) {
      shot.target = ahead + Vec2{0, rise};
      Fire(arrow, shot);
    }
    return;
  }
  shot.target = AimPoint();
  shot.parabolic = ArrowParabolic();
  Fire(arrow, shot);
}

// After five shots it advances whenever the way is clear, so that it cannot snipe for ever.
bool Tobrunk人射手基类::WalksOn() const {
  const Ref<网格> next = 网格管理器::Instance()->GetGridByVector(currGrid->Column() - 1, Row());
  // With no cell to its left it walks on whatever the count. Otherwise four shots keep it in
  // place, and after five both its own cell and the next must be empty.
  return !next || (shootNum >= 5 && !IsOccupied(*currGrid) && !IsOccupied(*next));
}

const AudioClip* GruntArcher::ShootAudio() const { return Conf().射手Tobrunk人发射; }

const Template* 射手Tobrunk人::Arrow() const { return Conf().射手Tobrunk人的箭; }
const Template* 火箭Tobrunk人::Arrow() const { return Conf().火箭Tobrunk人的火箭; }
const Template* 冰箭Tobrunk人::Arrow() const { return Conf().冰箭Tobrunk人的冰箭; }
const Template* 雷箭Tobrunk人::Arrow() const { return Conf().雷箭Tobrunk人的雷箭; }
const Template* 爆弹Tobrunk人::Arrow() const { return Conf().爆弹Tobrunk人的火史莱姆; }
const Template* 冰弹Tobrunk人::Arrow() const { return Conf().冰弹Tobrunk人的冰史莱姆; }
const Template* 雷弹Tobrunk人::Arrow() const { return Conf().雷弹Tobrunk人的雷史莱姆; }

void 钓鱼Tobrunk人::Describe(Type<钓鱼Tobrunk人>& type) {
  type.Field("火鱼", &钓鱼Tobrunk人::火鱼)
      .Field("水鱼", &钓鱼Tobrunk人::水鱼)
      .Field("冰鱼", &钓鱼Tobrunk人::冰鱼)
      .Field("雷鱼", &钓鱼Tobrunk人::雷鱼)
      .Method("SetFish", &钓鱼Tobrunk人::SetFish);
}

void 钓鱼Tobrunk人::SetFish() {
  type = RandomInt(1, 5);
  int number = 0;
  // The running number shows the fish that matches type and hides the others. This list and the
  // one in Arrow must keep the same order, or the fish on the line would differ from the one
  // thrown.
  for (const Ref<Object>& fish : {火鱼, 水鱼, 冰鱼, 雷鱼}) fish->SetActive(++number == type);
}

const Template* 钓鱼Tobrunk人::Arrow() const {
  // Before the first SetFish there is no fish, and the null makes Shoot do nothing. Later, type 3
  // reads index 2, the third fish.
  if (type == 0) return nullptr;
  return std::array{Conf().火鱼, Conf().水鱼, Conf().冰鱼, Conf().雷鱼}.at(type - 1);
}

int 钓鱼Tobrunk人::ATK() const { return 箭伤害 + RandomInt(-20, 20); }

}  // namespace tupsanor
