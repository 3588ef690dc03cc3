/*
 * Carries an obstacle from its spawn to its return to the pool. Since objects are reused, Init
 * sets the state afresh and registers the obstacle for targeting and for the end of the level, and
 * Dead undoes both. Damage runs through SetHp, which calls Dead at zero or below. A usual death
 * fades before the release, any other releases at once.
 */
#include "battle/obstacle.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/reactions.h"
#include "hud/health_bar.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "platform/render/sprite_renderer.h"
#include "services/game_conf.h"
#include "services/object_pool.h"

namespace tupsanor {
namespace {

constexpr float kPlatformHeight = 1.3f;

// Challenge mode ignores the difficulty. Otherwise difficulty 3 gives 0.6 + 0.5 = 1.1, and 1 or
// less gives 1.
float Toughness() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  if (player->challengeMode) return 1.5f;
  return player->difficulty > 1 ? 0.2f * player->difficulty + 0.5f : 1;
}

}  // namespace

REGISTER_TYPE(障碍物基类, AuraBearer);
REGISTER_TYPE(台, 障碍物基类);

void 障碍物基类::Describe(Type<障碍物基类>& type) {
  type.Field("maxHp", &障碍物基类::maxHp)
      .Field("HaveHealthBar", &障碍物基类::HaveHealthBar)
      .Field("HealthBarOffset", &障碍物基类::HealthBarOffset)
      .Field("HealthBarElement", &障碍物基类::HealthBarElement)
      .Field("isFlying", &障碍物基类::isFlying)
      .Watch("Hp", &障碍物基类::Hp);
}

Ref<障碍物基类> 障碍物基类::Occupy(const Template* kind, Ref<网格> cell, Vec2 lift) {
  const Ref<障碍物基类> obstacle = Spawn<障碍物基类>(kind);
  obstacle->Init(cell->Row(), cell->position + lift);
  // Init derives the cell from the position, which a lift may have moved over another cell, so the
  // given cell replaces it.
  obstacle->currGrid = cell;
  cell->currBarrier.push_back(obstacle);
  return obstacle;
}

void 障碍物基类::Init(int line, Vec2 pos) {
  isDestroyed = false;
  障碍物管理器::Instance()->AddBarrier(this);
  actualHp_ = actMaxHp = maxHp * Toughness();
  SetPosition(pos);
  object()->SetRotation(0);
  currGrid = 网格管理器::Instance()->GetGridByWorldPos(pos - Vec2{0, 0.5f});
  lineNum = line;
  lineNums = {line};

  sp_ = object()->GetInChildren<SpriteRenderer>();
  // The fade of an earlier life leaves the sprite dark and almost transparent.
  sp_->color = kWhite;
  sp_->flash = 0;
  sp_->object()->SetRotation(0);
  // Each row lies 100 below the one before: 403 for row 0, 203 for row 2.
  sp_->sortingOrder = 403 - 100 * currGrid->Row();
  if (HaveHealthBar) {
    HealthBar = 血条::Create(Conf().血条);
    HealthBar->Init(object(), HealthBarOffset, ToString(HealthBarElement), false, true);
    ElementLogoColumn = HealthBar->elementLogoColumn;
    UpdateHealthBar();
  }

  // Cleared before OnInit, so that a kind can start with an element on it, which the logo update
  // then shows.
  elementsOnBody.clear();
  OnInit();
  元素反应管理器::ElementLogoUpdate(ElementLogoColumn, elementsOnBody);
  elementTimer = 0;
  Every(5, 5, &障碍物基类::ReduceElementTime);
  collider_ = Get<Collider>();
  collider_->SetEnabled(true);
  LevelManager::Instance()->AddLevelOverActionLins(this, &障碍物基类::GoToPool);
}

void 障碍物基类::ReduceElementTime() {
  if (elementTimer > 0) --elementTimer;
}

void 障碍物基类::UpdateHealthBar() {
  if (HealthBar && HealthBar->Live()) HealthBar->UpdateBar(actualHp_, actMaxHp, nullptr, 2000);
}

void 障碍物基类::SetHp(float value) {
  actualHp_ = value;
  if (value <= 0) return Dead(true);
  UpdateHealthBar();
}

void 障碍物基类::Hurt(const Hit& hit) {
  // Rounding to whole points means that a hit worth 0.4 removes nothing.
  SetHp(actualHp_ - float(RoundToInt(OnHurt(hit))));
  // SetHp may have run Dead, and a flash started now would play over the fade.
  if (isDestroyed) return;
  Run(ColorEFByShader(0.1f));
  元素反应管理器::ElementLogoUpdate(ElementLogoColumn, elementsOnBody);
}

Routine 障碍物基类::ColorEFByShader(float hurtLength) {
  for (; hurtLength > 0; hurtLength -= Time::Delta()) {
    sp_->flash = hurtLength;
    co_await NextFrame();
  }
  sp_->flash = 0;
}

void 障碍物基类::AddElement(Element element) {
  using enum Element;
  const auto cancels = [this](const Elements& opposed) {
    if (std::erase_if(elementsOnBody, [&](Element e) { return Contains(opposed, e); })) {
      elementTimer = 3;
    }
  };
  // The timer restarts with each element, and goes to 3 only if the new one wiped out an opposed
  // one: 水 on a burning obstacle removes 火 before the reactions run.
  elementTimer = 0;
  if (element == 冰) cancels({火, 燃烧});
  if (element == 水) cancels({火});
  if (element == 火) cancels({水, 冰, 冻结});
  元素反应管理器::Instance()->ElementalReactions(*this, element);
  元素反应管理器::ElementLogoUpdate(ElementLogoColumn, elementsOnBody);
}

void 障碍物基类::Dead(bool isUsual) {
  // Makes a second call harmless, for instance when OnDead leads back here.
  if (std::exchange(isDestroyed, true)) return;
  LevelManager::Instance()->RemoveLevelOverActionLins(this, &障碍物基类::GoToPool);
  collider_->SetEnabled(false);
  CancelCalls();
  // Must come before the fade starts, or it would stop that too.
  StopRoutines();
  // The hook runs while the cell and the registry still hold the obstacle, since kinds use
  // currGrid in it.
  OnDead(isUsual);

  if (currGrid) RemoveFirst(currGrid->currBarrier, this);
  elementsOnBody.clear();
  if (HealthBar) HealthBar->object()->Destroy();
  sp_->flash = 0;
  if (const auto registry = 障碍物管理器::Instance()) registry->RemoveBarrier(this);
  if (isUsual) {
    Run(DeadColorEF());
  } else {
    Release(object());
  }
}

Routine 障碍物基类::DeadColorEF() {
  for (int step = 10; step > 0; --step) {
    const float left = float(step) / 10;
    sp_->color = {left + 0.2f, left, left, left};
    co_await Seconds(0.01f);
  }
  Release(object());
}

void 台::OnDead(bool /*isUsual*/) {
  // Takes the riders out first, so the loop walks a list that nothing else can change.
  for (const Ref<魔物基类>& rider : std::exchange(drivers, {})) {
    if (!rider || !rider->Live()) continue;
    if (rider->Table == this) rider->Table = nullptr;
    rider->isFlying = false;
    rider->Fly(rider->Position() - Vec2{0, kPlatformHeight}, false);
  }
}

}  // namespace tupsanor
