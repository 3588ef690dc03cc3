#include "platform/physics/physics.h"

#include <limits>
#include <span>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/assets/type.h"
#include "platform/core/roster.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"

namespace tupsanor {
namespace {

constexpr unsigned kTriggerCallbacks = TypeInfo::kEnter | TypeInfo::kStay | TypeInfo::kExit;
constexpr int kMaxTags = 64;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

// The behaviours with trigger callbacks on the collider's object, and then on that of its body;
// after `after` if it is given. A behaviour attached meanwhile is met if it comes later.
template <class F>
void WalkListeners(const Object* own, const Object* above, const Behaviour* after, F&& visit) {
  for (const Object* object : {own, above == own ? nullptr : above}) {
    for (std::size_t i = 0; object && i < object->Behaviours().size(); ++i) {
      Behaviour& behaviour = *object->Behaviours()[i];
      if (after) {
        if (&behaviour == after) after = nullptr;
      } else if (behaviour.type().callbacks & kTriggerCallbacks) {
        visit(behaviour);
      }
    }
  }
}

}  // namespace

// The colliders of one tag, in bands across the field and from left to right within a band. The
// field is long and flat, so this finds neighbours sooner than a tree would, and costs less to keep
// when everything moves.
class Physics::Lane {
 public:
  // What a sensor needs of a collider it may touch, so that it need not look at the collider
  // itself: in a crowd that would cost a cache miss for every neighbour.
  struct Entry {
    Shape shape;
    Party party;
    const Body* body;
    const Object* object;
  };

  void Clear() { entries_.clear(); }
  void Add(const Entry& entry) {
    if (!std::isnan(entry.shape.bounds.min.x)) entries_.push_back(entry);
  }
  void Sort() {
    Divide();
    for (Band& band : bands_) band.Sort(entries_);
    near_.resize(entries_.size());
  }

  template <class F>
  void ForEachOverlap(const Bounds& box, F&& visit) {
    std::size_t count = 0;
    for (const Band& band : bands_) {
      if (band.bottom > box.max.y || band.top < box.min.y) continue;
      count = band.Gather(box, widest_, near_, count);
    }
    for (std::size_t i = 0; i < count; ++i) visit(entries_[near_[i]]);
  }

 private:
  // A band has every entry whose bottom edge lies in it, and knows how far they reach, so that a
  // box is looked for only in the bands it may meet, whatever the rounding of their edges.
  class Band {
   public:
    float bottom = 0;
    float top = 0;

    void Clear() {
      members_.clear();
      bottom = std::numeric_limits<float>::infinity();
      top = -bottom;
    }
    void Add(std::uint32_t entry, const Bounds& bounds) {
      members_.push_back(entry);
      bottom = std::min(bottom, bounds.min.y);
      top = std::max(top, bounds.max.y);
    }

    // Begins from the order of the last step, which is nearly right again while the same colliders
    // come in the same order and move little.
    void Sort(std::span<const Entry> entries) {
      if (keys_.size() != members_.size()) {
        keys_.resize(members_.size());
        for (std::size_t i = 0; i < keys_.size(); ++i) {
          keys_[i].member = static_cast<std::uint32_t>(i);
        }
      }
      for (Key& key : keys_) key.bounds = entries[members_[key.member]].shape.bounds;
      if (!SettleNearlySorted()) {
        std::ranges::sort(keys_, {}, [](const Key& key) { return key.bounds.min.x; });
      }
      starts_.resize(keys_.size());
      order_.resize(keys_.size());
      for (std::size_t i = 0; i < keys_.size(); ++i) {
        starts_[i] = keys_[i].bounds.min.x;
        order_[i] = members_[keys_[i].member];
      }
      IndexCells();
    }

    // Adds the entries that may overlap the box to `near`, from `count` on, and returns the new
    // count; none is wider than `widest`. Without branches on the data but the one that ends the
    // walk: in a crowd, wrong guesses would cost more than all the rest.
    std::size_t Gather(const Bounds& box, float widest, std::vector<std::uint32_t>& near,
                       std::size_t count) const {
      for (std::size_t at = FirstBeyond(box.min.x - widest - 1e-3f);
           at < starts_.size() && starts_[at] <= box.max.x; ++at) {
        const Bounds& bounds = keys_[at].bounds;
        near[count] = order_[at];
        count +=
            (bounds.max.x >= box.min.x) & (bounds.min.y <= box.max.y) & (bounds.max.y >= box.min.y);
      }
      return count;
    }

