// GameManager: holds the registry, the tables and the few values that outlive a scene.
#pragma once

#include <map>
#include <string>

#include "platform/assets/resources.h"
#include "services/game_conf.h"
#include "services/singleton.h"
#include "services/tables.h"

namespace tupsanor {

inline constexpr char kHallScene[] = "开始界面";
inline constexpr char kLevelScene[] = "关卡";

// The twins, of whom the player is one. Pictures and clips drawn once for each end with the name.
inline constexpr const char* kTwins[] = {"Movrelt", "Tezzora"};

// The traveller's constellation, the only one there is.
inline constexpr char kConstellation[] = "Ketrobul";

class GameManager final : public Singleton<GameManager> {
 public:
  static void Describe(Type<GameManager>& type);
  // Begins to parse the tables that a run reads first, which may be done before the engine starts.
  static void PrefetchTables();
  void Wake() override;

  void ReadTable();
  bool TablesLoaded() const { return tablesLoaded_; }

  const tupsanor::GameConf* GameConf = nullptr;

  // All null until, a frame after the wake, they are set together.
  const tupsanor::LevelInfo* LevelInfo = nullptr;
  const tupsanor::CharInfo* CharInfo = nullptr;
  const tupsanor::ArchonInfo* ArchonInfo = nullptr;
  const tupsanor::AkumaInfo* AkumaInfo = nullptr;
  const tupsanor::TutorialInfo* TutorialInfo = nullptr;
  const tupsanor::ShopInfo* ShopInfo = nullptr;
  const tupsanor::WeaponInfo* WeaponInfo = nullptr;
  const tupsanor::ArtifactInfo* ArtifactInfo = nullptr;
  const tupsanor::DialogueInfo* DialogueInfo = nullptr;

  std::map<std::string, std::string> constellationIntro;  // "风1" to "风6": one layer's text
  std::map<std::string, std::string> constellationName;   // a set's name: the text of all layers

  int CurrLVID = 0;       // the level, or special screen, that the level scene is to open
  bool test = false;      // developers: fast camera, no start delays
  bool vip = false;       // developers: function keys, and everything owned
  bool skip = false;      // developers: the settings panel offers to skip the level
  bool isMovrelt = true;  // the traveller is the male twin
  int CurrentSlot = 0;

  const char* TwinName() const { return kTwins[isMovrelt ? 0 : 1]; }

 private:
  Routine LoadTable();
  void BuildConstellationTexts();

  bool tablesLoaded_ = false;
};

// The resource at the path, or else the chosen twin's own of it.
template <class T>
const T* LoadForTwin(const std::string& path) {
  if (const T* shared = LoadResource<T>(path)) return shared;
  return LoadResource<T>(path + GameManager::Instance()->TwinName());
}

}  // namespace tupsanor
