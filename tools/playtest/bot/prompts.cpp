// The panels that stop the game until the player has answered.
#include "hud/buff_choice_panel.h"
#include "hud/ui_manager.h"
#include "platform/ui/ui.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/gestures.h"
#include "story/dialogue_panel.h"
#include "story/dialogue_ui.h"
#include "story/tutorial_panel.h"

namespace tupsanor::bot {
namespace {

// The best first; any other comes after these.
const Names kBuffs{"锐不可当", "画地为牢", "愈战弥坚", "开源节流", "迅捷之息",
                   "百步穿杨", "固本培元", "固若金汤", "妙手频出", "艺术投资",
                   "魔术技巧", "殃及池鱼", "整装待发", "生生不息"};

void ChooseBuff(Playthrough& play, const 选择Buff面板& panel) {
  if (!panel.currBuff.empty()) return void(TryClick(play, panel.confirmButton->object()));
  const auto rank = [](Ref<Buff卡片> card) {
    return std::ranges::find(kBuffs, card->Name->GetText()) - kBuffs.begin();
  };
  TryClick(play, std::ranges::min(panel.Group->GetAllInChildren<Buff卡片>(), {}, rank)->object());
}

// The last answer is the one that declines a tour.
bool AnswerTree(Playthrough& play) {
  const Ref<DialogueUI> tree = Time::Scale() == 0 ? Object::FindWith<DialogueUI>() : nullptr;
  if (!tree) return false;
  // The answers wait for a click with no time limit, unless the tree sets one.
  if (tree->isWaitingChoice || tree->optionsGroup->object()->Active()) {
    return TryClick(play,
                    tree->optionsGroup->object()->GetAllInChildren<Button>().back()->object());
  }
  Tap(play, Key::Enter);
  return true;
}

}  // namespace

bool AnswerPrompt(Playthrough& play) {
  const Ref<UIManager> ui = UIManager::Instance();
  if (!ui) return false;
  const std::pair<Ref<Object>, const char*> panels[] = {
      {ui->VideoController, "Skip"},
      {ui->TutorialPanel->object(), "Confirm"},
      {ui->DialoguePanel->object(), "Skip"},
      {ui->LevelBuffPanel->object(), "Close"},
  };
  bool shown = false;
  for (const auto& [panel, button] : panels) {
    if (!panel->Active()) continue;
    if (TryClick(play, panel->Descendant(button))) return true;
    shown = true;
  }
  if (ui->ChooseBuffPanel->object()->Active()) {
    ChooseBuff(play, *ui->ChooseBuffPanel);
    return true;
  }
  return AnswerTree(play) || shown;
}

}  // namespace tupsanor::bot