   private:
    // The members are searched and sifted by their bounds alone, kept apart in the order of their
    // left edges, and the search reads the left edges alone: in a crowd, a sensor passes by many
    // more neighbours than it nearly touches.
    struct Key {
      Bounds bounds;
      std::uint32_t member;
    };

    // Sorts by insertion, but gives up once that has moved the keys far: then a full sort costs
    // less.
    bool SettleNearlySorted() {
      std::size_t moved = 0;
      for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key key = keys_[i];
        std::size_t at = i;
        for (; at > 0 && keys_[at - 1].bounds.min.x > key.bounds.min.x; --at)
          keys_[at] = keys_[at - 1];
        keys_[at] = key;
        moved += i - at;
        if (moved > 8 * keys_.size()) return false;
      }
      return true;
    }

    // Cuts the band into as many stretches as it has keys, and notes where each begins among
    // them: then finding a place costs a look-up and a search of a stretch, nearly always short.
    void IndexCells() {
      cells_.clear();
      if (starts_.empty()) return;
      cellWidth_ = (starts_.back() - starts_.front()) / static_cast<float>(starts_.size());
      // Edges that are all equal, or infinite, are left to a search of them all.
      if (!std::isfinite(cellWidth_) || cellWidth_ <= 0) return;
      cells_.resize(starts_.size() + 1);
      std::size_t at = 0;
      for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        while (at < starts_.size() && CellOf(starts_[at]) < cell) ++at;
        cells_[cell] = static_cast<std::uint32_t>(at);
      }
    }
    // Never less for a greater x, so that a stretch holds all the left edges of its cell.
    std::size_t CellOf(float x) const {
      const float cell = (x - starts_.front()) / cellWidth_;
      return static_cast<std::size_t>(
          std::clamp(cell, 0.f, static_cast<float>(starts_.size() - 1)));
    }

    // The first of the keys whose left edge is beyond x.
    std::size_t FirstBeyond(float x) const {
      if (starts_.empty() || !(x >= starts_.front())) return 0;
      auto first = starts_.begin();
      auto last = starts_.end();
      if (!cells_.empty() && x < starts_.back()) {
        const std::size_t cell = CellOf(x);
        last = first + cells_[cell + 1];
        first += cells_[cell];
      }
      return static_cast<std::size_t>(std::upper_bound(first, last, x) - starts_.begin());
    }

    std::vector<std::uint32_t> members_;  // the lane's entries, in the order they were added
    std::vector<Key> keys_;
    std::vector<float> starts_;         // the keys' left edges
    std::vector<std::uint32_t> order_;  // the keys' entries
    std::vector<std::uint32_t> cells_;  // where each stretch begins among the keys
    float cellWidth_ = 0;
  };

  // Bands as tall as the tallest entry, so that a flat sensor looks through two or three of them,
  // and rows of a field hardly ever share one. There are never very many, and their edges lie at
  // multiples of their height, so that they hold the same entries from one step to the next.
  void Divide() {
    constexpr float kMostBands = 16;
    widest_ = 0;
    float tallest = 0;
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    for (const Entry& entry : entries_) {
      const Bounds& bounds = entry.shape.bounds;
      widest_ = std::max(widest_, bounds.Size().x);
      tallest = std::max(tallest, bounds.Size().y);
      lowest = std::min(lowest, bounds.min.y);
      highest = std::max(highest, bounds.min.y);
    }
    const float height = std::max(tallest, (highest - lowest) / kMostBands);
    const bool banded = height > 0 && std::isfinite(height);
    const float base = banded ? std::floor(lowest / height) : 0;
    const float last = banded ? std::floor(highest / height) - base : 0;
    bands_.resize(static_cast<std::size_t>(std::clamp(last, 0.f, kMostBands)) + 1);
    for (Band& band : bands_) band.Clear();
    const float top = static_cast<float>(bands_.size() - 1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Bounds& bounds = entries_[i].shape.bounds;
      const float band = banded ? std::floor(bounds.min.y / height) - base : 0;
      // NaN goes to the first.
      const std::size_t index = band > 0 ? static_cast<std::size_t>(std::min(band, top)) : 0;
      bands_[index].Add(static_cast<std::uint32_t>(i), bounds);
    }
  }

  std::vector<Entry> entries_;  // in the order they were added
  std::vector<Band> bands_;     // from the bottom up
  std::vector<std::uint32_t> near_;
  float widest_ = 0;
};

