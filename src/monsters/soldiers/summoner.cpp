// 冰Mabrezzo术士: keeps three ice fireflies around its bubble and sets off ice bursts, except while
// it lies paralysed with the bubble broken.
#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/spawner.h"
#include "monsters/bubble.h"
#include "monsters/slimes/fireflies.h"
#include "monsters/soldiers/soldier.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

// The second base is the way back from the fireflies: when one dies, it casts its mother to
// MabrezzoMother and asks for a replacement.
class 冰Mabrezzo术士 final : public Bubbled<Kastrovel基类>, public MabrezzoMother {
 public:
  static void Describe(Type<冰Mabrezzo术士>& type) {
    type.Field("冰爆伤害", &冰Mabrezzo术士::冰爆伤害)
        .Field("冰爆间隔", &冰Mabrezzo术士::冰爆间隔)
        .Method("Recover", &冰Mabrezzo术士::Recover);
  }

  int 冰爆伤害 = 0;
  float 冰爆间隔 = 10;
  Ref<冰Mabrezzo> CryoMabrezzo_front, CryoMabrezzo_left, CryoMabrezzo_right;

  void InvokeCreateCryoMabrezzo() override { After(3, &冰Mabrezzo术士::DoCreateCryoMabrezzo); }

  void Hurt(const Hit& hit) override {
    Hit passed = hit;
    // While the bubble holds, the hit still reaches the base class, but with no value.
    if (ShieldHolds()) passed.value = 0;
    魔物基类::Hurt(passed);
  }

  void OnHurtShield(const Hit& hit) override {
    StartColorEF(0.2f, Shield->Renderer());
    Bubbled::OnHurtShield(hit);
  }

 private:
  Element Element_A() const override { return Element::冰; }
  Bubble BubbleSize() const override { return {.lives = 3, .elementValue = 20}; }

  void OnInit_() override {
    if (!LevelManager::Fighting()) return;
    CreatShield();
    InvokeCreateCryoMabrezzo();
    Every(冰爆间隔, 冰爆间隔, &冰Mabrezzo术士::IceBoom);
  }

  void IceBoom() {
    // Paralysis skips the burst altogether, whereas a frozen summoner only goes without the clip.
    if (currState == AkumaState::Paralyzed) return;
    if (currState == AkumaState::Walk && !isFrozen) PlayClip("冰爆");
    PlayEFAudio(Conf().冰Mabrezzo术士冰爆, 0.7f);
    Blast(Conf().冰Mabrezzo术士的冰爆, Position(), static_cast<float>(冰爆伤害), 3);
  }

  void DoCreateCryoMabrezzo() {
    // Tested when the delay is over, since the summoner may have been paralysed or lost its cell
    // in the meantime.
    if (currState == AkumaState::Paralyzed || !currGrid) return;
    // Every call looks at all three places, so if two fireflies die close together, the first call
    // can fill both gaps and the second finds nothing to do.
    Fill(CryoMabrezzo_front, Row(), {-1.4f, 0});
    Fill(CryoMabrezzo_left, Row() - 1, {0, -1.45f});
    Fill(CryoMabrezzo_right, Row() + 1, {0, 1.45f});
  }

  // Takes the field by reference, so that the new firefly is remembered in its place. A living one
  // is kept, and a place whose row has no cell in this column stays empty.
  void Fill(Ref<冰Mabrezzo>& place, int row, Vec2 offset) {
    if (place && place->Hp() > 0) return;
    if (!网格管理器::Instance()->GetGridByVector(currGrid->Column(), row)) return;
    place = 魔物刷新管理器::Instance()
                ->CreateAkuma("冰Mabrezzo", false, row, Position() + offset)
                .As<冰Mabrezzo>();
    // Without this link the firefly's death would not be reported, and its place would not be
    // refilled on that account.
    if (place) place->mother = this;
  }
};
REGISTER_TYPE(冰Mabrezzo术士, Kastrovel基类);

}  // namespace
}  // namespace tupsanor
