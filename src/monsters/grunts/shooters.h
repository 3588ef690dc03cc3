// Tobrunk人射手基类: the grunts who stop, aim and shoot along their row, and their eight kinds:
// four archers, three who lob slimes, and the angler who flings fish.
#pragma once

#include "monsters/grunts/grunt.h"
#include "monsters/shooting.h"

namespace tupsanor {

// Their aim clip loops: they shoot again for as long as there is a target.
class Tobrunk人射手基类 : public Shooting<PlatformClimber> {
 public:
  static void Describe(Type<Tobrunk人射手基类>& type);
  Tobrunk人射手基类() { createArrowOffsetPos = {-0.5f, -0.177f}; }

  int 箭伤害 = 0;    // damage of a shot
  int 蓄力时间 = 0;  // seconds of drawing
  int shootNum = 0;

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
  float ChargeTime() const override { return static_cast<float>(蓄力时间); }
  float CheckPeriod() const override { return 10; }
  void Shoot() override;
  void Loose(const Template* arrow);
  bool WalksOn() const;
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
