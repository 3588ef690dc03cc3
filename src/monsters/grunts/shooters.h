// Tobrunk人射手基类: the grunts who stop, aim and shoot along their row, and their eight kinds: four
// archers, three who lob slimes, and the angler who flings fish.
#pragma once

#include "monsters/grunts/grunt.h"

namespace tupsanor {

// The aim clip loops, and fires a shot by setting ChargeState to 2.
class Tobrunk人射手基类 : public PlatformClimber {
 public:
  static void Describe(Type<Tobrunk人射手基类>& type);

  int 箭伤害 = 0;    // damage of a shot
  int 蓄力时间 = 0;  // seconds of drawing
  Vec2 createArrowOffsetPos{-0.5f, -0.177f};
  float StayX = 0;  // it looks for targets from here on
  int shootNum = 0;

  // 0 idle, 1 aiming, 2 shooting.
  int ChargeState() const { return chargeState_; }
  void SetChargeState(int state);
  Routine Charge();
  void Recover() { SetChargeState(0); }

 protected:
  void OnInit() override;

  // Null while it has nothing to shoot.
  virtual const Template* Arrow() const = 0;
  virtual int ATK() const { return 箭伤害; }
  virtual const AudioClip* ShootAudio() const { return nullptr; }
  virtual bool ArrowParabolic() const { return false; }
  // Whether half of its shots fan out over three rows in the challenge mode.
  virtual bool Spreads() const { return false; }

 private:
  Routine CheckFirstShoot();
  void CheckShoot();
  void NextShoot();
  void Shoot();
  void Loose(const Template* arrow);
  bool WalksOn() const;

  int chargeState_ = 0;
};

class GruntArcher : public Tobrunk人射手基类 {
  const AudioClip* ShootAudio() const override;
  bool Spreads() const override { return true; }
};

class 射手Tobrunk人 final : public GruntArcher {
  const Template* Arrow() const override;
};
class 火箭Tobrunk人 final : public GruntArcher {
  const Template* Arrow() const override;
};
class 冰箭Tobrunk人 final : public GruntArcher {
  const Template* Arrow() const override;
};
class 雷箭Tobrunk人 final : public GruntArcher {
  const Template* Arrow() const override;
};

class GruntBomber : public Tobrunk人射手基类 {
  bool ArrowParabolic() const override { return true; }
};

class 爆弹Tobrunk人 final : public GruntBomber {
  const Template* Arrow() const override;
};
class 冰弹Tobrunk人 final : public GruntBomber {
  const Template* Arrow() const override;
};
class 雷弹Tobrunk人 final : public GruntBomber {
  const Template* Arrow() const override;
};

class 钓鱼Tobrunk人 final : public Tobrunk人射手基类 {
 public:
  static void Describe(Type<钓鱼Tobrunk人>& type);

  Ref<Object> 火鱼, 水鱼, 冰鱼, 雷鱼;  // on its line
  int type = 0;                        // 0 none yet, then those four in order

  void SetFish();

 private:
  const Template* Arrow() const override;
  int ATK() const override;
};

}  // namespace tupsanor