// A collider's shape as Box2D tests it.
struct Physics::Exact {
  explicit Exact(const Shape& shape)
      : used(shape.radius > 0 ? static_cast<b2Shape*>(&circle) : &box) {
    circle.m_radius = shape.radius;
    box.SetAsBox(shape.half.x, shape.half.y);
    box.m_radius = 0;
    place.p = ToBox2d(shape.centre);
    place.q.c = shape.axis.x;
    place.q.s = shape.axis.y;
  }
  b2CircleShape circle;
  b2PolygonShape box;
  b2Transform place;
  const b2Shape* used;
};

struct Physics::Contact {
  Party sensor;
  Party other;
  const Object* otherObject;  // for those that were met in this step
  TypeInfo::Callback kind;
};

// What finding a sensor's contacts needs of it, gathered while the colliders are tracked: the
// sensors of a step then lie side by side, and the search need not go back to the colliders.
struct Physics::Sensor {
  Shape shape;
  Vec2 travel;
  bool stays;  // here, where the padding before the party would be
  Party party;
  const Body* body;
  std::uint64_t sensedTags;
  std::span<const Party> touching;
};

struct Physics::State {
  Roster<Body> bodies;
  Roster<Collider> colliders;
  Names tags;
  std::vector<Lane> lanes;  // one for each tag
  std::uint64_t sensedTags = 0;
  std::uint64_t lastSerial = 0;
  bool anyLeft = false;
  std::uint64_t switchOffs = 0;  // of colliders, ever
  std::uint64_t switchOffsBeforeTracking = 0;
  std::uint64_t tagChanges = 0;  // Object::TagChanges() when the colliders were last walked
  std::vector<Contact> contacts;
  std::vector<Sensor> sensors;  // of this step, in the order they were enabled
  std::vector<const Lane::Entry*> found;
};

Physics::State& Physics::state() {
  static State instance;
  return instance;
}

void Physics::Reset() { state() = State(); }

void Physics::Step() {
  State& world = state();
  DeliverExits();
  world.bodies.ForEach([](Body& body) { body.Step(); });

  // In a steady step nobody needs examining, and one walk both checks and tracks them all.
  const int tagsBefore = Count(world.tags);
  bool examined = false;
  const auto restart = [&world] {
    for (Lane& lane : world.lanes) lane.Clear();
    world.sensors.clear();
  };
  restart();
  world.switchOffsBeforeTracking = world.switchOffs;
  // The tags are compared only when one has changed: counted before the walk, so that a change
  // during it is looked for in the next step.
  const bool retagged = world.tagChanges != Object::TagChanges();
  world.tagChanges = Object::TagChanges();
  world.colliders.ForEach([&](Collider& collider) {
    if (!collider.examined_ || (retagged && world.tags[collider.tagIndex_] != collider.Tag())) {
      examined = true;
      Guarded(&collider, "the trigger step", [&] { Examine(collider); });
    }
    if (!examined) Track(collider);
  });
  if (examined) {
    // Every sensor must be asked about a tag that is new.
    if (Count(world.tags) != tagsBefore) world.colliders.ForEach(Examine);
    restart();
    world.colliders.ForEach(Track);
  }
  for (Lane& lane : world.lanes) lane.Sort();
  // Nothing is called back until all are found, so the list stands.
  for (const Sensor& sensor : world.sensors) FindContacts(sensor);
  for (const Contact& contact : world.contacts) Deliver(contact);
  world.contacts.clear();
}

