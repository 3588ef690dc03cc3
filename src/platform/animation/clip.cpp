/*
 * Turns parsed `Data` into clips, and clips into the states an Animator plays. A clip is first
 * flattened with the clips it extends, then each track becomes either curves, one per channel, or
 * switches. StateReader then builds the states of one StateSet: it numbers the objects they key,
 * points tracks at the clips' curves and converts clip seconds into state seconds. Links between
 * states come last, once all of them exist. At run time Curve::At samples the result.
 */
#include "platform/animation/clip.h"

#include "platform/assets/catalog.h"
#include "platform/render/sprite.h"

namespace tupsanor {
namespace {

// A keyed property covers one or more neighbouring channels.
struct Property {
  std::string_view name;
  Channel first;
  int width;
};

// Each width counts channels upwards from `first`, so the table leans on the order of Channel:
// "scale" covers kScaleX and kScaleY, "color" kRed to kAlpha.
constexpr Property kProperties[] = {
    {"pos", kX, 2},
    {"x", kX, 1},
    {"y", kY, 1},
    {"rot", kRot, 1},
    {"scale", kScaleX, 2},
    {"sprite_pos", kSpriteX, 2},
    {"sprite_rot", kSpriteRot, 1},
    {"sprite_scale", kSpriteScaleX, 2},
    {"color", kRed, 4},
    {"alpha", kAlpha, 1},
};
const Names kSwitches = {"sprite", "active", "collider"};  // in the order of Cue::Kind

void AllowOnly(const Data& map, const Names& keys) {
  for (const Data& item : map.AsMap()) {
    if (!Contains(keys, item.key)) item.FailUnknown("key", item.key, keys);
  }
}

const std::vector<Data>& PartsOf(const Data& entry, std::string_view form) {
  if (entry.AsList().size() != 2 && entry.items.size() != 3) {
    entry.Fail(fmt::format("expected {}", form));
  }
  return entry.items;
}

// A clip may extend others, as a template does: what they key comes first, in their order, and
// what it keys itself wins, track by track and mark by mark. `chain` names the clips on the way.
Data WithBases(const Data& clip, Names& chain) {
  // Bases merge in the order listed, so a later one wins over an earlier one, and the clip itself
  // over both.
  const Data* bases = clip.Find("extends");
  if (!bases) return clip;
  Data flat;
  for (const Data& base : bases->IsScalar() ? std::vector{*bases} : bases->AsList()) {
    const Data& definition = Catalog::Clips().Base(base, chain, "clip");
    chain.push_back(base.AsText());
    flat.Merge(WithBases(definition, chain));
    // The chain holds only the path down to the current base, so a clip that two bases both extend
    // is not listed when the second is read.
    chain.pop_back();
  }
  Data own = clip;
  // ReadFlat does not accept this key, so it must not survive the merge.
  std::erase_if(own.items, [](const Data& item) { return item.key == "extends"; });
  flat.Merge(own);
  return flat;
}

// A loop of next to no length would never let its frame end.
float ReadLength(const Data& length) {
  // This also keeps the divisions by a state's length away from zero.
  if (length.AsFloat() < 0.001f) length.Fail("the length must be at least 0.001 s");
  return length.AsFloat();
}

// Components beyond `width` stay 0 and go unread; widths other than 1 and 2 are taken as a colour.
std::array<float, 4> ReadComponents(const Data& value, int width) {
  if (width == 1) return {value.AsFloat()};
  if (width == 2) return {ReadValue<Vec2>(value).x, ReadValue<Vec2>(value).y};
  const auto color = ReadValue<Color>(value);
  return {color.r, color.g, color.b, color.a};
}

void ReadCurves(Clip& clip, const std::string& path, const Property& property, const Data& keys) {
  for (int i = 0; i < property.width; ++i) {
    Curve curve{path, static_cast<Channel>(property.first + i)};
    for (const Data& key : keys.AsList()) {
      const auto& parts = PartsOf(key, "[time, value] or [time, value, ease]");
      const float time = parts[0].AsFloat();
      // Equal times are allowed and make a jump: with keys at 1 s of 5 and then 9, the curve heads
      // for 5 and goes on from 9.
      if (!curve.keys.empty() && time < curve.keys.back().time) key.Fail("put the keys in order");
      curve.keys.push_back({time, ReadComponents(parts[1], property.width)[i],
                            parts.size() == 3 ? ReadValue<Ease>(parts[2]) : Ease::Smooth});
    }
    // Curve::At reads the first key unasked, so a curve without keys must not get in.
    if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
  }
}

void ReadSwitches(Clip& clip, const std::string& path, Cue::Kind kind, const Data& keys) {
  for (const Data& key : keys.AsList()) {
    const auto& parts = PartsOf(key, "[time, value]");
    // `name` carries the path only until StateReader finds the node for it. The times need no
    // order here, as the state sorts its cues.
    Cue cue{.time = parts[0].AsFloat(), .kind = kind, .name = path};
    if (kind == Cue::Kind::Sprite) {
      cue.sprite = ReadValue<const Sprite*>(parts[1]);
    } else {
      cue.on = parts[1].AsBool();
    }
    clip.switches.push_back(std::move(cue));
  }
}

void ReadTrack(Clip& clip, const Data& track) {
  // The last dot divides: "arm.rot" keys `rot` of "arm", while ".alpha" leaves an empty path,
  // which Animator::Bind takes as its own object.
  const auto dot = track.key.rfind('.');
  if (dot == std::string::npos) track.Fail("expected path.property, or .property for the root");
  const std::string path = track.key.substr(0, dot);
  const std::string name = track.key.substr(dot + 1);
  if (const int kind = IndexOf(kSwitches, name); kind >= 0) {
    return ReadSwitches(clip, path, static_cast<Cue::Kind>(kind), track);
  }
  Names known = kSwitches;
  for (const Property& property : kProperties) {
    if (property.name == name) return ReadCurves(clip, path, property, track);
    known.emplace_back(property.name);
  }
  track.FailUnknown("property", name, known);
}

// One reader serves all states of a set, so that they share its nodes and inline clips.
class StateReader {
 public:
  explicit StateReader(StateSet& set) : set_(set) {}

