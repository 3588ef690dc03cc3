/*
 * Runs two units that load over time and fire when the player clicks. The mortar moves through
 * Charging, Ready, Selected and Fired: Charge loads it, FindGrid turns clicks into a selection or
 * a throw, and the clip's event reaches ThrowBomb, which starts the loading again. The keeper of
 * the flame gains a layer at each interval and spends them all in Shoot, which chooses an arrow or
 * a wave by their number. Both act only while placed, alive and in a fight.
 */
#include "characters/specialists/aimed.h"

#include "battle/grid.h"
#include "battle/level_manager.h"
#include "battle/run_buffs.h"
#include "hitboxes/character_shots.h"
#include "hitboxes/character_strikes.h"
#include "hud/burst_icon.h"
#include "hud/field_input.h"
#include "hud/retreat_button.h"
#include "hud/selection.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {

REGISTER_TYPE(Zobrel_Tolvanix, 角色基类);
REGISTER_TYPE(Sorquen_Balqueth1, 角色基类);

namespace {

constexpr int kLayersToFire = 4;
constexpr int kLayersForWave = 20;

Ref<网格> CellAt(Vec2 pos) { return 网格管理器::Instance()->GetGridByWorldPos(pos); }

// A click is for the selected unit alone.
bool HearsClick(const 角色基类& unit) {
  const Ref<角色基类> selected = CharaSelectionManager::CurrentSelected();
  // With nobody selected each unit that asks hears the click, so callers must still compare the
  // cell.
  return FieldPressed() && (!selected || selected.get() == &unit);
}

bool HandIsBusy() {
  const UIManager& ui = *UIManager::Instance();
  return ui.currCard || ui.ElementalBurstIcon->IsUsing() || ui.TuvrikRetreat->IsUsing();
}

}  // namespace

// --- The mortar ---

void Zobrel_Tolvanix::Describe(Type<Zobrel_Tolvanix>& type) {
  using Self = Zobrel_Tolvanix;
  type.Field("dmg_A", &Self::dmg_A).Field("dmg_Q", &Self::dmg_Q).Field("CD", &Self::CD);
  type.Field("Bullet_A", &Self::Bullet_A).Field("Bullet_Q", &Self::Bullet_Q);
  type.Field("shootAudio", &Self::shootAudio).Field("CrosshairPre", &Self::CrosshairPre);
  type.Watch("ready", &Self::ReadyToAim);
  type.Method("Attack", &Self::ThrowBomb).Method("Attack_Q", &Self::Attack_Q);
  type.Method("SetAnimator", &Self::SetAnimator);
}

void Zobrel_Tolvanix::OnInitForPlace() {
  currstate = State::Charging;
  // Kept apart from CD so that the buff shortens loading without changing the configured value.
  actCD_ = Buff管理器::Has("疾速装填") ? 10 : CD;
  // The first load takes two seconds: with actCD_ at 10 the timer starts at 8.
  timer_ = actCD_ - 2;
}

void Zobrel_Tolvanix::Update() {
  角色基类::Update();
  if (!placed || IsDead() || !LevelManager::Fighting()) return;
  Charge();
  HandleInput();
}

void Zobrel_Tolvanix::Charge() {
  if (currstate == State::Charging && timer_ >= actCD_) {
    currstate = State::Ready;
    // During a burst the pose waits for SetAnimator, which would otherwise find its clip replaced.
    if (!isQing) PrePare();
    return;
  }
  timer_ += Time::Delta();
  // A stun ends in the idle pose.
  if (ReadyToAim() && animator->IsPlaying(ObjectName())) PrePare();
}

void Zobrel_Tolvanix::PrePare() {
  // A stunned mortar gets its light now and its pose later, when Charge sees the idle clip.
  if (!isDazed) PlayState("ZobrelTolvanix准备", 0.2f);
  const Template* light = Conf().Zobrelsp的火光;
  // PrePare can run several times for one load, and this keeps it to a single light.
  if (Child(light->Name())) return;
  DrawInFront(*Attach(light, Muzzle() - Position()));
}

void Zobrel_Tolvanix::HandleInput() {
  if (HearsClick(*this) && !isQing) FindGrid(Input::MouseWorldPosition());
  if (currstate != State::Selected) return;
  if (Input::Pressed(MouseButton::Right) || HandIsBusy()) return CancelSelection();
  ShowCrosshair();
}

