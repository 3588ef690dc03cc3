/*
 * Turns a reward string into entries and works through them from the front. BeforeShow fills
 * rewardList, and Show takes one entry off and lets Grant add it to the bag and present it. An
 * entry with nothing to grant is passed over at once, while a granted one waits for the player to
 * press NextLevelButton, which calls Show again. When the list is empty, control goes to the UI
 * manager or the panel just closes, depending on where the player is.
 */
#include "hud/reward_panel.h"

#include "battle/level_manager.h"
#include "hud/list_cards.h"
#include "hud/ui_manager.h"
#include "menus/level_entry.h"
#include "platform/animation/tween.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr char kWindTraveller[] = "旅行者·风";
constexpr char kShopKey[] = "Ervolath商店钥匙";
constexpr char kDubbik[] = "Dubbik";
constexpr char kCoin[] = "Vumbrico币";
constexpr char kToDeveloperPanel[] = "0";
const std::string kCharacterPictures = "图片/卡片/角色/";

constexpr char kWindTravellerIntro[] =
    "护送Tupsanor的旅行者得到了山谷之风的回应，现在能向前方放出小小的龙卷风。"
    "在战斗前的旅行者配置中选择风元素即可使用。";
constexpr char kShopKeyIntro[] = "Ervolath商店现已开启，快来选购你心仪的商品吧！";
constexpr char kDubbikIntro[] = "山谷里通用的钱币，可在Ervolath商店购买商品。";
constexpr char kCoinIntro[] = "异界陨落而来的奇妙货币，可在Vumbrico商店购买商品。";
constexpr char kStarIntro[] = "风旅行者的星图上缺失的一颗星，能将星图点亮一层。";

bool InTowerLobby() { return LevelManager::Instance()->currLevelId == screen_id::kTower; }

void Greet(const std::string& speaker) {
  // A speaker without a greeting clip is passed over in silence.
  if (const auto* voice = LoadResource<AudioClip>("音频/角色语音/" + speaker + "初见")) {
    AudioManager::Instance()->PlayVoice(voice);
  }
}

void OpenDeveloperPanel() {
  LevelManager::Instance()->SetCurrLVState(LevelState::Out);
  GameManager::Instance()->CurrLVID = screen_id::kDeveloper;
  LeaveFor(*UIManager::Instance(), kLevelScene);
}

}  // namespace

std::optional<int> AmountIn(std::string_view entry) {
  constexpr char kDigits[] = "0123456789";
  // Without a digit find_first_of returns npos, which min turns into the length, so the prefix
  // removed never exceeds the text. "Dubbik300" leaves "300".
  entry.remove_prefix(std::min(entry.find_first_of(kDigits), entry.size()));
  return ParseInt(entry.substr(0, entry.find_first_not_of(kDigits)));
}

Names RewardEntries(std::string_view rewardName) {
  if (rewardName == "0") return {};
  Names entries = Split(rewardName, "|");
  // Doubled or trailing separators give empty pieces, which are dropped: "A||B|" yields A and B.
  std::erase(entries, "");
  return entries;
}

int DubbikReward(std::string_view rewardName) {
  for (const std::string& entry : RewardEntries(rewardName)) {
    // The first Dubbik entry decides; later ones are not added to it.
    if (Contains(entry, kDubbik)) return AmountIn(entry).value_or(0);
  }
  return 0;
}

REGISTER_TYPE(奖励面板, Behaviour);

void 奖励面板::Describe(Type<奖励面板>& type) {
  type.Field("image", &奖励面板::image)
      .Field("Name", &奖励面板::Name)
      .Field("IntroDuction", &奖励面板::IntroDuction)
      .Watch("rewardList", &奖励面板::rewardList)
      .Method("NextLevelButton", &奖励面板::NextLevelButton);
}

void 奖励面板::BeforeShow(const std::string& rewardName, bool isFirstClear) {
  isNew = isFirstClear;
  rewardList = RewardEntries(rewardName);
  Show();
}

// Show and NextLevelButton call each other while entries have nothing to grant. This ends because
// every round takes an entry off the list.
void 奖励面板::Show() {
  // In a level the victory panel has paid these.
  if (!InTowerLobby()) {
    std::erase_if(rewardList, [](const std::string& entry) { return Contains(entry, kDubbik); });
  }
  if (rewardList.empty()) return UIManager::Instance()->NextLevelButton();

  // A copy, because the erase below would leave a reference to the front element invalid.
  const std::string entry = rewardList.front();
  // RewardEntries drops a "0" only when it stands alone, so one inside a longer string arrives
  // here and ends the sequence by changing the scene.
  if (entry == kToDeveloperPanel) return OpenDeveloperPanel();
  rewardList.erase(rewardList.begin());
  if (!Grant(entry)) return NextLevelButton();
  // Saving after each granted entry keeps it even if the player leaves before the rest are shown.
  Bag().SaveByJson();
}

