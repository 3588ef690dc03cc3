/*
 * Writes a tune as ABC text with MIDI directives and works out how long it lasts. Arrange picks
 * the parts that play in the given phase and gives each a voice and a channel. A voice holds the
 * setup of its instrument and then the sections in the tune's order, each as rests, a written line
 * or a repeated figure. The chords of a section set its number of bars, and the voices stay
 * together only because each fills just as many.
 */
#include "sound_score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

#include <fmt/format.h>

namespace bake {
namespace {

// General MIDI keeps this channel, counted from 1, for percussion.
constexpr int kDrumChannel = 10;
constexpr int kLastChannel = 16;

// Semitones above the root. The second is always the "third" and the third the "fifth".
const std::map<std::string, std::vector<int>, std::less<>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}}};

struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;

  bool operator==(const Chord&) const = default;
};

using Words = std::vector<std::string>;

// The words of each bar of "a b | c d".
std::vector<Words> Bars(const SoundNode& node) {
  std::vector<Words> bars;
  std::istringstream text(node.Text());
  for (std::string bar; std::getline(text, bar, '|');) {
    std::istringstream stream(bar);
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    // Empty bars are dropped, so a bar line at either end adds nothing: | a b | c | has two bars.
    if (!words.empty()) bars.push_back(std::move(words));
  }
  if (bars.empty()) node.Fail("there are no bars here");
  return bars;
}

// Takes the name apart from the left. Am7/G gives root 9 and leaves m7/G; the kind is then m7, and
// the G after the slash becomes bass 7. Without a slash the bass is the root.
Chord ReadChord(const std::string& name, const SoundNode& blame) {
  std::string_view text = name;
  const std::optional<int> root = TakePitchClass(text);
  const size_t slash = text.find('/');
  const auto kind = kChordKinds.find(text.substr(0, slash));
  std::optional<int> bass = root;
  if (slash != text.npos) bass = TakePitchClass(text = text.substr(slash + 1));
  if (!root || !bass || kind == kChordKinds.end()) blame.Fail("unknown chord '" + name + "'");
  return {*root, *bass, kind->second};
}

// The remainder of a negative number is negative in C++, hence the second one. Floor 55 and class
// 0 give -7, then 5, and so note 60.
int AtOrAbove(int floor, int pitchClass) { return floor + ((pitchClass - floor) % 12 + 12) % 12; }

// Counting chord notes up from a fixed floor picks the inversions that move least.
int ChordNote(const Chord& chord, int floor, int index) {
  // With floor 55 a C major chord sorts to 55, 60, 64. Indices past the end go on an octave
  // higher, so index 3 is 55 + 12 = 67.
  std::vector<int> notes;
  notes.reserve(chord.intervals.size());
  for (const int interval : chord.intervals) {
    notes.push_back(AtOrAbove(floor, chord.root + interval));
  }
  std::ranges::sort(notes);
  return notes[index % notes.size()] + 12 * (index / notes.size());
}

// ABC writes middle C as a capital, lower octaves with commas, the next octave up in small letters
// and those above it with apostrophes: 60 becomes =C, 73 becomes ^c and 84 becomes =c'. The
// accidental is always written, so the key signature cannot change the note.
std::string AbcNote(int note) {
  static constexpr const char* kLow[] = {"=C", "^C", "=D", "^D", "=E", "=F",
                                         "^F", "=G", "^G", "=A", "^A", "=B"};
  const int octave = note / 12 - 5;
  std::string name = kLow[note % 12];
  if (octave <= 0) return name + std::string(-octave, ',');
  name[1] += 'a' - 'A';
  return name + std::string(octave - 1, '\'');
}

// One instrument playing one line or figure.
class Part {
 public:
  Part(const SoundNode& orchestra, const SoundNode& node, int eighths)
      : Part(orchestra, node, eighths, node.Subject({"in", "from", "to", "octave", "gain"})) {}

  bool IsDrums() const { return instrument_.Has("keys"); }

  std::string Setup(int channel) const {
    // Loudness goes by velocity, not by channel volume, because all drums share one channel.
    const float gain = instrument_.Number("gain", 0) + node_.Number("gain", 0);
    const auto velocity = [&](float accent) {
      // Velocity follows the square root of the amplitude, so -12 dB turns 100 into 50. It stays
      // above 0, which MIDI takes as the end of a note.
      return std::clamp<long>(std::lround(accent * std::pow(10.0f, gain / 40)), 1, 127);
    };
    return fmt::format(
        "%%MIDI channel {}\n%%MIDI program {}\n%%MIDI control 10 {}\n%%MIDI control 91 {}\n"
        "%%MIDI transpose {}\n%%MIDI beat {} {} {} 2\n",
        channel, instrument_.Number("program", 0), 64 + instrument_.Number("pan", 0),
        instrument_.Number("reverb", 60), 12 * node_.Number("octave", 0), velocity(100),
        velocity(94), velocity(86));
  }

  std::string Play(const std::string& name, const SoundNode& section) const {
    const std::vector<Words> chords = Bars(section["chords"]);
    std::string abc;
    // Looks for the section's name anywhere in the text, so AB covers both A and B. Elsewhere the
    // part rests bar by bar to stay level with the other voices.
    if (node_.Has("in") && node_["in"].Text().find(name) == std::string::npos) {
      for (size_t bar = 0; bar < chords.size(); ++bar) abc += fmt::format("z{}|", eighths_);
    } else if (section.Has(line_)) {
      if (Bars(section[line_]).size() != chords.size()) {
        section[line_].Fail(fmt::format("'{}' needs {} bars, as the chords", line_, chords.size()));
      }
      abc = section[line_].Text() + " |";
    } else {
      if (!figures_.Has(line_)) node_.Fail("'" + line_ + "' is no figure and no line of " + name);
      const std::vector<Words> figure = Bars(figures_[line_]);
      for (size_t bar = 0; bar < chords.size(); ++bar) {
        abc += FigureBar(figure[bar % figure.size()], chords[bar], section["chords"]) + "|";
      }
    }
    return abc + "\n";
  }

