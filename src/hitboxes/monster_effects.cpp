// The area effects of the monsters and bosses.
#include "battle/grid.h"
#include "battle/player_manager.h"
#include "characters/character.h"
#include "hitboxes/effect.h"
#include "monsters/monster.h"
#include "platform/platform.h"
#include "platform/render/lines.h"
#include "services/game_conf.h"

namespace tupsanor {

// The water shaman's rain wets everybody and heals the monsters.
class 水Tobrunk萨满的降雨 final : public 效果物体基类 {
  void OnHurtChar(角色基类& target) override { target.AddElement(Element::水); }

  float OnHurtAkuma(float /*hurtValue*/, 魔物基类& target) override {
    target.AddElement(Element::水);
    const bool challenge = PlayerManager::Instance()->challengeMode;
    target.Treat(challenge ? target.maxHp * 0.05f + 700 : target.maxHp * 0.03f + 500);
    return 0;
  }
};
REGISTER_TYPE(水Tobrunk萨满的降雨, 效果物体基类);

// The dragon's breath.
class Yrvandel吐息特效 final : public 效果物体基类 {
  void OnHurtChar(角色基类& target) override { target.Dazed(7); }
};
REGISTER_TYPE(Yrvandel吐息特效, 效果物体基类);

// The impact of the wind cannon, which scorches the cell of each character that it fells.
class Yrvandel风炮命中特效 final : public 效果物体基类 {
  void OnHurtChar(角色基类& target) override {
    if (target.Hp() > atk || !target.shields.Empty() || !target.currGrid) return;
    const bool challenge = PlayerManager::Instance()->challengeMode;
    ShowEffect(Conf().风龙之息特效, target.currGrid->position)->animator->speed =
        challenge ? 0.75f : 1;
    网格管理器::Instance()->DisabledGrid(challenge ? 40 : 30, target.currGrid);
  }
};
REGISTER_TYPE(Yrvandel风炮命中特效, 效果物体基类);

// A laser whose end drifts across the field until the level is over.
class 激光特效 final : public 效果物体基类 {
 public:
  static void Describe(Type<激光特效>& type) { type.Field("pt", &激光特效::pt); }

  Ref<LineRenderer> lineRenderer;
  Ref<Object> pt;  // the picture at its end
  Vec2 endPoint;
  Vec2 endPointOff;  // the drift in one frame

  void Update() override {
    if (Time::Scale() == 0) return;
    Aim();
    endPoint += endPointOff;
  }

 private:
  void OnHandOut() override {
    lineRenderer = Get<LineRenderer>();
    endPoint = {RandomFloat(-6, 5), RandomFloat(-4.5f, 3)};
    endPointOff = {RandomFloat(-0.02f, 0.02f), RandomFloat(-0.02f, 0.02f)};
  }

  void OnArmed() override { Aim(); }

  void Aim() {
    lineRenderer->points = {Position(), endPoint};
    pt->SetPosition(endPoint);
    coll->offset = endPoint - Position();
  }
};
REGISTER_TYPE(激光特效, 效果物体基类);

// These are all in their templates.
class 冰Mabrezzo术士的冰爆 final : public 效果物体基类 {};
class 大型冰史莱姆的冰雾 final : public 效果物体基类 {};
class 大型雷史莱姆的电 final : public 效果物体基类 {};
class 大风车特效 final : public 效果物体基类 {};
class Yrvandel的Uzzamen final : public 效果物体基类 {};
REGISTER_TYPE(冰Mabrezzo术士的冰爆, 效果物体基类);
REGISTER_TYPE(大型冰史莱姆的冰雾, 效果物体基类);
REGISTER_TYPE(大型雷史莱姆的电, 效果物体基类);
REGISTER_TYPE(大风车特效, 效果物体基类);
REGISTER_TYPE(Yrvandel的Uzzamen, 效果物体基类);

}  // namespace tupsanor
