// GameConf: the registry of every template, sound and track that code asks for by name.
//
// A field finds its asset by its own name (see docs/content.md); GameConf.yaml lists the
// exceptions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/template.h"
#include "services/game_conf_names.h"

namespace tupsanor {

class AudioClip;

class GameConf final : public Resource {
 public:
  using Templates = std::vector<const Template*>;
  using Track = std::vector<const AudioClip*>;  // one clip for each phase

  static std::unique_ptr<GameConf> Load(const std::string& path);
  // The fields and list entries that have no asset.
  const Names& Unset() const { return unset_; }

  // By the Id of a table row.
  Templates Character, Akuma, CharCard, ArchonCard, AkumaCard;

#define TUPSANOR_FIELD(name) const Template* name = nullptr;
  TUPSANOR_TEMPLATES(TUPSANOR_FIELD)
#undef TUPSANOR_FIELD

#define TUPSANOR_FIELD(name) const AudioClip* name = nullptr;
  TUPSANOR_SOUNDS(TUPSANOR_FIELD)
#undef TUPSANOR_FIELD

#define TUPSANOR_FIELD(name) Track name;
  TUPSANOR_TRACKS(TUPSANOR_FIELD)
#undef TUPSANOR_FIELD

  const AudioClip* Skavoril = nullptr;  // the mini-game's track, which has no phases

 private:
  Names unset_;
};

// The GameManager's registry.
const GameConf& Conf();

}  // namespace tupsanor
