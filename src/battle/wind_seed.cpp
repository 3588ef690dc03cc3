/*
 * Lets the traveller collect seeds by touching them in their row. The first two become his
 * children and are carried along; the third clears the count, starts the flight and removes them
 * all. The end of the level destroys a seed as well.
 */
#include "battle/wind_seed.h"

#include "battle/level_manager.h"
#include "characters/traveller/traveller.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

constexpr int kSeedsToFly = 3;
constexpr int kFlightSeconds = 10;

}  // namespace

REGISTER_TYPE(风种子, Behaviour);

void 风种子::Describe(Type<风种子>& type) { type.Field("lineNum", &风种子::lineNum); }

void 风种子::OnEnable() {
  object()->name = "风种子";
  destroyed = false;
  LevelManager::Instance()->AddLevelOverActionLins(this, &风种子::OnLevelOverAction);
}

void 风种子::OnTriggerStay(Collider& other) {
  const Ref<旅行者> traveller = other.Get<旅行者>();
  // The contact can be reported again and again, so collected_ makes a seed count once.
  if (collected_ || !traveller || traveller->isFlying || traveller->Row() != lineNum) return;
  collected_ = true;
  if (++traveller->windSeeds < kSeedsToFly) return JoinTraveller(*traveller);

  traveller->windSeeds = 0;
  traveller->Fly(kFlightSeconds);
  for (const Ref<风种子>& seed : traveller->object()->GetAllInChildren<风种子>()) seed->Destroy();
  // This third seed never joined the traveller, so the loop over his children does not reach it.
  Destroy();
}

void 风种子::JoinTraveller(旅行者& traveller) {
  // The traveller must not be hit through what he carries.
  Get<Collider>()->SetEnabled(false);
  object()->SetParent(traveller.object());
  object()->SetLocalPosition({});
  Get<Animator>()->Play(fmt::format("carried{}", traveller.windSeeds));
}

void 风种子::Destroy() {
  // Keeps a second call from removing the listener and the object twice.
  if (std::exchange(destroyed, true)) return;
  LevelManager::Instance()->RemoveLevelOverActionLins(this, &风种子::OnLevelOverAction);
  object()->Destroy();
}

}  // namespace tupsanor
