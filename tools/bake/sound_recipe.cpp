// Turns sound recipes into the tones that the synthesiser plays.
#include <cmath>
#include <map>
#include <random>

#include "sound.h"
#include "sound_source.h"
#include "sound_synth.h"

namespace bake {
namespace {

const std::map<std::string, Timbre> kTimbres = {
    {"sine", Timbre::kSine},      {"triangle", Timbre::kTriangle}, {"saw", Timbre::kSaw},
    {"bell", Timbre::kBell},      {"metal", Timbre::kMetal},       {"wood", Timbre::kWood},
    {"voice", Timbre::kVoice},    {"noise", Timbre::kNoise},       {"rumble", Timbre::kRumble},
    {"crackle", Timbre::kCrackle}};

float Positive(const SoundNode& node) {
  if (!(node.Number() > 0)) node.Fail("expected a number above 0");
  return node.Number();
}

Glide ReadGlide(const SoundNode& node) {
  Glide glide;
  for (const SoundNode& point : node.Items()) {
    const std::optional<int> note = NoteNumber(point.Text());
    // A point is a note name or a frequency in hertz. Note 69 is 440 Hz and 12 notes double it, so
    // 81 gives 440 * 2 = 880.
    glide.push_back(note ? 440 * std::exp2((*note - 69) / 12.0f) : Positive(point));
  }
  return glide;
}

Wobble ReadWobble(const SoundNode& node) {
  const std::vector<SoundNode> items = node.Items();
  if (items.size() != 2) node.Fail("expected [times a second, depth]");
  return {items[0].Number(), items[1].Number()};
}

Tone ReadTone(const SoundNode& layer, const std::string& timbre) {
  if (!kTimbres.contains(timbre)) layer.Fail("unknown timbre '" + timbre + "'");
  Tone tone;
  tone.timbre = kTimbres.at(timbre);
  tone.pitch = ReadGlide(layer[timbre]);
  tone.length = Positive(layer["len"]);
  tone.attack = layer.Number("attack", 0.003f);
  tone.hold = layer.Number("hold", 0);
  if (tone.attack + tone.hold >= tone.length) layer.Fail("attack and hold leave no time to fade");
  tone.throat = layer.Number("throat", 1);
  if (layer.Has("q")) tone.resonance = Positive(layer["q"]);
  if (layer.Has("low")) tone.lowPass = ReadGlide(layer["low"]);
  if (layer.Has("vibrato")) tone.vibrato = ReadWobble(layer["vibrato"]);
  if (layer.Has("tremolo")) tone.tremolo = ReadWobble(layer["tremolo"]);
  if (tone.timbre == Timbre::kVoice) {
    tone.vowels = layer["say"].Text();
    if (tone.vowels.empty() || tone.vowels.find_first_not_of(kVowels) != std::string::npos) {
      layer.Fail("a voice can only say " + std::string(kVowels));
    }
  }
  return tone;
}

// The filter moves with the pitch, so it keeps its place relative to the tone; 12 semitones double
// both.
void Transpose(Tone& tone, float semitones) {
  for (float& hz : tone.pitch) hz *= std::exp2(semitones / 12);
  for (float& hz : tone.lowPass) hz *= std::exp2(semitones / 12);
}

void Stretch(Tone& tone, float factor) {
  // The start is scaled too, so the tones of a shared part keep their spacing in proportion. The
  // rates of vibrato and tremolo stay as they are.
  for (float* time : {&tone.start, &tone.length, &tone.attack, &tone.hold}) *time *= factor;
}

// Flattens the layers of one recipe, with their repeats and the shared parts that they use.
class Recipe {
 public:
  explicit Recipe(SoundNode parts) : parts_(std::move(parts)) {}

  // A layer is either one tone or the use of a shared part, whose own layers are flattened first
  // by recursion. A part that uses itself would never end, so nesting deeper than 8 is a fault.
  std::vector<Tone> Tones(const SoundNode& layers, int depth = 0) {
    if (depth > 8) layers.Fail("a part uses itself");
    std::vector<Tone> tones;
    for (const SoundNode& layer : layers.Items()) {
      const auto [kind, value] = layer.Subject(
          {"len", "attack", "hold", "q", "low", "vibrato", "tremolo", "say", "throat", "at", "gain",
           "pitch", "stretch", "notes", "times", "step", "fade", "scatter"});
      if (kind != "use") {
        Repeat({ReadTone(layer, kind)}, layer, tones);
        continue;
      }
      layer.Allow(
          {"use", "at", "gain", "pitch", "stretch", "notes", "times", "step", "fade", "scatter"});
      if (!parts_.Has(value.Text())) value.Fail("unknown part '" + value.Text() + "'");
      Repeat(Tones(parts_[value.Text()], depth + 1), layer, tones);
    }
    return tones;
  }

