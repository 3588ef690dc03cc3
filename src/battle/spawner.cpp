/*
 * Runs a level's waves as a chain of routines and creates the monsters in them. StartCreateAkuma
 * starts CheckUpdate, which waits until IsWaveDue accepts the case picked by NextWaveCase and then
 * runs UpdateWave; that one raises currWave, spawns, and starts CheckUpdate again, so the chain
 * ends when UpdateWave declares victory or finds the fight over. Update feeds the waits through
 * waveTimer and currAkumaHP. Spawning turns a weight budget into counts of kinds, then into rows,
 * then into monsters. Set has to run first, because DrawKinds looks up weights that it loads.
 */
#include "battle/spawner.h"

#include "battle/grid.h"
#include "battle/hazards.h"
#include "battle/level_manager.h"
#include "battle/player_manager.h"
#include "battle/run_buffs.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "hitboxes/effect.h"
#include "hud/card_bar.h"
#include "hud/character_card.h"
#include "hud/level_info_panel.h"
#include "hud/ui_manager.h"
#include "monsters/monster.h"
#include "monsters/monster_registry.h"
#include "platform/platform.h"
#include "services/audio/audio_manager.h"
#include "services/audio/bgm_manager.h"
#include "services/bag_manager.h"
#include "services/game_manager.h"
#include "story/tutorial_panel.h"