  AnimatorState Read(const Data& data) {
    AllowOnly(data, {"clip", "length", "loop", "restarts", "next", "events"});
    const Clip& clip = ClipOf(data);
    AnimatorState state{.name = data.key, .length = clip.length};
    if (const Data* length = data.Find("length")) state.length = ReadLength(*length);
    if (const Data* loop = data.Find("loop")) state.loop = loop->AsBool();
    if (const Data* restarts = data.Find("restarts")) state.restarts = restarts->AsBool();
    // Needs the final length, and must precede the cues. A clip of 2 s in a state of 1 s has pace
    // 2, so a switch at 1.5 s falls at 0.75 s.
    state.pace = clip.length / state.length;

    for (const Curve& curve : clip.curves) {
      state.tracks.push_back({NodeIndex(curve.path), &curve});
      // NodeIndex may have just added this node, so it has to run first. Once any state tints a
      // node, it stays marked for the whole set.
      set_.nodes[state.tracks.back().node].tinted |= curve.channel >= kRed;
    }
    GatherSpans(state);
    // A copy, since other states may use the same clip at another pace.
    for (Cue cue : clip.switches) {
      // A looping state fires nothing beyond its length, so a late or rounded-up time is pulled
      // back to the end.
      cue.time = std::min(cue.time / state.pace, state.length);
      cue.node = NodeIndex(cue.name);
      state.cues.push_back(std::move(cue));
    }
    if (const Data* events = data.Find("events")) {
      for (const Data& event : events->AsList())
        state.cues.push_back(ReadEvent(event, clip, state));
    }
    // Animator stops at the first cue that is not yet due, so they must be in order. Being stable,
    // the sort leaves switches ahead of events of the same moment: a called method finds them
    // thrown.
    std::ranges::stable_sort(state.cues, {}, &Cue::time);
    return state;
  }

 private:
  const Clip& ClipOf(const Data& state) {
    const Data* clip = state.Find("clip");
    if (!clip || clip->IsMap()) {
      // Without a clip the state gets an empty one, 1 s long. Tracks point into inline clips, so
      // each sits behind its own pointer and stays put as the list grows.
      return *set_.inlineClips.emplace_back(Clip::Read(clip ? *clip : Data{}));
    }
    if (!Catalog::Clips().Has(clip->AsText())) {
      clip->FailUnknown("clip", clip->text, Catalog::Clips().AllNames());
    }
    const Clip* shared = LoadResource<Clip>(clip->text);
    if (!shared) clip->Fail("the clip '" + clip->text + "' is faulty; mend it first");
    return *shared;
  }

