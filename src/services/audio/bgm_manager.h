// BGMManager: chooses the music of each scene, level and special screen.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "services/singleton.h"

namespace tupsanor {

class BGMManager final : public Singleton<BGMManager> {
 public:
  using Track = std::vector<const AudioClip*>;  // a clip for each phase

  static void Describe(Type<BGMManager>& type);

  const AudioClip* Start = nullptr;  // the hall's music
  const AudioClip* QuarvenneBGM = nullptr;
  const AudioClip* 天外之星BGM = nullptr;
  const AudioClip* MembrosiBGM = nullptr;
  const AudioClip* Hamzukel之顶BGM = nullptr;
  Track list;  // the current battle track

  // Phase 1 chooses a track for the running level; 2 to 4 go on with it, if it has that many.
  void PlayBGMInFighting(int num);
  // The music of a special screen; an unknown name gives silence.
  void PlayBGMInLevel(const std::string& name);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(const std::string& scene);
};

}  // namespace tupsanor