// As WalkListeners, from the list gathered last; the objects' lists are walked only when it is out
// of date, or when a callback attaches a behaviour on the way.
template <class F>
void Physics::ForEachListener(Collider& sensor, F&& visit) {
  Collider::Listeners& listeners = sensor.listeners_;
  const Object* own = sensor.RawObject();
  const Body* body = sensor.body_.get();
  // The body's object is looked at only when the lists are walked, which is seldom.
  const auto walk = [&](const Behaviour* after, auto&& visitor) {
    WalkListeners(own, body ? body->RawObject() : nullptr, after, visitor);
  };
  if (listeners.attachments != Object::Attachments()) {
    listeners = {.attachments = Object::Attachments(), .count = 0};
    walk(nullptr, [&](Behaviour& listener) {
      if (listeners.count == Collider::Listeners::kRoom) listeners.count = -1;
      if (listeners.count < 0) return;
      listeners.own += listener.RawObject() == own;
      listeners.all[listeners.count++] = &listener;
    });
  }
  if (listeners.count < 0) return walk(nullptr, visit);
  // Those on a body that has been removed since are heard no more.
  const int heard = body ? listeners.count : listeners.own;
  for (int i = 0; i < heard; ++i) {
    Behaviour* listener = listeners.all[i].get();
    if (!listener) continue;
    visit(*listener);
    if (listeners.attachments != Object::Attachments()) return walk(listener, visit);
  }
}

void Physics::Examine(Collider& collider) {
  State& world = state();
  // One that cannot be examined is not tracked, and is tried again in every step.
  collider.examined_ = false;
  if (!Contains(world.tags, collider.Tag())) {
    if (Count(world.tags) == kMaxTags) throw std::length_error("too many collider tags");
    world.tags.push_back(collider.Tag());
    world.lanes.emplace_back();
  }
  collider.tagIndex_ = IndexOf(world.tags, collider.Tag());
  collider.body_ = collider.object()->GetInParents<Body>();
  collider.listeners_.attachments = 0;
  collider.sensedTags_ = 0;
  collider.callbacks_ = 0;
  ForEachListener(collider, [&](const Behaviour& listener) {
    collider.callbacks_ |= listener.type().callbacks;
    for (int i = 0; i < Count(world.tags); ++i) {
      if (listener.Senses(world.tags[i])) collider.sensedTags_ |= std::uint64_t{1} << i;
    }
  });
  world.sensedTags |= collider.sensedTags_;
  if (collider.sensedTags_) collider.touching_.reserve(16);
  collider.examined_ = true;
}

void Physics::Track(Collider& collider) {
  if (!collider.examined_) return;
  State& world = state();
  const bool sensed = world.sensedTags >> collider.tagIndex_ & 1;
  if (!sensed && !collider.sensedTags_) return;
  const Shape shape = collider.CurrentShape();
  const Party party = collider.party_;
  const Body* body = collider.body_.get();
  if (collider.sensedTags_) {
    world.sensors.push_back({.shape = shape,
                             .travel = body ? body->travel_ : Vec2{},
                             .stays = (collider.callbacks_ & TypeInfo::kStay) != 0,
                             .party = party,
                             .body = body,
                             .sensedTags = collider.sensedTags_,
                             .touching = collider.touching_});
  }
  if (sensed) {
    world.lanes[collider.tagIndex_].Add(
        {.shape = shape, .party = party, .body = body, .object = collider.RawObject()});
  }
}