  static Cue ReadEvent(const Data& event, const Clip& clip, const AnimatorState& state) {
    const auto& parts = PartsOf(event, "[when, Method] or [when, Method, argument]");
    Cue cue{.name = parts[1].AsText(), .method = parts[1]};
    if (parts.size() == 3) cue.argument = parts[2];
    const std::string& when = parts[0].AsText();
    // A plain number is in the state's seconds, a mark in the clip's. At pace 0.5 an event at 0.4
    // stays there, but a mark at 0.4 falls at 0.8. A clip's own mark called "end" goes before the
    // built-in one.
    if (const auto seconds = ParseFloat(when)) {
      if (*seconds > state.length) {
        event.Fail(fmt::format("the state ends at {} s; move the event", state.length));
      }
      cue.time = *seconds;
    } else if (const auto mark = clip.marks.find(when); mark != clip.marks.end()) {
      cue.time = std::min(mark->second / state.pace, state.length);
    } else if (when == "end") {
      cue.time = state.length;
    } else {
      Names known = {"end"};
      for (const auto& entry : clip.marks) known.push_back(entry.first);
      event.FailUnknown("mark", when, known);
    }
    return cue;
  }

  static void GatherSpans(AnimatorState& state) {
    // Stable, so that of two tracks on one channel the later still wins. Nodes 2, 0, 2 become 0,
    // 2, 2, with the spans [0, 1) and [1, 3). The tracks must not be reordered afterwards.
    std::ranges::stable_sort(state.tracks, {}, &AnimatorState::Track::node);
    for (int i = 0; i < Count(state.tracks); ++i) {
      const int node = state.tracks[i].node;
      if (state.spans.empty() || state.spans.back().node != node) {
        state.spans.push_back({node, i, i});
      }
      state.spans.back().end = i + 1;
    }
  }

  // The same path yields the same index in every state; Animator uses it for its own arrays by
  // node.
  int NodeIndex(const std::string& path) {
    const auto found = std::ranges::find(set_.nodes, path, &StateSet::Node::path);
    if (found != set_.nodes.end()) return static_cast<int>(found - set_.nodes.begin());
    set_.nodes.push_back({path});
    return Count(set_.nodes) - 1;
  }

  StateSet& set_;
};

}  // namespace

// Holds the first value before the first key and the last value after the last.
float Curve::At(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& to = keys[i];
    if (time >= to.time) continue;
    const Key& from = keys[i - 1];
    // Never divides by zero: keys at or before `time` were passed over, so `to` lies after `from`.
    // The ease is that of the key being approached. From 10 at 0 s to 20 at 2 s, linear, 0.5 s
    // gives 12.5.
    const float t = (time - from.time) / (to.time - from.time);
    return LerpUnclamped(from.value, to.value, Eased(to.ease, t));
  }
  return keys.back().value;
}

std::unique_ptr<Clip> Clip::Load(const std::string& name) {
  if (!Catalog::Clips().Has(name)) return nullptr;
  // The chain starts with the clip's own name; one defined in place has none to give.
  Names chain{name};
  return ReadFlat(WithBases(Catalog::Clips().Get(name), chain));
}

std::unique_ptr<Clip> Clip::Read(const Data& data) {
  Names chain;
  return ReadFlat(WithBases(data, chain));
}

std::unique_ptr<Clip> Clip::ReadFlat(const Data& data) {
  AllowOnly(data, {"length", "marks", "tracks"});
  auto clip = std::make_unique<Clip>();
  if (const Data* length = data.Find("length")) clip->length = ReadLength(*length);
  if (const Data* marks = data.Find("marks"))
    clip->marks = ReadValue<decltype(clip->marks)>(*marks);
  if (const Data* tracks = data.Find("tracks")) {
    for (const Data& track : tracks->AsMap()) ReadTrack(*clip, track);
  }
  return clip;
}

// The pointer leads into `states` and holds only while that vector does not grow.
const AnimatorState* StateSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

Names StateSet::StateNames() const {
  Names names;
  for (const AnimatorState& state : states) names.push_back(state.name);
  return names;
}

void Coding<std::shared_ptr<const StateSet>>::Load(std::shared_ptr<const StateSet>& set,
                                                   const Data& data, Object*) {
  auto made = std::make_shared<StateSet>();
  StateReader reader(*made);
  for (const Data& state : data.AsMap()) made->states.push_back(reader.Read(state));
  // A second pass, as `next` may name a later state and adding states could move those already
  // pointed to. Item i of the data made state i.
  for (std::size_t i = 0; i < made->states.size(); ++i) {
    const Data* next = data.items[i].Find("next");
    if (!next) continue;
    made->states[i].next = made->Find(next->AsText());
    if (!made->states[i].next) next->FailUnknown("state", next->text, made->StateNames());
  }
  // Assigned last, so that `set` never receives states that are only partly linked.
  set = std::move(made);
}

std::string Coding<std::shared_ptr<const StateSet>>::Show(
    const std::shared_ptr<const StateSet>& set) {
  return ShowValue(set ? set->StateNames() : Names{});
}

}  // namespace tupsanor
