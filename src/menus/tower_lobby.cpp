/*
 * Draws the tower's floors from the clears, stars and best scores in Bag(), starts and resumes
 * runs, and pays rewards for collected stars. Enabling the lobby refreshes the reward list, shows
 * a floor through ShowLayer and raises the question of an unfinished run. currLayer is the floor
 * on display, which the room cards, the floor buttons and EnterGameLevel go by. Rewards are worked
 * out afresh from the star total and the claims in AbyssReward, so no separate state has to be
 * kept in step. A new run and an abandoned one both go through ForgetTowerRun, while a resumed one
 * does not.
 */
#include "menus/tower_lobby.h"

#include "battle/buff_tables.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "hud/list_cards.h"
#include "hud/reward_panel.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/audio/bgm_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/tutorial_panel.h"

namespace tupsanor {
namespace {

// Also the distance between the level ids of two floors' first rooms. Quarvenne结算面板::Victory has a
// 3 of its own that must agree with it.
constexpr int kRoomsPerLayer = 3;
constexpr int kStarsPerRoom = 3;

// The buffs and the big-wave count of a run, saved and in play.
void ForgetTowerRun() {
  PlayerManager::Instance()->EndTowerRun();
  Buff管理器::Instance()->buffList.clear();
}
constexpr Color kLocked{0.5f, 0.5f, 0.5f, 1};

struct StarReward {
  int stars;
  const char* item;
  int dubbik = 3000;
};

// Must stay in ascending order of stars, since DueReward takes the first match for the lowest. The
// star count is also the key of a claim in AbyssReward, so it must be unique, whereas an item may
// recur. An entry without a third value pays 3000 Dubbik.
constexpr StarReward kStarRewards[] = {
    {5, "Ketrobul"},         {10, "Ketrobul"},         {15, "Orbundel"},
    {20, "Drosvel·Kedravo"}, {25, "小Tuvrik"},         {30, "Sorquen·Balqueth"},
    {35, "Ketrobul"},        {40, "Ketrobul"},         {45, "Grevoda", 6000},
    {50, "Plomvet"},         {55, "Ispadu"},           {60, "Ebzarith"},
    {65, "Wirzet"},          {70, "Gorvantel"},        {75, "Cladrun"},
    {80, "Gotrezza"},        {85, "Trozelm·Gelmarik"}, {90, "Yotchel"},
    {95, "Zobrel·Tolvanix"},
};

std::string RoomName(int layer, int room) { return fmt::format("Quarvenne{}-{}", layer, room); }

// Floor 1 is open from the start, a higher one once the third room of the floor below is cleared:
// floor 2 needs Quarvenne1-3.
bool IsOpen(int layer) {
  return layer == 1 || Contains(Bag().currLevel, RoomName(layer - 1, kRoomsPerLayer));
}

// Of the rooms whose names begin so.
int StarsOf(std::string_view prefix = "") {
  int total = 0;
  for (const auto& [room, stars] : Bag().AbyssStar) {
    // A stored count outside the range is clamped, so 5 counts as 3 and -1 as 0.
    if (room.starts_with(prefix)) total += std::clamp(stars, 0, kStarsPerRoom);
  }
  return total;
}

// With 12 stars and only the 5-star reward claimed, this gives the 10-star entry; with both
// claimed, null. The pointer goes into kStarRewards, and GetReward derives an index from it.
const StarReward* DueReward() {
  const int total = StarsOf();
  for (const StarReward& reward : kStarRewards) {
    if (total >= reward.stars && !Contains(Bag().AbyssReward, reward.stars)) return &reward;
  }
  return nullptr;
}

// Looks the name up as a character, a weapon and an artifact in turn; one found in none of these
// tables is given the last folder.
std::string PictureOfItem(const std::string& item) {
  if (FindChar(item)) return "图片/卡片/角色/" + item;
  if (FindWeapon(item)) return kWeaponPictures + item;
  if (FindArtifact(item)) return kArtifactPictures + item;
  return "图片/卡片/星图/" + item;
}

// The weightiest monster of a room is its face in the lobby.
std::string StrongestKind(const LevelInfoItem& room) {
  // A kind without a row weighs 0, and among equal weights the first in the string wins. The list
  // must not be empty, as std::ranges::max requires.
  return std::ranges::max(Split(room.AkumaTypesStr, "|"), {}, [](const std::string& kind) {
    const AkumaInfoItem* row = FindAkuma(kind);
    return row ? row->Weight : 0;
  });
}

bool TutorialIsShown() { return UIManager::Instance()->TutorialPanel->object()->ActiveSelf(); }

}  // namespace

REGISTER_TYPE(Quarvenne奖励条目, Behaviour);

void Quarvenne奖励条目::Describe(Type<Quarvenne奖励条目>& type) {
#define FIELD(name) Field(#name, &Quarvenne奖励条目::name)
  type.FIELD(StarNumText).FIELD(RewardText).FIELD(completed).FIELD(star).FIELD(picture);
#undef FIELD
}

REGISTER_TYPE(Quarvenne界面, Behaviour);

void Quarvenne界面::Describe(Type<Quarvenne界面>& type) {
  using Q = Quarvenne界面;
#define FIELD(name) Field(#name, &Q::name)
  type.FIELD(layerGroup).FIELD(layerNameText).FIELD(placeText).FIELD(WelkoramText);
  type.FIELD(layerPicture).FIELD(Stars9).FIELD(StarButton).FIELD(RewardPanel).FIELD(RewardGroup);
  type.FIELD(rewardDueMark).FIELD(currStar).Watch("currLayer", &Q::currLayer);
#undef FIELD
  type.Method("ShowLayer", &Q::ShowLayer).Method("EnterGameLevel", &Q::EnterGameLevel);
  type.Method("ShowRewardPanel", &Q::ShowRewardPanel).Method("GetReward", &Q::GetReward);
  type.Method("ResetReward", &Q::ResetReward);
}

void Quarvenne界面::OnEnable() {
  // Does more than hide the panel: it also rebuilds the list and refreshes rewardDueMark.
  ShowRewardPanel(false);
  // currLayer starts at 0, which is no floor, so the first visit shows floor 1 and a later one the
  // floor last shown.
  ShowLayer(std::max(currLayer, 1));
  currStar->SetText(StarsOf());
  // The name is still there when a run stopped short of a floor's last room, where Victory empties
  // it.
  if (Contains(PlayerManager::Instance()->lastLevel, "Quarvenne")) {
    UIManager::Instance()->LoadPanel->Show();
  }
  BGMManager::Instance()->PlayBGMInLevel("Quarvenne");
}

// A claim is recorded at once but paid click by click, so the rest is paid before the game ends.
void Quarvenne界面::OnQuit() {
  if (!object()->Active()) return;
  const Ref<奖励面板> rewards = UIManager::Instance()->RewardPanel;
  while (!rewards->rewardList.empty()) rewards->Show();
}

void Quarvenne界面::ShowLayer(int layer) {
  if (TutorialIsShown()) return;
  PlayEFAudio(Conf().点击按钮);
  // Set before the calls below, since ShowRoom and ShowLayerButtons read it.
  currLayer = layer;
  layerNameText->SetText(fmt::format("第{}层", layer));
  layerPicture->LoadSprite(fmt::format("图片/UI/模式/第{}层", layer));
  if (const RunBuff* blessing = BlessingOf(layer)) WelkoramText->SetText(blessing->text);
  for (int room = 1; room <= kRoomsPerLayer; ++room) ShowRoom(room);
  StarButton->color = IsOpen(layer) ? kWhite : kLocked;
  ShowLayerButtons();
}

void Quarvenne界面::ShowRoom(int room) {
  const std::string name = RoomName(currLayer, room);
  const Object& card = *Stars9.at(room - 1);
  // The lookup adds an unplayed room with 0 stars, which changes no total. The best score is
  // searched with find instead, so that having no record differs from a record of 0.
  const int stars = Bag().AbyssStar[name];
  for (int star = 0; star < kStarsPerRoom; ++star) {
    card.ChildAt(star)->Get<Image>()->color = {1, 1, 1, star < stars ? 1 : 0.2f};
  }
  const auto best = Bag().bestScore.find(name);
  card.Child("Best")->Get<Text>()->SetText(
      best == Bag().bestScore.end() ? "尚无记录" : fmt::format("最佳 {}", best->second));
  if (const LevelInfoItem* row = FindLevel(name)) {
    card.Child("Face")->Get<Image>()->LoadSprite("图片/卡片/魔物/" + StrongestKind(*row));
    // Written once per room, so the last room that has a level row decides the place shown.
    placeText->SetText(row->PlaceName);
  }
}

// A button's floor is its position among the children, counted from 1, so their order in the scene
// matters.
void Quarvenne界面::ShowLayerButtons() {
  int layer = 0;
  for (const Ref<Object>& button : layerGroup->Children()) {
    const bool open = IsOpen(++layer);
    button->Child("Mark")->SetActive(layer == currLayer);
    button->Child("Lock")->SetActive(!open);
    button->Child("Stars")->SetActive(open);
    // The dash ends the floor number; without it the count for floor 1 would take in the rooms of
    // floor 10.
    button->Child("Stars/Count")->Get<Text>()->SetText(StarsOf(fmt::format("Quarvenne{}-", layer)));
  }
}

void Quarvenne界面::EnterGameLevel() {
  if (SceneIsChanging() || TutorialIsShown()) return;
  PlayEFAudio(Conf().点击按钮);
  // Checked before the run is forgotten, so a click on a locked floor costs nothing.
  if (!IsOpen(currLayer)) return;
  // A new run: whatever an earlier one left would make its monsters ever stronger.
  ForgetTowerRun();
  // The id of the floor's first room: 1001 for floor 1, 1004 for floor 2.
  地图场景管理器::StartLV(kRoomsPerLayer * currLayer + 998);
}

void Quarvenne界面::ShowRewardPanel(bool isShow) {
  if (TutorialIsShown()) return;
  PlayEFAudio(Conf().点击按钮);
  RewardPanel->SetActive(isShow);
  // The list is rebuilt on closing as well as opening. Entries are made in table order, which
  // GetReward needs to find one by index.
  RewardGroup->DestroyChildren();
  const int total = StarsOf();
  for (const auto& [stars, item, dubbik] : kStarRewards) {
    const auto entry =
        Instantiate<Quarvenne奖励条目>(Conf().Quarvenne奖励条目, {.parent = RewardGroup});
    entry->StarNumText->SetText(stars);
    entry->RewardText->SetText(fmt::format("{}、Dubbik×{}", item, dubbik));
    entry->picture->LoadSprite(PictureOfItem(item));
    entry->completed->SetActive(Contains(Bag().AbyssReward, stars));
    entry->star->color = {1, 1, 1, total < stars ? 0.5f : 1};
  }
  rewardDueMark->SetActive(DueReward() != nullptr);
}

// Pays one reward per click, and ignores clicks while the reward panel is still up.
void Quarvenne界面::GetReward() {
  const Ref<奖励面板> rewards = UIManager::Instance()->RewardPanel;
  if (SceneIsChanging() || rewards->object()->ActiveSelf()) return;
  if (const StarReward* reward = DueReward()) {
    PlayEFAudio(Conf().购买);
    // First, since the grant saves: no save holds the item without the claim.
    Bag().AbyssReward.push_back(reward->stars);
    // The grant is a single string with its parts parted by a bar, such as Ketrobul|Dubbik3000.
    rewards->BeforeShow(fmt::format("{}|Dubbik{}", reward->item, reward->dubbik), true);
    const Ref<Object> entry = RewardGroup->ChildAt(int(reward - kStarRewards));
    entry->Get<Quarvenne奖励条目>()->completed->SetActive(true);
    // Asked again after the claim, since the next reward may be due too.
    rewardDueMark->SetActive(DueReward() != nullptr);
  }
  Bag().SaveByJson(true);
}

// With the claims gone, any reward whose star count is reached is due again.
void Quarvenne界面::ResetReward() { Bag().AbyssReward.clear(); }

REGISTER_TYPE(继承存档面板, Behaviour);

void 继承存档面板::Describe(Type<继承存档面板>& type) {
  type.Field("text", &继承存档面板::text);
  type.Method("Continue", &继承存档面板::Continue).Method("Abandon", &继承存档面板::Abandon);
}

void 继承存档面板::Show() {
  PlayEFAudio(Conf().弹窗弹出);
  SetActive(true);
  text->SetText("上次挑战进度：" + PlayerManager::Instance()->lastLevel +
                "。\r\n"
                "选择「继续挑战」将进入<color=#77F7FF>上次挑战进度的下一关卡</color>。\r\n"
                "选择「放弃进度」将<color=#FFC3C3>结束上次挑战</color>。");
}

void 继承存档面板::Continue() {
  if (SceneIsChanging()) return;
  const LevelInfoItem* last = FindLevel(PlayerManager::Instance()->lastLevel);
  // Ids run on within a floor, so 1001 leads to 1002. Since lastLevel is emptied after a floor's
  // third room, this does not lead on to the next floor. A name without a level row goes back to
  // the lobby.
  地图场景管理器::StartLV(last ? last->Id + 1 : screen_id::kTower);
}

void 继承存档面板::Abandon() {
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().点击按钮);
  PlayEFAudio(Conf().弹窗收回);
  SetActive(false);
  ForgetTowerRun();
}

}  // namespace tupsanor
