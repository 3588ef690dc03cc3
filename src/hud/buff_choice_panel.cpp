/*
 * Runs the player's choice of a run buff and the popups that explain buffs and modifiers. 选择Buff面板
 * draws from the buffs not yet taken, a clicked card hands its name to Choose, and Confirm adds
 * that name to the buffList of Buff管理器, closes the panel, lets a waiting level go on and applies
 * the buff to the units and cards already there. Buff列表面板 rebuilds its cards from the same list.
 * The panels share one lock count on PlayerManager, so every opening must be matched by a closing.
 */
#include "hud/buff_choice_panel.h"

#include "battle/buff_tables.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

constexpr int kOffered = 3;
const std::string kEmblems = "图片/UI/增益/";

// Opens or closes a panel that pauses the game. False when it was in that state already.
bool SetOpen(Behaviour& panel, bool open) {
  // Without this test, showing an open panel again would add a lock that its single closing could
  // not take off.
  if (panel.object()->ActiveSelf() == open) return false;
  const Ref<PlayerManager> player = PlayerManager::Instance();
  // The lock is a count, not a flag: two open panels add 2, and closing one takes off its own
  // share alone.
  player->SetLockTime(player->LockTime() + (open ? 1 : -1));
  panel.SetActive(open);
  return true;
}

// The same, with the sound of a popup.
bool PopUp(Behaviour& panel, bool open) {
  if (!SetOpen(panel, open)) return false;
  PlayEFAudio(open ? Conf().弹窗弹出 : Conf().弹窗收回);
  return true;
}

std::vector<const RunBuff*> BuffsLeft() {
  // The pointers lead into the table behind ChosenBuffs, so that table must outlive this vector.
  std::vector<const RunBuff*> left;
  for (const RunBuff& buff : ChosenBuffs()) {
    if (!Buff管理器::Has(buff.name)) left.push_back(&buff);
  }
  return left;
}

void LetWaitingLevelGoOn() {
  const Ref<LevelManager> level = LevelManager::Instance();
  if (level->CurrLVState() == LevelState::Before) level->SetCurrLVState(LevelState::MoveToRight);
}

// Units and cards read the run buffs as they are set up; those already there need telling.
void ApplyAtOnce(std::string_view buff) {
  // These steps change the value they find, so a second run for the same buff would stack: an
  // atkBonus of 0.2 becomes 0.5, an actECD of 10 becomes 6.5. BuffsLeft leaves out the buffs
  // already taken, which keeps it to one run.
  for (const Ref<角色基类>& unit : Snapshot(角色管理器::Instance()->characters)) {
    if (buff == "固本培元") unit->ResetMaxHp(false);
    if (buff == "锐不可当") unit->atkBonus += 0.3f;
    if (buff == "固若金汤") unit->defBonus += 0.35f;
    if (buff == "迅捷之息") unit->actECD *= 0.65f;
    if (buff == "百步穿杨") unit->critRate += 0.2f;
  }
  if (buff != "开源节流" && buff != "妙手频出") return;
  for (const Ref<角色卡片>& card : UIManager::Instance()->CardBar->ChosenCards) {
    card->ReSetCdTirrak();
  }
}

}  // namespace

REGISTER_TYPE(Buff卡片, Behaviour);
REGISTER_TYPE(选择Buff面板, Behaviour);
REGISTER_TYPE(Buff列表面板, Behaviour);
REGISTER_TYPE(Welkoram面板, Behaviour);

void Buff卡片::Describe(Type<Buff卡片>& type) {
  type.Field("Name", &Buff卡片::Name)
      .Field("Introduction", &Buff卡片::Introduction)
      .Field("emblem", &Buff卡片::emblem)
      .Field("mark", &Buff卡片::mark)
      .Method("SetCard", &Buff卡片::SetCard);
}

void Buff卡片::Create(const RunBuff& buff, Ref<Object> group, bool choosable) {
  const Ref<Buff卡片> card = Instantiate<Buff卡片>(Conf().Buff卡片, {.parent = group});
  card->canSet = choosable;
  card->Get<Button>()->SetEnabled(choosable);
  card->Name->SetText(std::string(buff.name));
  card->Introduction->SetText(std::string(buff.text));
  card->emblem->LoadSprite(kEmblems + std::string(buff.name));
}

