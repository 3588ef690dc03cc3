// Animator: plays one of an object's named states, each a clip with the events that drive its
// logic.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/strings.h"

namespace tupsanor {

struct AnimatorState;
struct Cue;
struct StateSet;

class Animator final : public Behaviour {
 public:
  static void Describe(Type<Animator>& type);
  Animator();
  ~Animator() override;

  // 0 halts clip, fade and events. It survives state changes and pooling.
  float speed = 1;

  // Asking for a missing state is ignored; so is asking for the one that is playing, unless it is
  // marked `restarts`. The new state is the current one at once.
  void CrossFade(std::string_view state, float seconds);
  void Play(std::string_view state) { CrossFade(state, 0); }
  // Always (re)starts, part-way through; events before that point do not fire.
  void PlayFrom(std::string_view state, float normalizedTime, float fadeSeconds = 0);

  bool Has(std::string_view state) const;
  Names StateNames() const;
  const std::string& CurrentState() const;
  bool IsPlaying(std::string_view state) const { return CurrentState() == state; }
  // Passes through the current state; it runs on past 1.
  float NormalizedTime() const;
  // Seconds of the current state at speed 1.
  float Length() const;

  // Raised with the object's name and the state for each request that named a missing state.
  static Event<const std::string&, std::string_view>& MissingState();
  // For the engine's frame.
  static void AdvanceAll();

  void OnLoaded(const Data& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Node;
  struct Rest;
  struct Values;

  const AnimatorState* Lookup(std::string_view state) const;
  void Bind();
  void ShareWithOthersAbove(const Object& object);
  void Enter(const AnimatorState& state, float time, float fadeSeconds);
  void Advance(float seconds);
  // False when an event has left the state or switched the animator off.
  bool FireCuesUpTo(float time);
  void Switch(const Cue& cue);
  void RestoreSwitches(const AnimatorState& left, const AnimatorState* entered);
  void ApplyCurves();
  void ApplyEveryNode(float clipTime);
  void ApplyMovedTracks(float clipTime);
  // Steady frames leave `values_` alone: these work it out again from the tracks, all of it or
  // what the tints read.
  void Unsettle();
  void RecallValues();
  void RecallTints();
  void RecallSpan(std::size_t index);  // of the state's spans
  void Tint();

  // What a frame reads comes first, next to `speed`: in a crowd every line of it is a miss.
  const AnimatorState* state_ = nullptr;
  float time_ = 0;  // within the current pass
  int passes_ = 0;
  std::size_t nextCue_ = 0;
  float fade_ = 0;
  float fadeLength_ = 0;
  unsigned entries_ = 0;
  int place_ = -1;
  bool steady_ = false;  // each node shows its rest pose and the state's tracks, unfaded
  bool shared_ = false;  // another animator may key some of the same objects
  std::vector<Node> nodes_;
  std::vector<float> keyed_;  // each track's value as last applied

  std::shared_ptr<const StateSet> states_;
  std::string default_;
  std::vector<Rest> rests_;     // by node, like `values_`
  std::vector<int> tinters_;    // the nodes that tint pictures
  std::vector<Values> values_;  // as last applied, unless steady
};

}  // namespace tupsanor
