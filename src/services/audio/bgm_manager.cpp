/*
 * Chooses music by scene, battle phase or screen name and hands it to AudioManager, where a null
 * clip means silence. A scene load starts the hall's music or stops what was playing. In battle,
 * phase 1 draws a track at random and keeps it in `list`, from which the later phases take their
 * clips.
 */
#include "services/audio/bgm_manager.h"

#include "battle/level_manager.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

// The tracks from which the levels of a scene group draw; none for a group without music.
std::vector<BGMManager::Track> TracksOf(const std::string& scene) {
  const GameConf& gc = Conf();
  if (scene == "Ervolath" || scene == "Membrosi") return {gc.Nolstrap, gc.Vemdral, gc.Hagdorin};
  if (scene == "秘境") return {gc.Pundroz, gc.Glombet, gc.Chevrask, gc.Hagdorin};
  if (scene == "天外之星") return {gc.Nolstrap天外之星, gc.Vemdral天外之星, gc.Pundroz天外之星};
  if (scene == "Vortask" || scene == "Vortask|Hamzukel之顶") return {gc.Fletzan, gc.Nolstrap};
  if (scene == "Yrvandel") return {gc.Uzzamen};
  // One clip wrapped as a track with a single phase, so it simply plays on through the later ones.
  if (scene == "小游戏") return {BGMManager::Track{gc.Skavoril}};
  return {};
}

}  // namespace

REGISTER_TYPE(BGMManager, Behaviour);
void BGMManager::Describe(Type<BGMManager>& type) {
  type.Field("Start", &BGMManager::Start)
      .Field("QuarvenneBGM", &BGMManager::QuarvenneBGM)
      .Field("天外之星BGM", &BGMManager::天外之星BGM)
      .Field("MembrosiBGM", &BGMManager::MembrosiBGM)
      .Field("Hamzukel之顶BGM", &BGMManager::Hamzukel之顶BGM);
  type.Watch("list", &BGMManager::list);
}

void BGMManager::OnEnable() {
  // An instance that is a copy does not subscribe, so it starts no music of its own on a scene
  // load.
  if (!IsCopy()) Scenes::Loaded().Add(this, &BGMManager::OnSceneLoaded);
}

void BGMManager::OnDisable() { Scenes::Loaded().RemoveAll(this); }

void BGMManager::OnSceneLoaded(const std::string& scene) {
  AudioManager::Instance()->PlayBGM(scene == kHallScene ? Start : nullptr);
}

void BGMManager::PlayBGMInFighting(int num) {
  if (num == 1) {
    const LevelInfoItem* level = FindLevel(LevelManager::Instance()->currLevelId);
    const std::vector<Track> tracks = TracksOf(level ? level->Scene : "");
    if (!tracks.empty()) list = RandomItem(tracks);
  }
  // Phases count from 1, so phase 2 plays list[1]. A phase beyond the track's end changes nothing:
  // with two clips, phase 3 goes on with the second.
  if (num >= 1 && num <= Count(list)) AudioManager::Instance()->PlayBGM(list[num - 1]);
}

void BGMManager::PlayBGMInLevel(const std::string& name) {
  const AudioClip* clip = nullptr;
  if (name == "Quarvenne") clip = QuarvenneBGM;
  if (name == "天外之星") clip = 天外之星BGM;
  if (name == "Membrosi") clip = MembrosiBGM;
  if (name == "Hamzukel之顶") clip = Hamzukel之顶BGM;
  AudioManager::Instance()->PlayBGM(clip);
}

}  // namespace tupsanor