void Buff卡片::SetCard() {
  if (!canSet) return;
  PlayEFAudio(Conf().点击按钮);
  const Ref<选择Buff面板> panel = UIManager::Instance()->ChooseBuffPanel;
  // The name shown on the card is also its key: Choose compares it, and Confirm stores it in the
  // list.
  if (panel->Live()) panel->Choose(Name->GetText());
}

void 选择Buff面板::Describe(Type<选择Buff面板>& type) {
  type.Field("Group", &选择Buff面板::Group)
      .Field("currBuffText", &选择Buff面板::currBuffText)
      .Field("confirmButton", &选择Buff面板::confirmButton)
      .Field("currBuff", &选择Buff面板::currBuff)
      .Method("Show", &选择Buff面板::Show)
      .Method("Confirm", &选择Buff面板::Confirm);
}

void 选择Buff面板::Show(bool isShow) {
  std::vector<const RunBuff*> candidates = BuffsLeft();
  // This comes before SetOpen, or an empty panel would hold the pause with nothing to confirm.
  if (isShow && candidates.empty()) return LetWaitingLevelGoOn();
  if (!SetOpen(*this, isShow)) return;
  Group->DestroyChildren();
  Choose({});
  if (!isShow) return;
  // Each pick leaves the candidates, so no buff is offered twice; with two left, two cards appear.
  for (int i = 0; i < kOffered && !candidates.empty(); ++i) {
    const RunBuff* buff = RandomItem(candidates);
    RemoveFirst(candidates, buff);
    Buff卡片::Create(*buff, Group, true);
  }
}

void 选择Buff面板::Choose(const std::string& buff) {
  currBuff = buff;
  currBuffText->SetText(buff.empty() ? "请选择其一" : "当前选择：" + buff);
  confirmButton->SetInteractable(!buff.empty());
  for (const Ref<Buff卡片>& card : Group->GetAllInChildren<Buff卡片>()) {
    card->mark->SetActive(card->Name->GetText() == buff);
  }
}

void 选择Buff面板::Confirm() {
  if (currBuff.empty()) return;
  // The copy is needed because Show(false) calls Choose with an empty name, which clears currBuff
  // before ApplyAtOnce runs. That clearing also makes a second Confirm return at once.
  const std::string taken = currBuff;
  Buff管理器::Instance()->buffList.push_back(taken);
  PlayEFAudio(Conf().点击按钮);
  Show(false);
  LetWaitingLevelGoOn();
  ApplyAtOnce(taken);
}

void Buff列表面板::Describe(Type<Buff列表面板>& type) {
  type.Field("Group", &Buff列表面板::Group).Method("Show", &Buff列表面板::Show);
}

void Buff列表面板::Show(bool isShow) {
  if (!PopUp(*this, isShow)) return;
  Group->DestroyChildren();
  if (!isShow) return;
  for (const std::string& name : Buff管理器::Instance()->buffList) {
    // A name that FindChosenBuff does not find gets no card, so the panel may show fewer cards
    // than the list has names.
    if (const RunBuff* buff = FindChosenBuff(name)) Buff卡片::Create(*buff, Group, false);
  }
}

void Welkoram面板::Describe(Type<Welkoram面板>& type) {
  type.Field("text", &Welkoram面板::text)
      .Field("emblem", &Welkoram面板::emblem)
      .Field("coldText", &Welkoram面板::coldText)
      .Method("Show", &Welkoram面板::Show);
}

void Welkoram面板::Show(bool isShow) {
  if (!PopUp(*this, isShow) || !isShow) return;
  const Ref<LevelManager> level = LevelManager::Instance();
  if (level->InTower()) {
    // Three level ids in a row share a blessing: 998 to 1000 give index 0, 1001 to 1003 give 1.
    // Without a blessing the panel stays open with the words it had.
    const RunBuff* blessing = BlessingOf((level->currLevelId - 998) / 3);
    if (blessing) Tell(blessing->text, "祝福");
    return;
  }
  // The first match wins, so the cold is told of only when no modifier names this level.
  for (const ChallengeModifier& modifier : ChallengeModifiers()) {
    if (modifier.level == level->currLevelName) return Tell(modifier.buff.text, "试炼");
  }
  if (Buff管理器::Has(kBlizzard)) Tell(coldText, "严寒");
}

void Welkoram面板::Tell(std::string_view words, const std::string& emblemName) {
  text->SetText(std::string(words));
  emblem->LoadSprite(kEmblems + emblemName);
}

}  // namespace tupsanor