bool 奖励面板::Grant(const std::string& entry) {
  if (entry == kWindTraveller) {
    // Ownership is read from the traveller's elements, not from the list of characters that
    // GrantCard checks.
    if (Contains(Bag().currTravller, "风")) return false;
    Bag().AddCharCard(entry);
    Present(entry, kCharacterPictures + entry, kWindTravellerIntro);
    return true;
  }
  if (entry == kShopKey) {
    // Nothing goes into the bag here; the key is merely announced, and only on a first clear.
    if (isNew) Present(entry, "图片/卡片/" + entry, kShopKeyIntro);
    return isNew;
  }
  if (Contains(entry, kDubbik) || Contains(entry, kCoin)) return GrantMoney(entry);
  return GrantCard(entry);
}

bool 奖励面板::GrantMoney(const std::string& entry) {
  const bool isDubbik = Contains(entry, kDubbik);
  const std::optional<int> amount = AmountIn(entry);
  // Dubbik is paid on repeated clears too, the coin only on a first one. An entry without a
  // readable amount grants nothing.
  if (!amount || !(isDubbik || isNew)) return false;
  (isDubbik ? Bag().DubbikNum : Bag().VumbricoCoinNum).Add(*amount);
  const std::string currency = isDubbik ? kDubbik : kCoin;
  Present(fmt::format("{}×{}", currency, *amount), "图片/UI/商品/" + currency,
          isDubbik ? kDubbikIntro : kCoinIntro);
  return true;
}

// Tries the tables in turn. Ownership is part of the conditions, so an entry already owned falls
// through to the end and returns false, which makes Show move on. A constellation is the
// exception: it depends on isNew, not on what the bag holds.
bool 奖励面板::GrantCard(const std::string& entry) {
  BagManager& bag = Bag();
  const auto& constellations = GameManager::Instance()->constellationName;
  if (const auto* row = FindChar(entry); row && !Contains(bag.currCharacter, entry)) {
    bag.AddCharCard(entry);
    Greet(entry);
    Present(entry, kCharacterPictures + entry, row->RewardIntroduction);
  } else if (const auto* weapon = FindWeapon(entry); weapon && !Contains(bag.currWeapon, entry)) {
    bag.AddWeapon(entry);
    Present(entry, kWeaponPictures + entry, weapon->Introduction);
  } else if (const auto* set = FindArtifact(entry); set && !Contains(bag.currArtifact, entry)) {
    bag.AddArtifact(entry);
    Present(entry, kArtifactPictures + entry, set->Introduction);
  } else if (constellations.contains(entry) && isNew) {
    bag.AddConstellation(entry);
    Present(entry, "图片/卡片/星图/" + entry, kStarIntro + constellations.at(entry));
  } else if (const auto* god = FindArchon(entry); god && !Contains(bag.currArchon, entry)) {
    bag.AddArchon(entry);
    Greet(entry);
    Present(entry, kArchonPictures + entry, god->Introduction);
  } else {
    return false;
  }
  return true;
}

void 奖励面板::Present(const std::string& name, const std::string& picture,
                       const std::string& intro) {
  SetActive(true);
  Name->SetText(name);
  IntroDuction->SetText(intro);
  image->LoadSprite(picture);

  const Ref<Object> card = image->object()->Parent();
  // The card may still be growing from the previous entry; two tweens would fight over its scale.
  StopTweens(card);
  card->SetLocalScale(0.4f);
  // OutBack overshoots the full size a little before settling on it.
  TweenScale(card, {1, 1}, {.seconds = 0.35f, .ease = Ease::OutBack});
}

void 奖励面板::NextLevelButton() {
  // Presses during a scene change are ignored, so that a list still holding entries is not carried
  // on.
  if (SceneIsChanging()) return;
  PlayEFAudio(Conf().点击按钮);
  if (!rewardList.empty()) return Show();
  // In the tower lobby there is no next level, so the panel only closes. A boss level returns to
  // the map instead of going on, and a level already in the Out state is left alone.
  if (!InTowerLobby()) {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (level->IsBossLevel()) return UIManager::Instance()->ReturnToMapButton();
    if (level->CurrLVState() == LevelState::Out) return;
    UIManager::Instance()->NextLevelButton();
  }
  SetActive(false);
}

}  // namespace tupsanor