void Physics::FindContacts(const Sensor& sensor) {
  State& world = state();
  const Vec2 travel = sensor.travel;
  Bounds swept = sensor.shape.bounds;
  (travel.x > 0 ? swept.min.x : swept.max.x) -= travel.x;
  (travel.y > 0 ? swept.min.y : swept.max.y) -= travel.y;
  world.found.clear();
  for (int i = 0; i < Count(world.tags); ++i) {
    if (!(sensor.sensedTags >> i & 1)) continue;
    world.lanes[i].ForEachOverlap(swept, [&](const Lane::Entry& other) {
      const bool sameBody = sensor.body && other.body == sensor.body;
      if (other.party.serial != sensor.party.serial && !sameBody &&
          TouchOnTheWay(sensor.shape, travel, other.shape)) {
        world.found.push_back(&other);
      }
    });
  }
  std::ranges::sort(world.found, {}, [](const Lane::Entry* met) { return met->party.serial; });

  // Both lists go by serial: walk them side by side.
  const auto leave = [&](const Party& other) {
    world.contacts.push_back({sensor.party, other, nullptr, TypeInfo::kExit});
  };
  const auto meet = [&](const Lane::Entry& other, TypeInfo::Callback kind) {
    world.contacts.push_back({sensor.party, other.party, other.object, kind});
  };
  const std::span<const Party> before = sensor.touching;
  auto was = before.begin();
  for (const Lane::Entry* now : world.found) {
    for (; was != before.end() && was->serial < now->party.serial; ++was) leave(*was);
    if (was != before.end() && was->serial == now->party.serial) {
      ++was;
      if (sensor.stays) meet(*now, TypeInfo::kStay);
    } else {
      meet(*now, TypeInfo::kEnter);
    }
  }
  for (; was != before.end(); ++was) leave(*was);
}

bool Physics::Touch(const Shape& a, const Shape& b) {
  if (!a.bounds.Overlaps(b.bounds)) return false;
  const auto upright = [](const Shape& shape) { return shape.radius == 0 && shape.axis.y == 0; };
  if (upright(a) && upright(b)) return true;

  const Exact first(a), second(b);
  return b2TestOverlap(first.used, 0, second.used, 0, first.place, second.place);
}

// A fast body is tried along all of the way it came in the step, except where it was: what it
// touched there, it has left in this step. It does not turn within a step, so the shape swept on
// the way is the hull of its corners where it was and where it is, or for a circle, all within its
// radius of the line between its two centres.
bool Physics::TouchOnTheWay(const Shape& sensor, Vec2 travel, const Shape& other) {
  if (Touch(sensor, other)) return true;
  if (travel == Vec2{}) return false;
  Shape start = sensor;
  start.centre -= travel;
  start.bounds = {sensor.bounds.min - travel, sensor.bounds.max - travel};
  if (Touch(start, other)) return false;
  std::array<b2Vec2, 8> corners;
  int count = 0;
  for (const Vec2 centre : {sensor.centre, start.centre}) {
    if (sensor.radius > 0) {
      corners[count++] = ToBox2d(centre);
      continue;
    }
    const Vec2 along = sensor.axis * sensor.half.x;
    const Vec2 across = Vec2{-sensor.axis.y, sensor.axis.x} * sensor.half.y;
    for (const Vec2 corner : {along + across, along - across, -along - across, -along + across}) {
      corners[count++] = ToBox2d(centre + corner);
    }
  }
  b2DistanceInput input;
  input.proxyA.m_vertices = corners.data();
  input.proxyA.m_count = count;
  input.proxyA.m_radius = sensor.radius;
  const Exact target(other);
  input.proxyB.Set(target.used, 0);
  input.transformA.SetIdentity();
  input.transformB = target.place;
  input.useRadii = true;
  // As b2TestOverlap decides.
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 10 * b2_epsilon;
}

bool Physics::Present(const Party& party) {
  return party.collider && party.collider->party_.serial == party.serial;
}

// Earlier callbacks may have switched off, reused or doomed either party.
void Physics::Deliver(const Contact& contact) {
  const State& world = state();
  if (!Present(contact.sensor) || contact.sensor.collider->RawObject()->Doomed()) return;
  Collider& sensor = *contact.sensor.collider;
  const auto at =
      std::ranges::lower_bound(sensor.touching_, contact.other.serial, {}, &Party::serial);
  auto callback = &Behaviour::OnTriggerExit;
  if (contact.kind == TypeInfo::kExit) {
    sensor.touching_.erase(at);
    if (!contact.other.collider) return;
  } else {
    // Nothing is freed before the frame's end, and a serial changes only when its collider is
    // switched off: while none has been since the colliders were tracked, the other is there still.
    const bool surelyPresent = world.switchOffs == world.switchOffsBeforeTracking;
    if (!(surelyPresent || Present(contact.other)) || contact.otherObject->Doomed()) return;
    if (contact.kind == TypeInfo::kEnter) sensor.touching_.insert(at, contact.other);
    callback =
        contact.kind == TypeInfo::kEnter ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerStay;
  }
  Collider& other = *contact.other.collider;
  // A collider's object never changes: that of one met in this step is read without the collider.
  const std::string& tag = contact.otherObject ? contact.otherObject->Tag() : other.Tag();
  ForEachListener(sensor, [&](Behaviour& listener) {
    if (!listener.Live() || !listener.Senses(tag)) return;
    Guarded(&listener, "a trigger callback", [&] { (listener.*callback)(other); });
  });
}