 private:
  // Adds one copy of the tones for each entry of notes, which are offsets in semitones, or without
  // notes as many unshifted copies as times says. A fractional times loses its fraction, so 2.5
  // gives 2 copies.
  void Repeat(const std::vector<Tone>& once, const SoundNode& layer, std::vector<Tone>& tones) {
    std::vector<float> notes;
    if (layer.Has("notes")) {
      for (const SoundNode& note : layer["notes"].Items()) notes.push_back(note.Number());
    } else {
      notes.resize(layer.Has("times") ? Positive(layer["times"]) : 1);
    }
    const float scatter = layer.Number("scatter", 0);
    for (size_t i = 0; i < notes.size(); ++i) {
      // The first copy is never late, and a later one moves by at most 0.4 of a step either way.
      const float late = scatter > 0 && i > 0 ? 0.4f * Jitter() : 0;
      const float semitones = layer.Number("pitch", 0) + notes[i] + scatter * Jitter();
      for (Tone tone : once) {
        Transpose(tone, semitones);
        if (layer.Has("stretch")) Stretch(tone, Positive(layer["stretch"]));
        // Adds to the start that a tone already has inside its part. Without scatter, at 0.5 and
        // step 0.2 make the third copy begin 0.5 + 2 * 0.2 = 0.9 later.
        tone.start += layer.Number("at", 0) + (i + late) * layer.Number("step", 0);
        if (tone.start < 0) layer.Fail("the layer starts before the sound");
        // Gains multiply, so decibels add up through nested parts. With gain -3 and fade 2 the
        // third copy gets -3 - 2 * 2 = -7.
        tone.gain *= DecibelsToGain(layer.Number("gain", 0) - i * layer.Number("fade", 0));
        tones.push_back(std::move(tone));
      }
    }
  }

  float Jitter() { return 2.0f * random_() / float(std::mt19937::max()) - 1; }

  SoundNode parts_;
  // Seeded by default and made anew with each Recipe, so a sound gets the same jitter at every
  // bake. Each call takes the next number, so changing the order of calls changes the sound.
  std::mt19937 random_;
};

// The tones are worked out while planning, so mistakes in the layers surface before the job runs,
// and the job itself needs no YAML. The hash of the parts file goes into the fingerprint, so a
// change to any part remakes even sounds that do not use it.
Job SoundJob(const std::string& name, const SoundNode& sound, const SoundNode& parts,
             uint64_t partsHash) {
  sound.Allow({"level", "room", "layers"});
  return {sound.place(), OggBeside(sound.file, name), Hash(YAML::Dump(sound.yaml), partsHash),
          [tones = Recipe(parts).Tones(sound["layers"]), room = sound.Number("room", 0),
           level = sound["level"].Number()](const fs::path& file) {
            Wave wave = Synthesise(tones, room);
            SetLoudness(wave, level, 0.1);
            TrimTail(wave);
            WriteOgg(wave, file);
          }};
}

}  // namespace

void PlanSounds(Plan& plan) {
  // Filled before the sounds are read, because each job needs both. Without a parts file the hash
  // stays 0.
  SoundNode parts;
  uint64_t partsHash = 0;
  for (const std::string& file : plan.Take("音频/", "音频/parts.yaml")) {
    plan.Try({file}, [&] {
      parts = {file, YAML::Load(plan.Read(file))};
      partsHash = Hash(plan.Read(file));
    });
  }
  for (const std::string& file : plan.Take("音频/", ".sounds.yaml")) {
    plan.Try({file}, [&] {
      for (const auto& entry : SoundNode{file, YAML::Load(plan.Read(file))}.Entries()) {
        plan.Try(entry.second.place(),
                 [&] { plan.Add(SoundJob(entry.first, entry.second, parts, partsHash)); });
      }
    });
  }
}

}  // namespace bake