 private:
  Part(const SoundNode& orchestra, const SoundNode& node, int eighths,
       const std::pair<std::string, SoundNode>& subject)
      : node_(node),
        instrument_(Instrument(orchestra["instruments"], subject.first, node)),
        figures_(orchestra["figures"]),
        line_(subject.second.Text()),
        eighths_(eighths) {}

  static SoundNode Instrument(const SoundNode& all, const std::string& name,
                              const SoundNode& blame) {
    if (!all.Has(name)) blame.Fail("unknown instrument '" + name + "'");
    all[name].Allow({"program", "keys", "floor", "gain", "pan", "reverb"});
    return all[name];
  }

  // Steps and chords each share the bar evenly. A held note is struck anew when the chord changes.
  std::string FigureBar(const Words& steps, const Words& chords, const SoundNode& blame) const {
    const auto chordAt = [&](size_t step) {
      return ReadChord(chords[step * chords.size() / steps.size()], blame);
    };
    std::string abc;
    // A bar that opens with - has nothing to hold and rests, since no note carries over from the
    // bar before.
    std::string letters = ".";
    for (size_t step = 0; step < steps.size();) {
      if (steps[step] != "-") letters = steps[step];
      const Chord chord = chordAt(step);
      size_t end = step + 1;
      while (end < steps.size() && steps[end] == "-" && chordAt(end) == chord) ++end;
      // The length in eighths, as a reduced fraction. One of 16 steps in a bar of 8 gives 8/16 =
      // 1/2, and two of 4 steps in a bar of 6 give 12/4 = 3/1.
      const size_t share = (end - step) * eighths_;
      const size_t common = std::gcd(share, steps.size());
      const std::string length = fmt::format("{}/{}", share / common, steps.size() / common);
      if (letters == ".") {
        abc += "z" + length;
      } else {
        abc += "[";
        for (const char letter : letters) abc += AbcNote(Note(letter, chord)) + length;
        abc += "]";
      }
      step = end;
    }
    return abc;
  }

  int Note(char letter, const Chord& chord) const {
    if (IsDrums()) return static_cast<int>(instrument_["keys"][std::string(1, letter)].Number());
    const std::optional<int> floor = NoteNumber(instrument_["floor"].Text());
    if (!floor) instrument_.Fail("the floor is a note such as G3");
    // The bass can differ from the root. For C/E it is an E, and T and F are sought at or above
    // it, so the third is then the bass itself.
    const int bass = AtOrAbove(*floor, chord.bass);
    if (letter >= 'a' && letter <= 'h') return ChordNote(chord, *floor, letter - 'a');
    if (letter == 'R') return bass;
    if (letter == 'O') return bass + 12;
    if (letter == 'T') return AtOrAbove(bass, chord.root + chord.intervals[1]);
    if (letter == 'F') return AtOrAbove(bass, chord.root + chord.intervals[2]);
    figures_[line_].Fail(fmt::format("'{}' is no note of a chord", letter));
  }

  SoundNode node_;
  SoundNode instrument_;
  SoundNode figures_;
  std::string line_;
  int eighths_;
};

int EighthsInBar(const SoundNode& meter) {
  static const std::map<std::string, int> kMeters = {{"2/4", 4}, {"3/4", 6}, {"4/4", 8},
                                                     {"6/8", 6}, {"7/8", 7}, {"12/8", 12}};
  if (!kMeters.contains(meter.Text())) meter.Fail("unknown meter '" + meter.Text() + "'");
  return kMeters.at(meter.Text());
}

}  // namespace

Score Arrange(const SoundNode& orchestra, const SoundNode& tune, const SoundNode& arrangement,
              int phase, int tempo) {
  const int eighths = EighthsInBar(tune["meter"]);
  const auto sections = tune["sections"].Entries();
  Score score;
  for (const auto& [name, section] : sections) {
    // The tempo counts quarter notes a minute, so an eighth lasts 30 / tempo seconds. At 120, 8
    // bars of 8 eighths take 16 seconds. The closing rests are not counted.
    score.seconds += Bars(section["chords"]).size() * eighths * 30.0 / tempo;
  }
  score.abc = fmt::format("X:1\nM:{}\nL:1/8\nQ:1/4={}\nK:{}\n", tune["meter"].Text(), tempo,
                          tune["key"].Text());
  int voice = 0;
  int channel = 0;
  for (const SoundNode& node : arrangement["parts"].Items()) {
    // A part without to stays on in every later phase.
    if (phase < node.Number("from", 1) || phase > node.Number("to", phase)) continue;
    const Part part(orchestra, node, eighths);
    // Drums take no channel of their own. The others count up and step over 10, which leaves them
    // 15 of the 16.
    if (!part.IsDrums() && ++channel == kDrumChannel) ++channel;
    if (channel > kLastChannel) node.Fail("more than 15 instruments play at once");
    score.abc += fmt::format("V:{}\n", ++voice);
    score.abc += part.Setup(part.IsDrums() ? kDrumChannel : channel);
    for (const auto& [name, section] : sections) score.abc += part.Play(name, section);
    // The player stops at the last event, so one more follows three bars of rest.
    score.abc += fmt::format("z{0}|z{0}|z{0}|\n%%MIDI control 1 0\nz{0}|\n", eighths);
  }
  return score;
}

}  // namespace bake
