#include "story/tutorial_panel.h"

#include "battle/player_manager.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/dialogue_panel.h"
#include "story/dialogue_ui.h"

namespace tupsanor {
namespace {

// A page, and the one that its confirmation opens.
constexpr std::pair<std::string_view, const char*> kSequels[] = {{"界面", "快捷键"},
                                                                 {"快捷键", "旅行者"}};

const TutorialInfoItem* LastPageNamed(const std::string& name) {
  const std::vector<TutorialInfoItem>& rows = TutorialRows();
  const auto found = std::ranges::find(rows.rbegin(), rows.rend(), name, &TutorialInfoItem::Name);
  return found == rows.rend() ? nullptr : &*found;
}

// A dialogue, a clip or Tuvrik's tour; a page over it would hide it but for its edges.
bool StoryOnScreen() {
  const Ref<UIManager> ui = UIManager::Instance();
  if (!ui) return false;
  const Ref<DialogueUI> tree = ui->object()->GetInChildren<DialogueUI>(true);
  return ui->DialoguePanel->Live() || ui->VideoController->Active() || (tree && tree->Telling());
}

}  // namespace

REGISTER_TYPE(教程面板, Behaviour);

void 教程面板::Describe(Type<教程面板>& type) {
  type.Field("image", &教程面板::image).Field("Name", &教程面板::Name);
  type.Field("IntroDuction", &教程面板::IntroDuction);
  type.Method("ConfirmButton", &教程面板::ConfirmButton);
}

void 教程面板::Show(const std::string& name, bool usual) {
  const TutorialInfoItem* page = LastPageNamed(name);
  if (!page || std::ranges::find(pages_, page, &Page::row) != pages_.end()) return;
  if (!usual && Contains(Bag().currTutorial, name)) return;
  pages_.push_back({page, usual});
  if (pages_.size() == 1) OpenFirst();
}

void 教程面板::OpenFirst() {
  if (pages_.empty() || awaitingStory_) return;
  if (pages_.front().asked || !StoryOnScreen()) return Open(pages_.front());
  // The panel is hidden meanwhile, so the root waits for it.
  awaitingStory_ = true;
  UIManager::Instance()->Run(AwaitStory(Ref(this)));
}

Routine 教程面板::AwaitStory(Ref<教程面板> panel) {
  while (StoryOnScreen()) co_await NextFrame();
  if (!panel) co_return;
  panel->awaitingStory_ = false;
  panel->OpenFirst();
}

void 教程面板::Open(const Page& shown) {
  const TutorialInfoItem& page = *shown.row;
  // Seen once it is on the screen: a page that waited for a dialogue which the player left comes
  // again on the next visit.
  if (!shown.asked) Bag().AddTutorial(page.Name);
  PlayEFAudio(Conf().弹窗弹出, 0.5f);
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->SetLockTime(player->LockTime() + 1);
  Name->SetText(page.Name);
  IntroDuction->SetText(page.Introduction);
  LoadImage(page.Name);
  SetActive(true);
}

void 教程面板::LoadImage(const std::string& name) {
  image->SetSprite(LoadForTwin<Sprite>("图片/UI/教程/" + name));
}

void 教程面板::ConfirmButton() {
  if (pages_.empty() || awaitingStory_) return;
  const Ref<PlayerManager> player = PlayerManager::Instance();
  player->SetLockTime(player->LockTime() - 1);
  PlayEFAudio(Conf().点击按钮);
  SetActive(false);
  for (const auto& [page, sequel] : kSequels) {
    if (page == pages_.front().row->Name) Show(sequel, false);
  }
  pages_.erase(pages_.begin());
  OpenFirst();
}

}  // namespace tupsanor
