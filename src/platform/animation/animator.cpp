#include "platform/animation/animator.h"

#include "platform/animation/clip.h"
#include "platform/assets/type.h"
#include "platform/core/roster.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/visual.h"

namespace tupsanor {
namespace {

// Sums of 1/60 fall just short of round times.
constexpr float kSlack = 1e-4f;
constexpr float kFollowOnFade = 0.1f;

Roster<Animator> animators;

}  // namespace

// One keyed object of this instance. Most frames need no more of it.
struct Animator::Node {
  Ref<Object> object;
};

// The rest of the node: its picture, what it was before any state switched it, and the pictures
// that its colour tints: its own or, for a mere holder, all those below it.
struct Animator::Rest {
  Ref<Visual> visual;
  Ref<Collider> collider;
  std::vector<Ref<Visual>> tinted;
  const Sprite* sprite = nullptr;
  bool active = true;
  bool colliderEnabled = true;
};

struct Animator::Values {
  ChannelValues now = kAtRest;
  ChannelValues fadeFrom = kAtRest;
};

namespace {

// Where a channel goes: the object's pose, its picture's pose, or the tint.
enum Part : unsigned { kObjectPose = 1, kPicturePose = 2, kTint = 4, kEveryPart = 7 };

unsigned PartOf(Channel channel) {
  if (channel < kSpriteX) return kObjectPose;
  return channel < kRed ? kPicturePose : kTint;
}

void Show(Object& object, const Ref<Visual>& visual, const ChannelValues& v, unsigned parts) {
  if (parts & kObjectPose) {
    object.SetAnimation({{v[kX], v[kY]}, v[kRot], {v[kScaleX], v[kScaleY]}});
  }
  if (parts & kPicturePose && visual) {
    visual->clipPose = {
        {v[kSpriteX], v[kSpriteY]}, v[kSpriteRot], {v[kSpriteScaleX], v[kSpriteScaleY]}};
  }
}

}  // namespace

REGISTER_TYPE(Animator, Behaviour);

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::states_)
      .Field("default", &Animator::default_)
      .Field("speed", &Animator::speed)
      .Watch("state", &Animator::CurrentState);
}

Animator::Animator() = default;
Animator::~Animator() = default;

Event<const std::string&, std::string_view>& Animator::MissingState() {
  static Event<const std::string&, std::string_view> event;
  return event;
}

void Animator::OnLoaded(const Data& fields) {
  if (!states_ || states_->states.empty()) fields.Fail("an Animator needs `states`");
  if (default_.empty()) default_ = states_->states[0].name;
  if (!Has(default_)) fields.FailUnknown("default state", default_, StateNames());
  for (const AnimatorState& state : states_->states) {
    for (const Cue& cue : state.cues) {
      if (cue.kind == Cue::Kind::Call) CheckCall(TypesOn(*object()), cue.method, cue.argument);
    }
  }
}

void Animator::OnEnable() {
  animators.Add(this, place_);
  // A behaviour that woke first may have chosen a state already.
  if (!state_) Play(default_);
}

void Animator::OnDisable() {
  animators.Remove(place_);
  if (object()->Active() || !state_) return;
  ++entries_;
  Unsettle();
  RestoreSwitches(*std::exchange(state_, nullptr), nullptr);
}

bool Animator::Has(std::string_view state) const { return states_ && states_->Find(state); }
Names Animator::StateNames() const { return states_ ? states_->StateNames() : Names{}; }
const std::string& Animator::CurrentState() const { return state_ ? state_->name : default_; }
float Animator::Length() const { return state_ ? state_->length : 0; }

float Animator::NormalizedTime() const {
  return state_ ? static_cast<float>(passes_) + time_ / state_->length : 0;
}

const AnimatorState* Animator::Lookup(std::string_view state) const {
  if (!states_) return nullptr;
  // A request for a missing state is told even while it would be ignored anyway.
  const AnimatorState* found = states_->Find(state);
  if (!found) MissingState().Raise(ObjectName(), state);
  return object()->Active() ? found : nullptr;
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const AnimatorState* wanted = Lookup(state);
  if (wanted && (wanted != state_ || wanted->restarts)) Enter(*wanted, 0, seconds);
}

void Animator::PlayFrom(std::string_view state, float normalizedTime, float fadeSeconds) {
  if (const AnimatorState* wanted = Lookup(state)) {
    Enter(*wanted, Clamp01(normalizedTime) * wanted->length, fadeSeconds);
  }
}