void Physics::DeliverExits() {
  State& world = state();
  while (std::exchange(world.anyLeft, false)) {
    world.colliders.ForEach([&world](Collider& sensor) {
      for (const Party& other : sensor.touching_) {
        if (Present(other)) continue;
        world.contacts.push_back({sensor.party_, other, nullptr, TypeInfo::kExit});
      }
    });
    for (const Contact& contact : world.contacts) Deliver(contact);
    world.contacts.clear();
  }
}

std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size) {
  const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
  const Physics::Shape box{
      .centre = centre, .half = half, .bounds = {centre - half, centre + half}};
  return Physics::Touching(box);
}

std::vector<Ref<Collider>> Physics::Touching(const Shape& shape) {
  std::vector<Ref<Collider>> found;
  state().colliders.Scan([&](Collider& collider) {
    if (!collider.object()->Doomed() && Touch(shape, collider.CurrentShape())) {
      found.emplace_back(&collider);
    }
  });
  return found;
}

// --- Collider ---

REGISTER_TYPE(Collider, Behaviour);

void Collider::Describe(Type<Collider>& type) {
  type.Field("offset", &Collider::offset)
      .Field("size", &Collider::size)
      .Field("radius", &Collider::radius);
}

void Collider::OnEnable() {
  party_ = {this, ++Physics::state().lastSerial};
  examined_ = false;
  Physics::state().colliders.Add(this, place_);
}

void Collider::OnDisable() {
  party_.serial = 0;
  touching_.clear();
  Physics::state().anyLeft = true;
  ++Physics::state().switchOffs;
  Physics::state().colliders.Remove(place_);
}

Collider::Shape Collider::CurrentShape() const {
  const Affine& transform = RawObject()->Transform();
  const Vec2 scale{transform.xAxis.Length(), transform.yAxis.Length()};
  Shape shape{.centre = transform.Point(offset)};
  Vec2 reach;
  if (radius > 0) {
    shape.radius = radius * std::max(scale.x, scale.y);
    reach = shape.half = {shape.radius, shape.radius};
  } else {
    shape.half = size * scale / 2;
    if (scale.x > 0) shape.axis = transform.xAxis / scale.x;
    const Vec2 along{std::abs(shape.axis.x), std::abs(shape.axis.y)};
    reach = {Dot(along, shape.half), Dot({along.y, along.x}, shape.half)};
  }
  shape.bounds = {shape.centre - reach, shape.centre + reach};
  return shape;
}

Bounds Collider::WorldBounds() const { return CurrentShape().bounds; }

// --- Body ---

REGISTER_TYPE(Body, Behaviour);

void Body::Describe(Type<Body>& type) {
  type.Field("velocity", &Body::velocity)
      .Field("angularVelocity", &Body::angularVelocity)
      .Field("mass", &Body::mass)
      .Field("gravityScale", &Body::gravityScale);
}

void Body::OnEnable() { Physics::state().bodies.Add(this, place_); }

void Body::OnDisable() {
  Physics::state().bodies.Remove(place_);
  Halt();
}

void Body::Halt() {
  velocity = force_ = travel_ = {};
  angularVelocity = 0;
}

void Body::Step() {
  velocity += std::exchange(force_, {}) * Time::kStep / mass;
  velocity.y -= kGravity * gravityScale * Time::kStep;
  travel_ = velocity * Time::kStep;
  Object& moved = *RawObject();
  if (travel_ != Vec2{}) moved.Move(travel_);
  if (angularVelocity != 0) {
    moved.SetLocalRotation(moved.LocalRotation() + angularVelocity * Time::kStep);
  }
}

}  // namespace tupsanor
