// Ylmergo: the wind god, who shoots from the edge of the field and lends his burst to a click.
#include "battle/archon.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "characters/visitors/wind_field.h"
#include "hitboxes/effect.h"
#include "hitboxes/projectile.h"
#include "hud/field_input.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"
#include "services/object_pool.h"
#include "services/tables.h"

namespace tupsanor {

// Shots and the burst run on separate timers: Init starts the repeating volleys, while the burst
// waits for a click on its icon and then hands over to the wind field helpers.
class Ylmergo final : public Archon {
 public:
  static void Describe(Type<Ylmergo>& type) {
    type.Field("dmg_A", &Ylmergo::dmg_A).Field("dmg_Q", &Ylmergo::dmg_Q);
    type.Field("shootAudio", &Ylmergo::shootAudio).Field("Audio_Q", &Ylmergo::Audio_Q);
    type.Field("Arrow_A", &Ylmergo::Arrow_A).Field("icon", &Ylmergo::icon);
    type.Field("shootOff", &Ylmergo::shootOff).Field("shootOff_meme", &Ylmergo::shootOff_meme);
    type.Field("figure", &Ylmergo::figure);
  }

  float dmg_A = 0;
  float dmg_Q = 0;
  const AudioClip* shootAudio = nullptr;
  const AudioClip* Audio_Q = nullptr;
  const Template* Arrow_A = nullptr;
  Ref<Object> shootOff, shootOff_meme;
  Ref<Object> icon;      // shown while the burst is ready
  Ref<Animator> figure;  // carries the flat picture, and the model as its child

  void Init(const ArchonInfoItem* archonInfoItem) override {
    // The cooldown must be stored before Recharge runs below, since Recharge passes it straight to
    // After.
    cooldown_ = static_cast<float>(archonInfoItem->CD);
    ShowEffect(Conf().放置特效, Position());
    Every(5, 5, &Ylmergo::Shoot);
    // This subscription is undone in GoToPool, so the two calls have to stay paired.
    LevelManager::Instance()->AddLevelOverActionLins(this, &Ylmergo::GoToPool);
    Recharge();
    ShowChosenLook();
  }

  void Update() override {
    ShowChosenLook();
    // The icon's active state doubles as the ready flag, so hiding the icon is what blocks a click
    // during the cooldown.
    if (!FieldPressed() || !icon->ActiveSelf()) return;
    if (Distance(Input::MouseWorldPosition(), icon->Position()) < 0.6f) SKL_Q();
  }

 private:
  static bool Layered() { return PlayerManager::Instance()->charaModeSwitch; }

  // The flat picture is hidden through its alpha and not by switching figure off, because the
  // model is a child of figure and would vanish with it.
  void ShowChosenLook() {
    figure->Child("model")->SetActive(Layered());
    figure->Get<SpriteRenderer>()->SetAlpha(Layered() ? 0 : 1);
  }

  void Shoot() {
    PlayEFAudio(shootAudio, 0.4f);
    figure->Play("shoot");
    // The muzzle follows the look now on show, so the arrows leave from the bow that the player
    // sees.
    const Vec2 muzzle = (Layered() ? shootOff : shootOff_meme)->Position();
    // The three aim points lie 10 to the right and 2 below, level with or 2 above the muzzle, a
    // fan of about 11 degrees to either side.
    for (const float rise : {-2.f, 0.f, 2.f}) {
      Launch(Arrow_A, {.atk = dmg_A,
                       .pos = muzzle,
                       .vx = 500,
                       .targetPos = muzzle + Vec2{10, rise},
                       .hurtTypes = {HurtType::Skl_A},
                       .onlyLine = false});
    }
  }

  // Recharge hides the icon in the same call, so a second click cannot cast again. The buff comes
  // from a delayed call, after the field has been cast.
  void SKL_Q() {
    PlayEFAudio(Audio_Q, 0.7f);
    figure->Play("burst");
    CastWindField(dmg_Q, nullptr);
    After(1, &Ylmergo::RangeBuff);
    Recharge();
  }

  void RangeBuff() { GiveWindFieldBuff(Position()); }

  // Init calls this too, so he arrives with the burst uncharged and has to wait one full cooldown
  // first.
  void Recharge() {
    icon->SetActive(false);
    After(cooldown_, &Ylmergo::CheckQ);
  }

  void CheckQ() { icon->SetActive(true); }

  void GoToPool() {
    // This drops the repeating Shoot and any pending RangeBuff or CheckQ, which could otherwise
    // run on an object that is back in the pool.
    CancelCalls();
    LevelManager::Instance()->RemoveLevelOverActionLins(this, &Ylmergo::GoToPool);
    Release(object());
  }

  float cooldown_ = 0;
};
REGISTER_TYPE(Ylmergo, Behaviour);

}  // namespace tupsanor