void Animator::Bind() {
  const std::size_t count = states_->nodes.size();
  nodes_.reserve(count);
  rests_.reserve(count);
  values_.assign(count, {});
  for (const StateSet::Node& wanted : states_->nodes) {
    Node& node = nodes_.emplace_back();
    Rest& rest = rests_.emplace_back();
    node.object = wanted.path.empty() ? object() : Child(wanted.path);
    if (!node.object) continue;
    rest.visual = node.object->Get<Visual>();
    rest.collider = node.object->Get<Collider>();
    rest.active = node.object->ActiveSelf();
    if (rest.visual) rest.sprite = rest.visual->sprite;
    if (rest.collider) rest.colliderEnabled = rest.collider->Enabled();
    ShareWithOthersAbove(*node.object);
    if (!wanted.tinted) continue;
    rest.tinted =
        rest.visual ? std::vector{rest.visual} : node.object->GetAllInChildren<Visual>(true);
    if (!rest.tinted.empty()) tinters_.push_back(Count(nodes_) - 1);
    for (const Ref<Visual>& visual : rest.tinted) ShareWithOthersAbove(*visual->object());
  }
}

// Another animator on the object or above it may key it too. Then both write all their nodes in
// every frame, so that the one that comes later still has the last word.
void Animator::ShareWithOthersAbove(const Object& keyed) {
  for (const Object* at = &keyed; at; at = at->RawParent()) {
    for (const auto& behaviour : at->Behaviours()) {
      auto* other = dynamic_cast<Animator*>(behaviour.get());
      if (other && other != this) shared_ = other->shared_ = true;
    }
  }
}

void Animator::Enter(const AnimatorState& state, float time, float fadeSeconds) {
  if (nodes_.empty()) Bind();
  Unsettle();
  const AnimatorState* left = std::exchange(state_, &state);
  const unsigned entry = ++entries_;
  time_ = time;
  passes_ = 0;
  fade_ = 0;
  fadeLength_ = left ? fadeSeconds : 0;
  for (Values& values : values_) values.fadeFrom = values.now;
  nextCue_ = 0;

  // What a switch enables or disables may answer by choosing yet another state.
  if (left) RestoreSwitches(*left, &state);
  for (const Cue& cue : state.cues) {
    if (cue.time > time || entries_ != entry) break;
    if (cue.time < time) ++nextCue_;
    if (cue.kind != Cue::Kind::Call) Switch(cue);
  }
  if (state_) ApplyCurves();
}

void Animator::Switch(const Cue& cue) {
  const Ref<Object>& object = nodes_[cue.node].object;
  const Rest& rest = rests_[cue.node];
  if (cue.kind == Cue::Kind::Sprite && rest.visual) rest.visual->sprite = cue.sprite;
  if (cue.kind == Cue::Kind::Active && object) object->SetActive(cue.on);
  if (cue.kind == Cue::Kind::Collider && rest.collider) rest.collider->SetEnabled(cue.on);
}

// Puts back what the state that was left had switched, unless the next one begins by switching it.
void Animator::RestoreSwitches(const AnimatorState& left, const AnimatorState* entered) {
  for (const Cue& cue : left.cues) {
    const auto takesOver = [&cue](const Cue& other) {
      return other.time == 0 && other.kind == cue.kind && other.node == cue.node;
    };
    if (cue.kind == Cue::Kind::Call || (entered && std::ranges::any_of(entered->cues, takesOver))) {
      continue;
    }
    if (cue.kind == Cue::Kind::Active && nodes_[cue.node].object == object()) continue;
    const Rest& rest = rests_[cue.node];
    Switch({.kind = cue.kind,
            .node = cue.node,
            .sprite = rest.sprite,
            .on = cue.kind == Cue::Kind::Active ? rest.active : rest.colliderEnabled});
  }
}

void Animator::AdvanceAll() {
  if (Time::Delta() == 0) return;
  // The raw object: a checked one would read its first line and its generation for nothing.
  animators.ForEach([](Animator& animator) {
    if (animator.state_ && animator.speed > 0 && !animator.RawObject()->Doomed()) {
      animator.Advance(Time::Delta() * animator.speed);
    }
  });
}

void Animator::Advance(float seconds) {
  fade_ += seconds;
  float time = time_ + seconds;
  while (time + kSlack >= state_->length) {
    if (!FireCuesUpTo(state_->length)) return;
    time = std::max(time, state_->length);
    if (!state_->loop && !state_->next) break;
    time -= state_->length;
    if (state_->loop) {
      ++passes_;
      nextCue_ = 0;
    } else {
      Enter(*state_->next, 0, kFollowOnFade);
      if (!state_) return;
    }
  }
  if (!FireCuesUpTo(time + kSlack)) return;
  time_ = time;
  ApplyCurves();
}

