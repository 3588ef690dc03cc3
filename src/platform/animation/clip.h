// Clip: keyed curves and switches over time. StateSet: an animator's states, made from clips.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/assets/codec.h"

namespace tupsanor {

class Sprite;

// The numbers of one object that curves can key.
enum Channel {
  kX,
  kY,
  kRot,
  kScaleX,
  kScaleY,
  kSpriteX,
  kSpriteY,
  kSpriteRot,
  kSpriteScaleX,
  kSpriteScaleY,
  kRed,
  kGreen,
  kBlue,
  kAlpha,
  kChannelCount
};
using ChannelValues = std::array<float, kChannelCount>;
inline constexpr ChannelValues kAtRest = {0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};

struct Curve {
  struct Key {
    float time;
    float value;
    Ease ease;
  };
  std::string path;
  Channel channel;
  std::vector<Key> keys;

  float At(float time) const;
};

// Something that happens at one moment: a switch is thrown, or a method is called.
struct Cue {
  enum class Kind { Sprite, Active, Collider, Call };
  float time = 0;
  Kind kind = Kind::Call;
  std::string name;  // the object's path, or the method
  int node = -1;     // that object's index in the StateSet
  const Sprite* sprite = nullptr;
  bool on = false;
  Data method;
  Data argument;
};

class Clip final : public Resource {
 public:
  static std::unique_ptr<Clip> Load(const std::string& name);
  // A clip defined in place, which may extend named ones.
  static std::unique_ptr<Clip> Read(const Data& data);

  float length = 1;
  std::map<std::string, float> marks;
  std::vector<Curve> curves;
  std::vector<Cue> switches;

 private:
  static std::unique_ptr<Clip> ReadFlat(const Data& data);
};

struct AnimatorState {
  struct Track {
    int node;
    const Curve* curve;
  };
  // The tracks of one node, which stand together.
  struct Span {
    int node;
    int begin, end;
  };
  std::string name;
  float length = 1;
  float pace = 1;  // seconds of the clip in one second of the state
  bool loop = false;
  bool restarts = false;
  const AnimatorState* next = nullptr;
  std::vector<Track> tracks;  // by node; of two on one channel, the later wins
  std::vector<Span> spans;    // by node
  std::vector<Cue> cues;      // by time, in the state's seconds
};

// Shared by all instances of a template.
struct StateSet {
  struct Node {
    std::string path;
    bool tinted = false;
  };
  std::vector<AnimatorState> states;
  std::vector<Node> nodes;  // the objects that any state keys
  std::vector<std::unique_ptr<Clip>> inlineClips;

  const AnimatorState* Find(std::string_view name) const;
  Names StateNames() const;
};

template <>
struct Coding<std::shared_ptr<const StateSet>> {
  static void Load(std::shared_ptr<const StateSet>& set, const Data& data, Object*);
  static std::string Show(const std::shared_ptr<const StateSet>& set);
};

}  // namespace tupsanor