void Zobrel_Tolvanix::FindGrid(Vec2 click) {
  const Ref<网格> cell = CellAt(click);
  const float miss = Distance(click, cell->position);
  // A click up to 1 from the centre counts, one between 1 and 2 is ignored as unclear, and one
  // beyond 2 cancels. At 1.5 the selection stays as it is.
  if (miss > 2) return CancelSelection();
  if (miss > 1) return;
  // Once selected, ReadyToAim is false, so a second click on the mortar's own cell goes on to be a
  // target.
  if (ReadyToAim() && cell == currGrid) return Select();
  // The end of a stun would cut the throw short, so a stunned mortar goes on aiming.
  if (currstate != State::Selected || isDazed) return;
  // Loading counts from the click, so the time of the throwing clip is part of the next load.
  timer_ = 0;
  targetGrid_ = cell;
  PlayState("ZobrelTolvanixA", 0.2f);
  // Must come before CancelSelection, which would turn Selected back into Ready and make ThrowBomb
  // refuse the event.
  currstate = State::Fired;
  CancelSelection();
}

void Zobrel_Tolvanix::ShowCrosshair() {
  const Vec2 mouse = Input::MouseWorldPosition();
  const Vec2 centre = CellAt(mouse)->position;
  // Between cells the crosshair stays on the last one, so it does not flicker at the borders.
  if (Distance(mouse, centre) > 0.8f) return;
  if (!crosshair_) crosshair_ = ShowEffect(CrosshairPre, centre);
  crosshair_->SetPosition(centre);
}

void Zobrel_Tolvanix::Select() {
  CharaSelectionManager::Select(this);
  currstate = State::Selected;
  LightByUI(true);
  SetFlash(0.3f);
}

// Also called on death, on a burst and on stray clicks, so it must do no harm when nothing is
// selected; only Selected changes state.
void Zobrel_Tolvanix::CancelSelection() {
  if (currstate == State::Selected) currstate = State::Ready;
  角色基类::CancelSelection();
  LightByUI(false);
  SetFlash(0);
  if (const auto mark = std::exchange(crosshair_, nullptr)) mark->Destroy();
}

// A throw that is cut off keeps its bomb.
void Zobrel_Tolvanix::OnDazed() {
  if (currstate == State::Fired) currstate = State::Ready;
}

void Zobrel_Tolvanix::ThrowBomb() {
  // After a stun has put the state back to Ready, a late event throws nothing.
  if (currstate != State::Fired) return;
  PlayEFAudio(shootAudio, 0.8f);
  const Flight skyward{.atk = dmg_A,
                       .pos = Muzzle(),
                       .vx = 1000,
                       .targetPos = Muzzle() + Vec2{0, 20},
                       .hurtTypes = {HurtType::Boom}};
  // The bomb flies straight up, so the chosen cell has to be handed over separately.
  Fire(Bullet_A, skyward).As<Zobrelsp的炸弹>()->targetGrid = targetGrid_;
  currstate = State::Charging;
  Detach(Conf().Zobrelsp的火光);
}

void Zobrel_Tolvanix::SetAnimator() {
  isQing = false;
  if (currstate == State::Charging) PlayState("ZobrelTolvanix", 0.2f);
  if (currstate == State::Ready) PrePare();
}

void Zobrel_Tolvanix::SKL_Q() {
  // The timer is left alone, so a mortar that was Ready becomes Ready again at the next Charge,
  // and a half loaded one goes on from where it was.
  currstate = State::Charging;
  CancelSelection();
  PlayState("ZobrelTolvanixQ", 0.2f);
}

// A shell for each monster at the far edge, and the rest over the last two columns.
void Zobrel_Tolvanix::Attack_Q() {
  PlayEFAudio(shootAudio, 0.8f);
  int shells = RandomInt(10, 16);
  for (const Ref<魔物基类>& akuma : 魔物管理器::Instance()->akumas) {
    if (shells == 0 || !akuma) return;
    // Monsters without a cell or short of column 9 use up no shell. With 12 shells and three
    // monsters at the edge, nine are left for the loop below.
    if (!akuma->currGrid || akuma->currGrid->Column() < 9) continue;
    ShellNear(akuma->Position());
    --shells;
  }
  for (; shells > 0; --shells) {
    const int column = RandomInt(8, 10);
    const int row = RandomInt(0, 网格管理器::kRows);
    // A missing cell still uses up its shell, so the loop always ends.
    if (const Ref<网格> cell = 网格管理器::Instance()->GetGridByVector(column, row)) {
      ShellNear(cell->position);
    }
  }
}