namespace tupsanor {
namespace {

constexpr int kUnpacedLevelId = 99;         // a developers' row with no gap between its waves
constexpr int kLastCalmPeakLevelId = 2026;  // icicles fall on the peak levels after it

// The deck of this level ends in mid-air, so its monsters arrive through portals.
constexpr std::string_view kPortalLevel = "1-20";

// A kind of monster, and the tutorial page that opens when it first attacks.
constexpr std::pair<std::string_view, const char*> kIntroductions[] = {
    {"水史莱姆", "元素"},
    {"木盾Tobrunk人", "敌人·盾牌"},
    {"射手Tobrunk人", "敌人·远程攻击"},
    {"冲锋Tobrunk人", "敌人·冲锋"},
    {"风史莱姆", "敌人·漂浮"},
    {"冰Tobrunk萨满", "高台"},
};

// "a|b|c"; the tables write "0" for an empty list.
Names ReadList(std::string_view text) {
  Names pieces = text == "0" ? Names{} : Split(text, "|");
  // Empty pieces are dropped, so "a||b" gives just a and b.
  std::erase(pieces, "");
  return pieces;
}

// Adds up one field, chosen by a member pointer, so that current and full health share the loop.
// Null entries count as 0.
float SumOver(const std::vector<Ref<魔物基类>>& akumas, float 魔物基类::*field) {
  float sum = 0;
  for (const 魔物基类* akuma : akumas) sum += akuma ? akuma->*field : 0;
  return sum;
}

bool OnPortalLevel() { return 网格管理器::Instance()->GridLevelName == kPortalLevel; }

}  // namespace

REGISTER_TYPE(魔物刷新管理器, Behaviour);

void 魔物刷新管理器::Describe(Type<魔物刷新管理器>& type) {
  type.Field("createMinX", &魔物刷新管理器::createMinX)
      .Field("minUpdateTime", &魔物刷新管理器::minUpdateTime)
      .Watch("currAkumaHP", &魔物刷新管理器::currAkumaHP)
      .Watch("AkumaTypes", &魔物刷新管理器::AkumaTypes);
}

void 魔物刷新管理器::Set() {
  // Loaded before the early return, so the weights are there even when no level row is.
  for (const AkumaInfoItem& row : AkumaRows()) akumaWeights[row.Name] = row.Weight;
  levelInfoItem = LevelManager::Instance()->levelInfoItem;
  if (!levelInfoItem) return;

  // A kind that is unknown or costs nothing could never use up a wave's budget.
  AkumaTypes.clear();
  for (const std::string& kind : ReadList(levelInfoItem->AkumaTypesStr)) {
    if (!akumaWeights.contains(kind) || akumaWeights.at(kind) <= 0) continue;
    // DrawKinds picks evenly among the entries, so a kind listed twice would come twice as often.
    if (!Contains(AkumaTypes, kind)) AkumaTypes.push_back(kind);
  }
  MajorWaves.clear();
  for (const std::string& piece : ReadList(levelInfoItem->MajorWaveNumStr)) {
    if (const std::optional<int> wave = ParseInt(piece)) MajorWaves.push_back(*wave);
  }
}

void 魔物刷新管理器::UpdateAkumaShow() {
  for (const std::string& kind : AkumaTypes) CreateAkumas(kind, 1, true);
}

void 魔物刷新管理器::Update() {
  if (!LevelManager::Fighting()) return;
  // The timer stands still outside the fight, and with it the waits in CheckUpdate that depend on
  // it.
  waveTimer += Time::Delta();
  currAkumaHP = SumOver(currAkumas, &魔物基类::actualHp);
}

// --- Pacing ---

Routine 魔物刷新管理器::StartCreateAkuma(float time) {
  co_await Seconds(time);
  waveTimer = 0;
  Run(CheckUpdate());
}

// Classifies the wave after currWave. With WaveNum 10, wave 10 is Last and wave 11 is End; in a
// tower wave 12 is Ordinary again, while elsewhere everything past 10 stays End. Major is tested
// before Last, so a final wave that is also listed as major counts as Major.
魔物刷新管理器::WaveCase 魔物刷新管理器::NextWaveCase() const {
  const Ref<LevelManager> level = LevelManager::Instance();
  const int next = level->currWave + 1;
  const int last = levelInfoItem->WaveNum;
  if (next > last && !level->InTower()) return WaveCase::End;
  if (IsMajorWave(next)) return WaveCase::Major;
  if (next == last) return WaveCase::Last;
  // A tower room draws breath after its last wave, then goes on until its clock runs out.
  return next == last + 1 ? WaveCase::End : WaveCase::Ordinary;
}

Routine 魔物刷新管理器::CheckUpdate() {
  levelInfoItem = LevelManager::Instance()->levelInfoItem;
  while (waveTimer < minUpdateTime && levelInfoItem->Id != kUnpacedLevelId) co_await NextFrame();

  // Both limits are drawn once for each wave, outside the waiting loop. Drawn every frame, they
  // would let the luckiest roll decide and make waves come early.
  const float hpProportion = RandomFloat(0.4f, 0.6f);
  const float longestGap = RandomFloat(25, 31);
  const WaveCase waveCase = NextWaveCase();
  while (!IsWaveDue(waveCase, longestGap, hpProportion)) co_await NextFrame();
  Run(UpdateWave(waveCase));
}

// With minUpdateTime at 2, a Major wave waits at most 8 s for an empty field and a Last one 10 s.
// End has no time limit: it needs every monster in currAkumas gone.
bool 魔物刷新管理器::IsWaveDue(WaveCase waveCase, float longestGap, float hpProportion) const {
  switch (waveCase) {
    case WaveCase::Major:
      return currAkumas.empty() || waveTimer >= minUpdateTime * 4;
    case WaveCase::Last:
      return currAkumas.empty() || waveTimer >= minUpdateTime * 5;
    case WaveCase::End:
      return currAkumas.empty();
    case WaveCase::Ordinary:
      break;
  }
  // The test for 0 lets the first wave come at once and guards the division. With waveAkumaHP 1000
  // and hpProportion 0.5, the wave is due once 500 health or less is left.
  return waveAkumaHP == 0 || waveTimer >= longestGap || currAkumaHP / waveAkumaHP <= hpProportion;
}

Routine 魔物刷新管理器::UpdateWave(WaveCase waveCase) {
  const Ref<LevelManager> level = LevelManager::Instance();
  co_await Seconds(2);
  // The fight can end during any wait, so the state is checked again after each one before
  // anything is shown or spawned.
  if (!LevelManager::Fighting()) co_return;

  if (waveCase == WaveCase::End && !level->InTower()) {
    // A monster may have been born in the pause.
    if (currAkumas.empty()) {
      level->SetCurrLVState(LevelState::Victory);
    } else {
      Run(CheckUpdate());
    }
    co_return;
  }
  // In a tower, End falls through to here and spawns without a warning, so the only difference
  // from an Ordinary wave is that the field had to be empty first.
  if (waveCase == WaveCase::Major || waveCase == WaveCase::Last) {
    const bool major = waveCase == WaveCase::Major;
    Run(UIManager::Instance()->ShowWarning(major ? "大批魔物正在逼近！" : "最后一波！", 3));
    co_await Seconds(major ? 2 : 3);
    if (!LevelManager::Fighting()) co_return;
    PlayEFAudio(Conf().一波号角);
  }

  // Raised before the calls below, which read currWave for the budget, the hazards and the music.
  ++level->currWave;
  UIManager::Instance()->LVInfoPanel->UpdateWaveNumText(level->currWave, levelInfoItem->WaveNum);
  UpdateWaveAkuma();
  CreateHazards();
  // Has to be back at 0 before CheckUpdate starts, or the next wave would be measured with the
  // time of this one.
  waveTimer = 0;
  PlayBGMbyWave();
  Run(CheckUpdate());
}

void 魔物刷新管理器::CreateHazards() const {
  const Ref<LevelManager> level = LevelManager::Instance();
  const Ref<场地机关管理器> hazards = 场地机关管理器::Instance();
  const std::string& scene = levelInfoItem->Scene;
  const bool major = IsMajorWave(level->currWave);
  const auto falling = [major] {
    return ToInt(major ? RandomFloat(2, 3.5f) : RandomFloat(0, 1.5f));
  };

  if (Contains(scene, "天外之星")) hazards->CreateMeteoriteFragments(falling());
  if (Contains(scene, "Vortask") && levelInfoItem->Name != "1-21") {
    float blocks = major ? RandomFloat(1, 2) : RandomFloat(0, 1);
    // Up to id 1000 the amount grows by 0.1 for each level past 20: id 25 adds 0.5, and an id
    // below 20 takes some away.
    if (level->currLevelId <= 1000) blocks += float(level->currLevelId - 20) * 0.1f;
    hazards->CreateIces(ToInt(blocks));
  }
  if (Contains(scene, "Hamzukel之顶")) {
    if (major) Buff管理器::Instance()->Hamzukel之顶暴风雪(true);
    if (levelInfoItem->Id > kLastCalmPeakLevelId) hazards->CreateIcePiton(falling());
  }
}

void 魔物刷新管理器::PlayBGMbyWave() const {
  const int wave = LevelManager::Instance()->currWave;
  const int major = IndexOf(MajorWaves, wave);
  // The first major wave plays track 2 and the second track 3. Later ones leave the music as it
  // is, and track 4 belongs to a final wave that is not major.
  if (major == 0 || major == 1) BGMManager::Instance()->PlayBGMInFighting(major + 2);
  if (major < 0 && wave == levelInfoItem->WaveNum) BGMManager::Instance()->PlayBGMInFighting(4);
}

// --- Composition ---

float 魔物刷新管理器::CalculateTotalWeight(int currWave, float currAkumaFactor) {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  const float hardness = player->challengeMode ? 0.4f : player->difficulty * 0.2f;
  const float wave = float(currWave);
  // The first line leads in early waves, the steeper second one later. With factor 5 and
  // difficulty 1, hardness is 0.2: wave 1 gives max(1.25, -5.1) = 1.25, and wave 10 gives
  // max(5.75, 10.2) = 10.2.
  return std::max((currAkumaFactor * 0.3f + wave) * (hardness + 0.3f),
                  (currAkumaFactor * 0.1f + wave - 4.5f) * (hardness + 1.5f));
}

void 魔物刷新管理器::UpdateWaveAkuma() {
  if (!LevelManager::Fighting()) return;
  const Ref<LevelManager> level = LevelManager::Instance();
  const int wave = level->currWave;
  const float factor = float(levelInfoItem->AkumaFactor);
  // A reference, so the increments below change the player manager's own counter: by 1 for a wave,
  // and by 2 for a major one outside boss levels.
  int& towerCounter = PlayerManager::Instance()->abyssMajorWaveNum;

  ++towerCounter;
  float budget = CalculateTotalWeight(wave, factor);
  if (!level->IsBossLevel() && IsMajorWave(wave)) {
    MajorWaveBuff();
    ++towerCounter;
    // From 10.2 with factor 5, a major wave gets 20.4 + 4 = 24.4, and a final wave that is not
    // major 25.5 + 4 = 29.5.
    budget = 2 * budget + factor - 1;
  } else if (!level->IsBossLevel() && wave == levelInfoItem->WaveNum) {
    budget = 2.5f * budget + factor - 1;
  }

  // DrawKinds would draw nothing from a budget of 0 or less, so such a wave gets 2 and still
  // brings at least one monster if the level has kinds.
  const std::vector<int> counts = DrawKinds(budget > 0 ? budget : 2);
  for (int kind = 0; kind < Count(counts); ++kind) {
    if (counts[kind] > 0) CreateAkumas(AkumaTypes[kind], counts[kind], false);
  }
  // Summed after the spawning, so the new monsters are in it. Survivors of earlier waves count
  // with their full health, which makes their wounds count as progress towards the next wave.
  waveAkumaHP = SumOver(魔物管理器::Instance()->akumas, &魔物基类::maxHp);
}

// How many of each of AkumaTypes. Heavy kinds wait for later waves, except in a custom level.
std::vector<int> 魔物刷新管理器::DrawKinds(float budget) const {
  if (AkumaTypes.empty()) return {};
  const Ref<LevelManager> level = LevelManager::Instance();
  std::vector<float> weights;
  for (const std::string& kind : AkumaTypes) weights.push_back(akumaWeights.at(kind));
  // The limit never falls below the lightest kind; otherwise the loop below could reject every
  // draw and never end. Wave 1 allows weights up to 3.2, but if the lightest kind weighs 5, the
  // limit is 5.
  const float heaviest = std::max(float(level->currWave) * 1.2f + 2, std::ranges::min(weights));

  std::vector<int> counts(weights.size());
  while (budget > 0) {
    const int kind = RandomInt(0, Count(weights));
    if (weights[kind] > heaviest && !level->IsCustomLevel()) continue;
    ++counts[kind];
    // Ends because Set admits only weights above 0. The last draw may overspend: a budget of 3
    // with a single kind of weight 2 buys two monsters.
    budget -= weights[kind];
  }
  return counts;
}

void 魔物刷新管理器::MajorWaveBuff() {
  const Ref<PlayerManager> player = PlayerManager::Instance();
  // Walks a snapshot, so that a change to the registry during the healing cannot disturb the loop.
  for (const Ref<角色基类>& unit : Snapshot(角色管理器::Instance()->characters)) {
    if (Buff管理器::Has("生生不息")) unit->Treat(unit->actMaxHp - unit->Hp(), nullptr);
    // timer_E counts upwards, so setting it to the cooldown finishes the wait rather than
    // restarting it.
    if (Buff管理器::Has("气定神闲")) unit->timer_E = unit->actECD;
  }
  if (Buff管理器::Has("元气充盈")) player->SetChargingValue(player->maxChargeValue);

  const Ref<卡片栏> bar = UIManager::Instance()->CardBar;
  if (Buff管理器::Has("整装待发")) {
    player->SetTirrakNum(player->TirrakNum() + bar->CalculateTotalTirrakNum());
    for (const Ref<角色卡片>& card : bar->ChosenCards) card->CDTimer = 0;
  }
  if (Buff管理器::Has("诸海奇珍")) {
    const auto merchant = std::ranges::find_if(bar->ChosenCards, [](const Ref<角色卡片>& card) {
      return card->charInfoItem->Name == "Gurnash";
    });
    if (merchant != bar->ChosenCards.end()) (*merchant)->CDTimer = 0;
  }
}

// --- Creation ---

int 魔物刷新管理器::DrawLine() const {
  const Ref<网格管理器> grid = 网格管理器::Instance();
  const auto draw = [&] { return grid->FirstRow() + RandomInt(0, grid->RowCount()); };
  const bool narrow = grid->RowCount() < 网格管理器::kRows;

  const int line = draw();
  float redrawChance = 0;
  // A repeat is made rarer, not impossible, since the second draw may land on the same row. On
  // five rows, with the last two rows different, the latest one comes up again in about 9% of
  // cases instead of 20%.
  if (line == lastLine_) {
    redrawChance = narrow ? 0.7f : 0.8f;
  } else if (line == lastLastLine_) {
    redrawChance = narrow ? 0.3f : 0.4f;
  }
  return RandomFloat(0, 1) < redrawChance ? draw() : line;
}

void 魔物刷新管理器::CreateAkumas(const std::string& akumaType, int num, bool isAkumaShow) {
  const bool byPortal = OnPortalLevel() && !isAkumaShow;
  for (int i = 0; i < num; ++i) {
    const int line = DrawLine();
    // Portals put monsters at x from 1.5 to 2; the usual entry with createMinX at 9 is from 9 to
    // 11.
    const float x = byPortal ? 1.5f + RandomFloat(0, 0.5f) : createMinX + RandomFloat(0, 2);
    CreateAkuma(akumaType, isAkumaShow, line, {x, 0});
    // The exchange hands the old latest row down: with 3 as the latest, drawing 4 leaves lastLine_
    // at 4 and lastLastLine_ at 3.
    lastLastLine_ = std::exchange(lastLine_, line);
  }
  if (!isAkumaShow) ShowTutorialEntriesByAkumaType(akumaType);
}

Ref<魔物基类> 魔物刷新管理器::CreateAkuma(const std::string& akumaType, bool isAkumaShow,
                                          int lineNum, Vec2 pos) {
  const AkumaInfoItem* row = FindAkuma(akumaType);
  if (!row) {
    LogError("There is no monster named {}", akumaType);
    return nullptr;
  }
  const Ref<魔物基类> akuma = Instantiate<魔物基类>(Conf().Akuma.at(row->Id));
  akuma->akumaInfo = row;
  akuma->object()->name = akumaType;

  const Ref<魔物管理器> registry = 魔物管理器::Instance();
  registry->AddAkuma(akuma);
  currAkumas.push_back(akuma);
  akuma->Init(lineNum, registry->CurrOrderNum(), pos, isAkumaShow);
  // Raised after Init has taken the number, so the next monster sorts with one of its own.
  registry->SetCurrOrderNum(registry->CurrOrderNum() + 1);
  Bag().AddAkumaCard(akumaType);

  if (OnPortalLevel() && !isAkumaShow && akumaType != "Yrvandel·Grusheck") {
    PlayEFAudio(Conf().传送门, 0.5f);
    // The height comes from the cell, because CreateAkumas passes a y of 0.
    const float y = 网格管理器::Instance()->GetGridByLineNum(lineNum)->position.y;
    ShowEffect(Conf().深渊传送门, {pos.x, y});
  }
  return akuma;
}

void 魔物刷新管理器::ShowTutorialEntriesByAkumaType(const std::string& akumaType) {
  for (const auto& [kind, page] : kIntroductions) {
    if (kind != akumaType || Contains(Bag().currTutorial, page)) continue;
    UIManager::Instance()->TutorialPanel->Show(page, false);
  }
}

}  // namespace tupsanor
