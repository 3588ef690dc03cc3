#include "platform/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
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

// The colliders of one tag, from left to right. The field is long and flat, so this finds
// neighbours sooner than a tree would, and costs less to keep when everything moves.
class Lane {
 public:
  void Clear() {
    entries_.clear();
    widest_ = 0;
  }
  void Add(const Bounds& bounds, Collider& collider) {
    if (std::isnan(bounds.min.x)) return;
    entries_.push_back({bounds, &collider});
    widest_ = std::max(widest_, bounds.Size().x);
  }
  void Sort() {
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return entry.bounds.min.x; });
    near_.resize(entries_.size());
  }

  // Without branches on the data: in a crowd, wrong guesses would cost more than all the rest.
  template <class F>
  void ForEachOverlap(const Bounds& box, F&& visit) {
    const Entry* const end = FirstBeyond(box.max.x);
    std::size_t count = 0;
    for (const Entry* at = FirstBeyond(box.min.x - widest_ - 1e-3f); at < end; ++at) {
      near_[count] = at->collider;
      count += (at->bounds.max.x >= box.min.x) & (at->bounds.min.y <= box.max.y) &
               (at->bounds.max.y >= box.min.y);
    }
    for (std::size_t i = 0; i < count; ++i) visit(*near_[i]);
  }

 private:
  struct Entry {
    Bounds bounds;
    Collider* collider;
  };

  const Entry* FirstBeyond(float x) const {
    const Entry* at = entries_.data();
    if (entries_.empty()) return at;
    for (std::size_t left = entries_.size(); left > 1; left -= left / 2) {
      at += left / 2 * (at[left / 2 - 1].bounds.min.x <= x);
    }
    return at + (at->bounds.min.x <= x);
  }

  std::vector<Entry> entries_;
  std::vector<Collider*> near_;
  float widest_ = 0;
};

// The behaviours on the collider's object, and on that of its body.
template <class F>
void ForEachListener(const Collider& collider, const Body* body, F&& visit) {
  const Object* own = collider.object();
  const Object* above = body ? body->object().get() : nullptr;
  for (const Object* object : {own, above == own ? nullptr : above}) {
    for (std::size_t i = 0; object && i < object->Behaviours().size(); ++i) {
      Behaviour& behaviour = *object->Behaviours()[i];
      if (behaviour.type().callbacks & kTriggerCallbacks) visit(behaviour);
    }
  }
}

}  // namespace

struct Physics::Contact {
  Party sensor;
  Party other;
  TypeInfo::Callback kind;
};

struct Physics::State {
  Roster<Body> bodies;
  Roster<Collider> colliders;
  Names tags;
  std::vector<Lane> lanes;  // one for each tag
  std::uint64_t sensedTags = 0;
  std::uint64_t lastSerial = 0;
  bool anyLeft = false;
  std::vector<Contact> contacts;
  std::vector<Party> found;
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

  const auto examine = [](Collider& collider) {
    if (!collider.examined_ || state().tags[collider.tagIndex_] != collider.Tag()) {
      Guarded(&collider, "the trigger step", [&] { Examine(collider); });
    }
  };
  const int tagsBefore = Count(world.tags);
  world.colliders.ForEach(examine);
  // Every sensor must be asked about a tag that is new.
  if (Count(world.tags) != tagsBefore) world.colliders.ForEach(Examine);

  for (Lane& lane : world.lanes) lane.Clear();
  world.colliders.ForEach(Track);
  for (Lane& lane : world.lanes) lane.Sort();
  world.colliders.ForEach(FindContacts);
  for (const Contact& contact : world.contacts) Deliver(contact);
  world.contacts.clear();
}