bool Animator::FireCuesUpTo(float time) {
  const unsigned entry = entries_;
  const std::vector<Cue>& cues = state_->cues;
  while (nextCue_ < cues.size() && cues[nextCue_].time <= time) {
    const Cue& cue = cues[nextCue_++];
    time_ = cue.time;
    if (cue.kind != Cue::Kind::Call) {
      Switch(cue);
    } else if (const BoundMethod bound = FindMethod(*object(), cue.name); bound.method) {
      Guarded(bound.behaviour, cue.name,
              [&] { bound.method->Call(*bound.behaviour, cue.argument); });
    }
    if (entries_ != entry || speed <= 0 || !Live() || object()->Doomed()) return false;
  }
  return true;
}

void Animator::ApplyCurves() {
  const float clipTime = time_ * state_->pace;
  if (steady_) return ApplyMovedTracks(clipTime);
  ApplyEveryNode(clipTime);
}

// In a fade, and when a state begins.
void Animator::ApplyEveryNode(float clipTime) {
  for (Values& values : values_) values.now = kAtRest;
  keyed_.resize(state_->tracks.size());
  for (std::size_t i = 0; i < state_->tracks.size(); ++i) {
    const auto& [index, curve] = state_->tracks[i];
    if (nodes_[index].object) values_[index].now[curve->channel] = keyed_[i] = curve->At(clipTime);
  }

  const bool fading = fade_ < fadeLength_;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (!node.object) continue;
    Values& values = values_[i];
    if (fading) {
      for (int c = 0; c < kChannelCount; ++c) {
        values.now[c] = LerpUnclamped(values.fadeFrom[c], values.now[c], fade_ / fadeLength_);
      }
    }
    Show(*node.object, rests_[i].visual, values.now, kEveryPart);
  }
  Tint();
  steady_ = !fading && !shared_;
}

// Between fades most curves move in every frame, but what the state leaves at rest, and what its
// curves hold still, need not be written again: untouched, a crowd's animators stay in the cache.
void Animator::ApplyMovedTracks(float clipTime) {
  const std::vector<AnimatorState::Track>& tracks = state_->tracks;
  // The nodes are waited for together, not one after the other.
  for (const AnimatorState::Span& span : state_->spans) {
    if (const Object* node = nodes_[span.node].object) node->Prefetch();
  }
  bool retint = false;
  for (const AnimatorState::Span& span : state_->spans) {
    const Node& node = nodes_[span.node];
    if (!node.object) continue;
    unsigned moved = 0;
    for (int i = span.begin; i < span.end; ++i) {
      const float value = tracks[i].curve->At(clipTime);
      if (value == keyed_[i]) continue;
      keyed_[i] = value;
      moved |= PartOf(tracks[i].curve->channel);
    }
    if (moved == 0) continue;
    ChannelValues v = kAtRest;
    for (int i = span.begin; i < span.end; ++i) v[tracks[i].curve->channel] = keyed_[i];
    Show(*node.object, moved & kPicturePose ? rests_[span.node].visual : nullptr, v, moved);
    retint |= (moved & kTint) != 0;
  }
  if (!retint) return;
  RecallTints();
  Tint();
}

void Animator::Unsettle() {
  if (std::exchange(steady_, false)) RecallValues();
}

void Animator::RecallValues() {
  for (Values& values : values_) values.now = kAtRest;
  for (std::size_t i = 0; i < state_->spans.size(); ++i) RecallSpan(i);
}

// All that Tint reads. While steady the other nodes may lag behind, as nothing reads them before
// Unsettle: a crowd then rewrites a few values in a frame, not every node's.
void Animator::RecallTints() {
  for (const int node : tinters_) values_[node].now = kAtRest;
  for (std::size_t i = 0; i < state_->spans.size(); ++i) {
    if (std::ranges::binary_search(tinters_, state_->spans[i].node)) RecallSpan(i);
  }
}

void Animator::RecallSpan(std::size_t index) {
  const AnimatorState::Span& span = state_->spans[index];
  if (!nodes_[span.node].object) return;
  for (int i = span.begin; i < span.end; ++i) {
    values_[span.node].now[state_->tracks[i].curve->channel] = keyed_[i];
  }
}

// A picture below several tinting nodes takes the product of their colours.
void Animator::Tint() {
  for (const int node : tinters_) {
    for (Visual* visual : rests_[node].tinted) {
      if (visual) visual->clipTint = kWhite;
    }
  }
  for (const int node : tinters_) {
    if (!nodes_[node].object) continue;
    const ChannelValues& v = values_[node].now;
    for (Visual* visual : rests_[node].tinted) {
      if (visual)
        visual->clipTint = visual->clipTint * Color{v[kRed], v[kGreen], v[kBlue], v[kAlpha]};
    }
  }
}

}  // namespace tupsanor
