/*
 * Brings in the data that the game runs on and keeps it in the singleton's fields. Wake starts the
 * coroutine LoadTable for the tables and then loads the registry at once, while the tables arrive
 * in a later frame. Code that needs a table has to wait until TablesLoaded() is true.
 * PrefetchTables only starts the parsing earlier and sets no field. A missing or faulty resource
 * ends in Engine::Fail.
 */
#include "services/game_manager.h"

#include "platform/platform.h"
#include "platform/system/engine.h"

namespace tupsanor {

REGISTER_TYPE(GameManager, Behaviour);

void GameManager::Describe(Type<GameManager>& type) {
  type.Field("GameConf", &GameManager::GameConf);
  type.Field("test", &GameManager::test).Field("vip", &GameManager::vip);
  type.Field("CurrLVID", &GameManager::CurrLVID).Field("skip", &GameManager::skip);
  type.Field("isMovrelt", &GameManager::isMovrelt).Watch("CurrentSlot", &GameManager::CurrentSlot);
}

void GameManager::Wake() {
  Singleton::Wake();
  // A second instance stops here, so it neither reads the tables again nor loads a registry. The
  // base has to wake first, since the question is about what it has just settled.
  if (IsCopy()) return;
  if (!Engine::Dev()) test = false;
  ReadTable();
  // A registry that is already set is kept; the tables are read in either case.
  if (GameConf) return;
  // Every level, card and sound is found through it: the game cannot go on without it.
  try {
    // The type is qualified because the member of the same name hides it in this class. A null
    // result means that the file is absent, while a ContentError carries its own message.
    GameConf = LoadResource<tupsanor::GameConf>("GameConf", OnFault::Throw);
    if (!GameConf)
      Engine::Fail(fmt::format("GameConf.yaml is not in {}", Content::Folder().string()));
  } catch (const ContentError& error) {
    Engine::Fail(error.what());
  }
}

void GameManager::PrefetchTables() {
  // LoadTable requests these same names, apart from GameConf and WindowConfig. A table added there
  // needs its name here too if it is to be parsed early.
  for (const char* table :
       {"GameConf", "WindowConfig", "LevelInfo", "CharInfo", "AkumaInfo", "TutorialInfo",
        "ShopInfo", "WeaponInfo", "ArtifactInfo", "ArchonInfo", "DialogueInfo"}) {
    Content::Prefetch(table);
  }
}

void GameManager::ReadTable() { Run(LoadTable()); }

Routine GameManager::LoadTable() {
  const ResourceRequest<tupsanor::LevelInfo> levels("LevelInfo");
  const ResourceRequest<tupsanor::CharInfo> chars("CharInfo");
  const ResourceRequest<tupsanor::AkumaInfo> akumas("AkumaInfo");
  const ResourceRequest<tupsanor::TutorialInfo> tutorials("TutorialInfo");
  const ResourceRequest<tupsanor::ShopInfo> shop("ShopInfo");
  const ResourceRequest<tupsanor::WeaponInfo> weapons("WeaponInfo");
  const ResourceRequest<tupsanor::ArtifactInfo> artifacts("ArtifactInfo");
  const ResourceRequest<tupsanor::ArchonInfo> archons("ArchonInfo");
  const ResourceRequest<tupsanor::DialogueInfo> dialogues("DialogueInfo");
  // Requests made in one frame are done in the same frame.
  while (!dialogues.Done()) co_await NextFrame();

  // A table that is not to be had leaves its field null, and the game cannot go on without it.
  std::string fault;
  // Only the first fault is kept, yet each table is still tried: if CharInfo and ShopInfo are both
  // absent, the message names CharInfo. The return type is spelled out because `table` and
  // `nullptr` would deduce two different types.
  const auto take = [&fault]<class T>(const ResourceRequest<T>& request) -> const T* {
    try {
      const T* table = request.Result(OnFault::Throw);
      if (!table && fault.empty()) {
        fault = fmt::format("{}.yaml is not in {}", request.Path(), Content::Folder().string());
      }
      return table;
    } catch (const ContentError& error) {
      if (fault.empty()) fault = error.what();
      return nullptr;
    }
  };
  LevelInfo = take(levels);
  CharInfo = take(chars);
  AkumaInfo = take(akumas);
  TutorialInfo = take(tutorials);
  ShopInfo = take(shop);
  WeaponInfo = take(weapons);
  ArtifactInfo = take(artifacts);
  ArchonInfo = take(archons);
  DialogueInfo = take(dialogues);
  BuildConstellationTexts();
  // Set after the fields and the constellation texts, so whoever sees it true finds both filled
  // in.
  tablesLoaded_ = true;
  if (!fault.empty()) Engine::Fail(fault);
}

void GameManager::BuildConstellationTexts() {
  static constexpr std::pair<const char*, const char*> kLayers[] = {
      {"第一层：", "元素战技的冷却时间缩短1.5秒。"},
      {"第二层：", "被元素战技命中的目标，风元素抗性降低20%，持续7秒。"},
      {"第三层：", "普通攻击的基础伤害提高100。"},
      {"第四层：", "元素战技的击退距离变得更远。"},
      {"第五层：", "元素战技的基础伤害提高100。"},
      {"第六层：", "元素战技有20%的概率放出三行龙卷风。"},
  };
  constellationIntro.clear();
  std::string allLayers;
  for (int number = 1; const auto& [heading, text] : kLayers) {
    constellationIntro[fmt::format("风{}", number++)] = text;
    // Each layer starts with a line break, the first included, so the joined text opens with an
    // empty line. The first pass stores the text under "风1" and appends "\r\n第一层：" and that text.
    allLayers += fmt::format("\r\n{}{}", heading, text);
  }
  constellationName = {{kConstellation, allLayers}};
}

}  // namespace tupsanor