void Zobrel_Tolvanix::ShellNear(Vec2 target) {
  const Vec2 scatter{RandomFloat(-1, 1), RandomFloat(-0.5f, 0.5f)};
  Fire(Bullet_Q, {.atk = dmg_Q,
                  .pos = Muzzle(),
                  .vx = static_cast<float>(RandomInt(500, 1000)),
                  .isParabolic = true,
                  .targetPos = target + scatter,
                  .hurtTypes = {HurtType::Skl_Q, HurtType::Boom}});
}

// --- The keeper of the flame ---

void Sorquen_Balqueth1::Describe(Type<Sorquen_Balqueth1>& type) {
  using Self = Sorquen_Balqueth1;
  type.Field("CD", &Self::CD).Field("shootAudio", &Self::shootAudio);
  type.Field("Arrow", &Self::Arrow).Field("Ef", &Self::Ef);
  type.Field("text", &Self::text).Field("image", &Self::image).Field("canvas", &Self::canvas);
  type.Watch("Layer", &Self::Layer).Method("SetLayer", &Self::SetLayer);
}

float Sorquen_Balqueth1::DamageAt(int layer) {
  const auto stacks = static_cast<float>(layer);
  // The growing curve is the lower one up to 14 layers and the straight line from 15 on: 4 layers
  // give about 875, 14 about 3538, 15 give 3750 and 30 give 6000.
  return std::min(1500 + 150 * stacks, 500 * std::pow(1.15f, stacks));
}

void Sorquen_Balqueth1::SetLayer(int value) {
  layer_ = value;
  // Counts from 1 to 3 keep the colour they find, so after a shot the sprite stays dim until it
  // can fire again.
  if (value == 0) sp->color = {0.6f, 0.6f, 0.6f, 1};
  if (value >= kLayersToFire) sp->color = kWhite;
  text->SetText(std::to_string(value));
  image->SetFill(static_cast<float>(value) / kMaxLayer);
  image->color = value >= kLayersForWave ? Color{1, 0, 0, 1} : Color{1, 0.6f, 0, 1};
}

void Sorquen_Balqueth1::OnInitForPlace() {
  canvas->SetActive(true);
  timer_ = 0;
  SetLayer(0);
  if (Buff管理器::Has("阵地转移")) SKL_Q();
}

void Sorquen_Balqueth1::Update() {
  角色基类::Update();
  if (!placed || IsDead() || !LevelManager::Fighting()) return;
  timer_ += Time::Delta();
  // At the maximum the timer runs on without a reset, so after a long wait the first new layer
  // comes at the next Update.
  if (timer_ >= CD && layer_ < kMaxLayer) {
    timer_ = 0;
    SetLayer(layer_ + 1);
  }
  if (layer_ >= kLayersToFire && !isQing && Clicked()) Shoot();
}

bool Sorquen_Balqueth1::Clicked() const {
  if (!HearsClick(*this)) return false;
  const Vec2 click = Input::MouseWorldPosition();
  return CellAt(click) == currGrid && Distance(click, currGrid->position) <= 1;
}

void Sorquen_Balqueth1::SKL_Q() {
  SetLayer(kMaxLayer);
  Shoot();
}

void Sorquen_Balqueth1::Shoot() {
  PlayEFAudio(shootAudio, 0.8f);
  Gesture("A");
  // A full burst deals 6000, or 30000 with the buff.
  const float damage = DamageAt(layer_) * (Buff管理器::Has("燃尽此身") ? 5.f : 1.f);
  if (layer_ < kLayersForWave) {
    const Ref<子弹基类> arrow = Fire(Arrow, {.atk = damage,
                                             .pos = Muzzle(),
                                             .vx = 300,
                                             .targetPos = Muzzle() + Vec2{10, 0},
                                             .hurtTypes = {HurtType::Skl_Q}});
    arrow->canHurtAir = true;
    // Whole division: 4 or 5 layers give 0, 6 give 1 and 19 give 3.
    arrow->throughNum = layer_ / 6;
  } else {
    const auto wave = Strike(Ef, {.atk = damage, .rows = 3, .hurtTypes = {HurtType::Skl_Q}});
    wave->canHurtAir = true;
    wave.As<SorquenQ特效>()->fromSorquen = false;
  }
  // Comes last because damage, branch and throughNum all read layer_.
  SetLayer(0);
}

}  // namespace tupsanor