void Physics::Examine(Collider& collider) {
  State& world = state();
  if (!Contains(world.tags, collider.Tag())) {
    if (Count(world.tags) == kMaxTags) throw std::length_error("too many collider tags");
    world.tags.push_back(collider.Tag());
    world.lanes.emplace_back();
  }
  collider.tagIndex_ = IndexOf(world.tags, collider.Tag());
  collider.body_ = collider.object()->GetInParents<Body>();
  collider.sensedTags_ = 0;
  collider.callbacks_ = 0;
  ForEachListener(collider, collider.body_, [&](const Behaviour& listener) {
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
  const bool sensed = state().sensedTags >> collider.tagIndex_ & 1;
  if (!sensed && !collider.sensedTags_) return;
  collider.shape_ = collider.CurrentShape();
  if (sensed) state().lanes[collider.tagIndex_].Add(collider.shape_.bounds, collider);
}

void Physics::FindContacts(Collider& sensor) {
  if (!sensor.sensedTags_) return;
  State& world = state();
  Bounds swept = sensor.shape_.bounds;
  if (sensor.body_) {
    const Vec2 travel = sensor.body_->travel_;
    (travel.x > 0 ? swept.min.x : swept.max.x) -= travel.x;
    (travel.y > 0 ? swept.min.y : swept.max.y) -= travel.y;
  }
  world.found.clear();
  for (int i = 0; i < Count(world.tags); ++i) {
    if (!(sensor.sensedTags_ >> i & 1)) continue;
    world.lanes[i].ForEachOverlap(swept, [&](Collider& other) {
      const bool sameBody = sensor.body_ && other.body_ == sensor.body_;
      if (&other != &sensor && !sameBody && TouchOnTheWay(sensor, other)) {
        world.found.push_back({&other, other.serial_});
      }
    });
  }
  std::ranges::sort(world.found, {}, &Party::serial);

  const Party self{&sensor, sensor.serial_};
  const auto among = [](const std::vector<Party>& parties, const Party& party) {
    return std::ranges::binary_search(parties, party.serial, {}, &Party::serial);
  };
  for (const Party& other : sensor.touching_) {
    if (!among(world.found, other)) world.contacts.push_back({self, other, TypeInfo::kExit});
  }
  for (const Party& other : world.found) {
    if (!among(sensor.touching_, other)) {
      world.contacts.push_back({self, other, TypeInfo::kEnter});
    } else if (sensor.callbacks_ & TypeInfo::kStay) {
      world.contacts.push_back({self, other, TypeInfo::kStay});
    }
  }
}

bool Physics::Touch(const Shape& a, const Shape& b) {
  if (!a.bounds.Overlaps(b.bounds)) return false;
  const auto upright = [](const Shape& shape) { return shape.radius == 0 && shape.axis.y == 0; };
  if (upright(a) && upright(b)) return true;

  struct Exact {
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
  const Exact first(a), second(b);
  return b2TestOverlap(first.used, 0, second.used, 0, first.place, second.place);
}

// A fast body is also tried at the places it flew past, a width of its own apart.
bool Physics::TouchOnTheWay(const Collider& sensor, const Collider& other) {
  if (Touch(sensor.shape_, other.shape_)) return true;
  if (!sensor.body_) return false;
  const Vec2 travel = sensor.body_->travel_;
  const float width = std::max(2 * std::min(sensor.shape_.half.x, sensor.shape_.half.y), 0.01f);
  const int places = std::min(ToInt(std::ceil(travel.Length() / width)), 1000);
  Shape past = sensor.shape_;
  for (int i = 1; i < places; ++i) {
    const Vec2 back = travel / static_cast<float>(places);
    past.centre -= back;
    past.bounds = {past.bounds.min - back, past.bounds.max - back};
    if (Touch(past, other.shape_)) return true;
  }
  return false;
}

bool Physics::Present(const Party& party) {
  return party.collider && party.collider->serial_ == party.serial;
}

// Earlier callbacks may have switched off, reused or doomed either party.
void Physics::Deliver(const Contact& contact) {
  if (!Present(contact.sensor) || contact.sensor.collider->object()->Doomed()) return;
  Collider& sensor = *contact.sensor.collider;
  const auto at =
      std::ranges::lower_bound(sensor.touching_, contact.other.serial, {}, &Party::serial);
  auto callback = &Behaviour::OnTriggerExit;
  if (contact.kind == TypeInfo::kExit) {
    sensor.touching_.erase(at);
    if (!contact.other.collider) return;
  } else {
    if (!Present(contact.other) || contact.other.collider->object()->Doomed()) return;
    if (contact.kind == TypeInfo::kEnter) sensor.touching_.insert(at, contact.other);
    callback =
        contact.kind == TypeInfo::kEnter ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerStay;
  }
  Collider& other = *contact.other.collider;
  ForEachListener(sensor, sensor.body_, [&](Behaviour& listener) {
    if (!listener.Live() || !listener.Senses(other.Tag())) return;
    Guarded(&listener, "a trigger callback", [&] { (listener.*callback)(other); });
  });
}

void Physics::DeliverExits() {
  State& world = state();
  while (std::exchange(world.anyLeft, false)) {
    world.colliders.ForEach([&world](Collider& sensor) {
      for (const Party& other : sensor.touching_) {
        if (Present(other)) continue;
        world.contacts.push_back({{&sensor, sensor.serial_}, other, TypeInfo::kExit});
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
  serial_ = ++Physics::state().lastSerial;
  examined_ = false;
  Physics::state().colliders.Add(this, place_);
}

void Collider::OnDisable() {
  serial_ = 0;
  touching_.clear();
  Physics::state().anyLeft = true;
  Physics::state().colliders.Remove(place_);
}

Collider::Shape Collider::CurrentShape() const {
  const Affine& transform = object()->Transform();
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
  if (travel_ != Vec2{}) object()->Move(travel_);
  if (angularVelocity != 0) {
    object()->SetLocalRotation(object()->LocalRotation() + angularVelocity * Time::kStep);
  }
}

}  // namespace tupsanor
