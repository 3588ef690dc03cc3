/*
 * Lets a climber mount a platform on contact and come down once it has walked past it or been
 * pushed. Table and the platform's drivers list record the same ride from both ends, so they are
 * set together on mounting and cleared together in LeaveTable.
 */
#include "monsters/grunts/grunt.h"

#include "battle/grid.h"
#include "battle/obstacle.h"
#include "platform/platform.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Tobrunk人基类, 魔物基类);
REGISTER_TYPE(Tobrunk人, Tobrunk人基类);
REGISTER_TYPE(PlatformClimber, Tobrunk人基类);

const AudioClip* Tobrunk人基类::AttackAudioClip() const { return Conf().Tobrunk人攻击; }

void PlatformClimber::OnTriggerEnter(tupsanor::Collider& other) {
  const Ref<台> table = other.Get<台>();
  if (!table || isFlying || !currGrid || !Contains(table->lineNums, Row())) return;
  if (IsPast(*table)) return;
  Table = table;
  if (!Contains(table->drivers, this)) table->drivers.push_back(this);
  Fly({(table->Position().x + Position().x) / 2, Position().y}, true);
}

void PlatformClimber::Update() {
  魔物基类::Update();
  if (Table && IsPast(*Table)) StepDown();
}

bool PlatformClimber::IsPast(const 台& table) const {
  // Walking lowers x, so past means over half a cell to the left of the platform's centre.
  return Position().x < table.Position().x - 网格管理器::GridWidth / 2;
}

Routine PlatformClimber::DoRepulsed(float time, float speed, Ref<角色基类> chara) {
  if (currState == AkumaState::Aim) SetCurrState(AkumaState::Walk);
  co_await 魔物基类::DoRepulsed(time, speed, chara);
  // Tested after the wait, because Update may have stepped it down during the push.
  if (Table) StepDown();
}

void PlatformClimber::StepDown() {
  LeaveTable();
  isFlying = false;
  Fly(Position(), false);
}

void PlatformClimber::LeaveTable() {
  if (Table) RemoveFirst(Table->drivers, this);
  Table = nullptr;
}

}  // namespace tupsanor
