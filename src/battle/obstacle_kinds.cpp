// The kinds of obstacle: ice in three shapes, the torch, the meteor's fragment, the corrupted
// fruit.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/obstacle.h"
#include "battle/spawner.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/game_conf.h"
#include "story/tutorial_panel.h"

namespace tupsanor {
namespace {

constexpr float kReach = 2.2f;

// The hit points of ice count blows, however much damage they carry.
float WearOnIce(const Hit& hit) {
  if (hit.element == Element::物理) return 0.4f * hit.poiseDamage + 1;
  if (hit.element == Element::火) return 0.2f * hit.poiseDamage + hit.elementAmount;
  return 0;
}

}  // namespace

// The platform that an ice shaman raises.
class 冰台 final : public 台 {
  bool IsIce() const override { return true; }
  float OnHurt(const Hit& hit) override { return WearOnIce(hit); }
};
REGISTER_TYPE(冰台, 台);

// A block of ice, which holds the characters of its cell frozen until it breaks.
class 冰块 : public 障碍物基类 {
 protected:
  bool IsIce() const override { return true; }
  float OnHurt(const Hit& hit) override { return WearOnIce(hit); }
  void OnDead(bool /*isUsual*/) override {
    if (!LevelManager::Fighting()) return;
    for (const Ref<角色基类>& unit : Snapshot(currGrid->currCharacter)) {
      if (unit) unit->FrozenCancel(true);
    }
  }
};
REGISTER_TYPE(冰块, 障碍物基类);

// A block with a boar in it, which runs free unless it is on a character or too near the stone.
class 冰猪 final : public 冰块 {
  bool IsIceBoar() const override { return true; }
  void OnDead(bool isUsual) override {
    冰块::OnDead(isUsual);
    if (LevelManager::Fighting() && currGrid->currCharacter.empty() && currGrid->Column() > 3) {
      魔物刷新管理器::Instance()->CreateAkuma("雪猪", false, currGrid->Row(), Position());
    }
  }
};
REGISTER_TYPE(冰猪, 冰块);

// A torch, which keeps the cold from the characters around it.
class 火炬 final : public 障碍物基类 {
  void OnInit() override { Every(1, 1, &火炬::Warm); }

  void Warm() {
    for (const auto& unit : 角色管理器::Instance()->GetChars(Position(), kReach, false, false)) {
      unit->SetColdValue(unit->ColdValue() - 30);
    }
  }
};
REGISTER_TYPE(火炬, 障碍物基类);

// What a meteor leaves. It strengthens the monsters around it, and blows up among them.
class 陨星碎片 final : public 障碍物基类 {
 public:
  static void Describe(Type<陨星碎片>& type) { type.Field("blast", &陨星碎片::blast); }

  const Template* blast = nullptr;  // only a picture

 private:
  static constexpr const char* kName = "陨星碎片";

  void OnInit() override {
    UIManager::Instance()->TutorialPanel->Show(kName, false);
    Every(1, 1, &陨星碎片::Strenthen);
  }

  void OnDead(bool /*isUsual*/) override {
    // Clearing a finished level away must not kill monsters for their rewards.
    if (!LevelManager::Fighting()) return;
    ShowEffect(blast, Position());
    for (const Ref<魔物基类>& akuma : AkumasAround()) {
      akuma->Hurt({.value = 1200, .poiseDamage = 1});
    }
  }

  void Strenthen() {
    for (const Ref<魔物基类>& akuma : AkumasAround()) {
      akuma->SetBonus(Element::物理, 0, 0.5f, 0.25f, 10, kName);
    }
  }

  std::vector<Ref<魔物基类>> AkumasAround() const {
    return 魔物管理器::Instance()->GetAkumas(lineNum, Position(), kReach, false, false, true);
  }
};
REGISTER_TYPE(陨星碎片, 障碍物基类);

// The corrupted fruit breeds slimes on the ground; left alone, it ripens, rises and shoots.
class 魔化果实 final : public 障碍物基类 {
  void OnInit() override {
    isFlying = false;
    Every(5, 10, &魔化果实::CreateSlime);
    After(20, &魔化果实::Fly);
  }

  float OnHurt(const Hit& hit) override {
    const float force = 0.2f * hit.poiseDamage;
    if (hit.element == Element::物理) return force * hit.value;
    if (hit.element == Element::火) return (force + hit.elementAmount) * hit.value;
    return 0.1f * hit.value;
  }

  void CreateSlime() {
    if (!LevelManager::Fighting()) return;
    const Vec2 scatter{RandomFloat(-2.1f, 2.1f), RandomFloat(-2.1f, 2.1f)};
    const Ref<网格> cell = 网格管理器::Instance()->GetGridByWorldPos(currGrid->position + scatter);
    魔物刷新管理器::Instance()->CreateAkuma("大型冰史莱姆", false, cell->Row(), cell->position);
  }

  void Fly() {
    Cancel(&魔化果实::CreateSlime);
    isFlying = true;
    Get<Animator>()->Play("rise");
    Every(0, 2, &魔化果实::Shoot);
  }

  void Shoot() {
    if (!LevelManager::Fighting()) return;
    Launch(Conf().冰Mabrezzo的冰弹, {.atk = 20,
                                     .pos = Position(),
                                     .vx = -400,
                                     .lineNum = lineNum,
                                     .targetPos = Position() - Vec2{5, 0},
                                     .master = ObjType::Akuma});
  }
};
REGISTER_TYPE(魔化果实, 障碍物基类);

}  // namespace tupsanor
