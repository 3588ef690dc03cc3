// Has the arranged scores played by abc2midi and FluidSynth.
#include <cstdlib>

#include <fmt/format.h>

#include "sound.h"
#include "sound_score.h"
#include "sound_wave.h"

namespace bake {
namespace {

// The soundfont has next to nothing above 16 kHz, and a lower rate bakes sooner.
constexpr int kRate = 32000;
// In dB, as SetLoudness takes it; an arrangement's own `level` replaces it.
constexpr float kMusicLevel = -23;
// In dB: at the default level the third phase is at -23 + 2 * 0.7 = -21.6.
constexpr float kLouderEachPhase = 0.7f;

// A folder in which the outside programs work, removed with all that they leave.
class Studio {
 public:
  Studio() : folder_((fs::temp_directory_path() / "bake-tune-XXXXXX").string()) {
    // mkdtemp replaces the X's in place, so `folder_` holds the real name from here on.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
  }
  // A copy would delete the folder while the other still works in it.
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio() {
    std::error_code ignored;
    // With an error code it does not throw for a failed removal, which in a destructor would end
    // the program.
    fs::remove_all(folder_, ignored);
  }

  // Each step reads what the one before left in the folder: score, MIDI, then sound. The wave is
  // read into memory, so it outlasts the folder.
  Wave Record(const std::string& abc) const {
    WriteFile(File("tune.abc"), abc);
    Run("abc2midi tune.abc -o tune.mid");
    Run(
        fmt::format("fluidsynth -niq -f /dev/null -C0 -g 0.5 -r {} -O float -F tune.wav "
                    "-o synth.lock-memory=0 -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 "
                    "-o synth.reverb.width=0.9 -o synth.reverb.level=0.7 {} tune.mid",
                    kRate, Quoted(BAKE_SOUNDFONT)));
    return ReadWave(File("tune.wav"));
  }

 private:
  fs::path File(const char* name) const { return fs::path(folder_) / name; }

  static std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the text, adds an escaped
    // quote and opens it again.
    for (const char c : text) quoted += c == '\'' ? "'\\''" : std::string(1, c);
    return quoted + "'";
  }

  // abc2midi reports a bar of the wrong length only as a warning, and then succeeds.
  void Run(const std::string& command) const {
    const int status =
        std::system(fmt::format("cd {} && {} >log 2>&1", Quoted(folder_), command).c_str());
    const std::string log = ReadFile(File("log"));
    // `npos` is the largest value, so the minimum is the earlier of the two words, or `npos` if
    // neither occurs.
    const size_t complaint = std::min(log.find("Error"), log.find("Warning"));
    if (status == 0 && complaint == std::string::npos) return;
    // A program that failed without either word is reported with the first line of its log.
    const size_t from = complaint == std::string::npos ? 0 : complaint;
    throw std::runtime_error(command.substr(0, command.find(' ')) + ": " +
                             log.substr(from, log.find('\n', from) - from));
  }

  std::string folder_;
};

// Adds one job for each tempo. A list of tempos gives numbered clips, `name1`, `name2` and so on;
// a single tempo gives plain `name`.
void PlanArrangement(Plan& plan, const SoundNode& orchestra, const SoundNode& tune,
                     const std::string& name, const SoundNode& arrangement) {
  arrangement.Allow({"tempo", "parts", "once", "level"});
  const bool once = arrangement.Has("once") && arrangement["once"].yaml.as<bool>();
  const bool phased = arrangement["tempo"].yaml.IsSequence();
  int phase = 0;
  for (const SoundNode& tempo : arrangement["tempo"].Items()) {
    if (tempo.Number() < 20) tempo.Fail("the tempo is too slow");
    // Uses `phase` before the call below raises it, so the first phase gets no increase although
    // Arrange counts it as 1.
    const float level = arrangement.Number("level", kMusicLevel) + kLouderEachPhase * phase;
    const Score score = Arrange(orchestra, tune, arrangement, ++phase, std::lround(tempo.Number()));
    plan.Add({arrangement.place(),
              OggBeside(tune.file, phased ? name + std::to_string(phase) : name),
              Hash(fmt::format("{} {}", level, once), Hash(score.abc)), [=](const fs::path& file) {
                Wave wave = Studio().Record(score.abc);
                // Folding comes before the measuring, because the added tail makes the beginning
                // louder.
                if (!once) FoldIntoLoop(wave, score.seconds);
                // A loop is measured over its whole length, a clip played once over its loudest
                // 0.4 seconds.
                SetLoudness(wave, level, once ? 0.4 : score.seconds);
                // Comes after the scaling, since TrimTail's threshold is an absolute one.
                if (once) TrimTail(wave);
                WriteOgg(wave, file);
              }});
  }
}

}  // namespace

void PlanTunes(Plan& plan) {
  SoundNode orchestra;
  // The orchestra has to be loaded before the tunes, as every arrangement is scored with it.
  for (const std::string& file : plan.Take("音频/", "音频/orchestra.yaml")) {
    plan.Try({file}, [&] { orchestra = {file, YAML::Load(plan.Read(file))}; });
  }
  for (const std::string& file : plan.Take("音频/", ".tune.yaml")) {
    plan.Try({file}, [&] {
      const SoundNode tune{file, YAML::Load(plan.Read(file))};
      tune.Allow({"key", "meter", "sections", "arrangements"});
      for (const auto& [name, arrangement] : tune["arrangements"].Entries()) {
        PlanArrangement(plan, orchestra, tune, name, arrangement);
      }
    });
  }
}

}  // namespace bake
