/*
 * Fills the asset registry by name. Load asks an AssetFinder for the templates of each table row,
 * then for the fields named in the three lists, and the finder notes each path asked for and each
 * required asset it lacks. Once all have been asked for, leftover exceptions are refused and the
 * missing names go into the registry, so a missing asset does not by itself stop the load.
 */
#include "services/game_conf.h"

#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr char kSoundFolder[] = "音频/音效/";
constexpr char kMusicFolder[] = "音频/音乐/";
constexpr int kPhases = 4;

template <class V>
struct NamedField {
  const char* name;
  V GameConf::*member;
};
// The field's name serves both as text and as member pointer, so renaming a field also changes the
// path at which its asset is sought.
#define TUPSANOR_FIELD(name) {#name, &GameConf::name},
constexpr NamedField<const Template*> kTemplates[] = {TUPSANOR_TEMPLATES(TUPSANOR_FIELD)};
constexpr NamedField<const AudioClip*> kSounds[] = {TUPSANOR_SOUNDS(TUPSANOR_FIELD)};
constexpr NamedField<GameConf::Track> kTracks[] = {TUPSANOR_TRACKS(TUPSANOR_FIELD)};
#undef TUPSANOR_FIELD

// Finds each asset at its usual path, unless the file of exceptions gives that path another.
class AssetFinder {
 public:
  explicit AssetFinder(Data exceptions) : exceptions_(std::move(exceptions)) {}

  template <class T>
  const T* Optional(const std::string& usualPath) {
    // Noted before the lookup, whether or not anything is found, because RefuseUnusedExceptions
    // compares the exceptions with these paths.
    asked_.push_back(usualPath);
    const Data* other = exceptions_.Find(usualPath);
    return other ? ReadValue<const T*>(*other) : LoadResource<T>(usualPath);
  }

  template <class T>
  const T* Required(const std::string& usualPath) {
    const T* asset = Optional<T>(usualPath);
    if (!asset) missing.push_back(usualPath);
    return asset;
  }

  // A track may have fewer phases than the rest, but not none.
  GameConf::Track Phases(const std::string& path) {
    GameConf::Track track;
    for (int phase = 1; phase <= kPhases; ++phase) {
      const std::string at = path + std::to_string(phase);
      const AudioClip* clip = phase == 1 ? Required<AudioClip>(at) : Optional<AudioClip>(at);
      // The first gap ends the track: with clips 1, 2 and 4 present it holds 1 and 2, and 4 is
      // never asked for. An exception for 4 would then count as unused.
      if (!clip) break;
      track.push_back(clip);
    }
    return track;
  }

  template <class Table, class Row>
  GameConf::Templates ForRows(std::vector<Row> Table::*rows, const char* suffix = "") {
    GameConf::Templates list;
    const Table* table = LoadResource<Table>(ClassName(typeid(Table)));
    // Without its table the list is empty, and nothing is added to the missing names.
    if (!table) return list;
    // A missing template goes in as null, so entry i still belongs to row i.
    for (const Row& row : table->*rows) list.push_back(Required<Template>(row.Name + suffix));
    return list;
  }

  void RefuseUnusedExceptions() const {
    for (const Data& entry : exceptions_.AsMap()) {
      if (!Contains(asked_, entry.key)) entry.FailUnknown("asset", entry.key, asked_);
    }
  }

  Names missing;

 private:
  Data exceptions_;
  Names asked_;
};

}  // namespace

std::unique_ptr<GameConf> GameConf::Load(const std::string& path) {
  // When no exceptions can be read, an empty set stands in and each asset is sought at its usual
  // path.
  AssetFinder find(Content::ReadData(path).value_or(Data()));
  auto made = std::make_unique<GameConf>();
  GameConf& conf = *made;

  conf.Character = find.ForRows(&CharInfo::CharInfoList);
  conf.Akuma = find.ForRows(&AkumaInfo::AkumaInfoList);
  conf.CharCard = find.ForRows(&CharInfo::CharInfoList, "卡片");
  conf.ArchonCard = find.ForRows(&ArchonInfo::ArchonInfoList, "卡片");
  conf.AkumaCard = find.ForRows(&AkumaInfo::AkumaInfoList, "卡片");
  for (const auto& [name, member] : kTemplates) conf.*member = find.Required<Template>(name);
  for (const auto& [name, member] : kSounds) {
    conf.*member = find.Required<AudioClip>(kSoundFolder + std::string(name));
  }
  for (const auto& [name, member] : kTracks) {
    conf.*member = find.Phases(kMusicFolder + std::string(name));
  }
  // A single clip with no phase number after its name, so it does not go through Phases.
  conf.Skavoril = find.Required<AudioClip>(kMusicFolder + std::string("Skavoril"));

  // This has to follow the last lookup, or an exception for an asset not yet asked for would be
  // refused.
  find.RefuseUnusedExceptions();
  conf.unset_ = std::move(find.missing);
  return made;
}

// Throws when there is no registry, so callers get a reference and need no null check.
const GameConf& Conf() {
  const GameConf* conf = GameManager::Instance()->GameConf;
  if (!conf) throw ContentError("the asset registry GameConf could not be loaded");
  return *conf;
}

}  // namespace tupsanor
