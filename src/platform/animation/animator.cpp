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

// One keyed object of this instance.
struct Animator::Node {
  Ref<Object> object;
  Ref<Visual> visual;
  Ref<Collider> collider;
  std::vector<Ref<Visual>> tinted;  // its own picture or, for a mere holder, all those below it
  ChannelValues values = kAtRest;
  ChannelValues fadeFrom = kAtRest;
  const Sprite* restSprite = nullptr;
  bool restActive = true;
  bool restCollider = true;
};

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
  if (!states_ || !object()->Active()) return nullptr;
  const AnimatorState* found = states_->Find(state);
  if (!found) MissingState().Raise(ObjectName(), state);
  return found;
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
  nodes_.reserve(states_->nodes.size());
  for (const StateSet::Node& wanted : states_->nodes) {
    Node& node = nodes_.emplace_back();
    node.object = wanted.path.empty() ? object() : Child(wanted.path);
    if (!node.object) continue;
    node.visual = node.object->Get<Visual>();
    node.collider = node.object->Get<Collider>();
    node.restActive = node.object->ActiveSelf();
    if (node.visual) node.restSprite = node.visual->sprite;
    if (node.collider) node.restCollider = node.collider->Enabled();
    if (!wanted.tinted) continue;
    node.tinted =
        node.visual ? std::vector{node.visual} : node.object->GetAllInChildren<Visual>(true);
  }
}

void Animator::Enter(const AnimatorState& state, float time, float fadeSeconds) {
  if (nodes_.empty()) Bind();
  const AnimatorState* left = std::exchange(state_, &state);
  const unsigned entry = ++entries_;
  time_ = time;
  passes_ = 0;
  fade_ = 0;
  fadeLength_ = left ? fadeSeconds : 0;
  for (Node& node : nodes_) node.fadeFrom = node.values;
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
  const Node& node = nodes_[cue.node];
  if (cue.kind == Cue::Kind::Sprite && node.visual) node.visual->sprite = cue.sprite;
  if (cue.kind == Cue::Kind::Active && node.object) node.object->SetActive(cue.on);
  if (cue.kind == Cue::Kind::Collider && node.collider) node.collider->SetEnabled(cue.on);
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
    const Node& node = nodes_[cue.node];
    if (cue.kind == Cue::Kind::Active && node.object == object()) continue;
    Switch({.kind = cue.kind,
            .node = cue.node,
            .sprite = node.restSprite,
            .on = cue.kind == Cue::Kind::Active ? node.restActive : node.restCollider});
  }
}

void Animator::AdvanceAll() {
  if (Time::Delta() == 0) return;
  animators.ForEach([](Animator& animator) {
    if (animator.state_ && animator.speed > 0 && !animator.object()->Doomed()) {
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
  for (Node& node : nodes_) {
    node.values = kAtRest;
    for (Visual* visual : node.tinted) {
      if (visual) visual->clipTint = kWhite;
    }
  }
  const float clipTime = time_ * state_->pace;
  for (const auto& [index, curve] : state_->tracks) {
    if (nodes_[index].object) nodes_[index].values[curve->channel] = curve->At(clipTime);
  }

  for (Node& node : nodes_) {
    if (!node.object) continue;
    ChannelValues& v = node.values;
    if (fade_ < fadeLength_) {
      for (int i = 0; i < kChannelCount; ++i) {
        v[i] = LerpUnclamped(node.fadeFrom[i], v[i], fade_ / fadeLength_);
      }
    }
    node.object->SetAnimation({{v[kX], v[kY]}, v[kRot], {v[kScaleX], v[kScaleY]}});
    if (node.visual) {
      node.visual->clipPose = {
          {v[kSpriteX], v[kSpriteY]}, v[kSpriteRot], {v[kSpriteScaleX], v[kSpriteScaleY]}};
    }
    for (Visual* visual : node.tinted) {
      if (visual)
        visual->clipTint = visual->clipTint * Color{v[kRed], v[kGreen], v[kBlue], v[kAlpha]};
    }
  }
}

}  // namespace tupsanor
