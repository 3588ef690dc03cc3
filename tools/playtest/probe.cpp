/*
 * Turns the text that a script writes into live objects and readable values. A target path is cut
 * at its slashes and resolved step by step, the children of one step's matches being the trees
 * that the next step searches. A member text is cut at its last dot into such a target and a name,
 * which is looked up in the matched behaviours before the object's own properties. Conditions go
 * through the same lookup at each test, so one condition can be polled frame after frame. The
 * state hash walks the same trees and depends on their order.
 */
#include "playtest/probe.h"

#include <charconv>

#include "platform/system/engine.h"
#include "platform/text/text_layout.h"
#include "platform/ui/text.h"
#include "playtest/script.h"

namespace tupsanor {
namespace {

using Objects = std::vector<Ref<Object>>;

// The object and all below it, in tree order.
template <class F>
void Walk(Object& object, const F& visit) {
  // A doomed object hides its whole subtree, as the return comes before the children are visited.
  if (object.Doomed()) return;
  visit(object);
  for (Object* child : object.RawChildren()) Walk(*child, visit);
}

// The trees may overlap: when a `Panel` and another `Panel` inside it both matched the previous
// step, the inner one's children are reached twice. Hence the test for objects already found.
template <class F>
Objects Search(const Objects& trees, const F& matches) {
  Objects found;
  for (Object* tree : trees) {
    Walk(*tree, [&](Object& object) {
      if (matches(object) && !Contains(found, &object)) found.push_back(&object);
    });
  }
  // The partition is stable, so tree order survives within the active and the inactive group, and
  // an index counts through the active ones first.
  std::stable_partition(found.begin(), found.end(), [](const auto& o) { return o->Active(); });
  return found;
}

Objects WithName(const Objects& trees, const std::string& name) {
  return Search(trees, [&](const Object& object) {
    return object.name.starts_with(name) &&
           (object.name == name || WithoutClone(object.name) == name);
  });
}

Objects WithClass(const Objects& trees, const std::string& name) {
  // An unknown class finds nothing instead of failing, which lets FindStep go on to the names.
  const TypeInfo* type = TypeInfo::Find(name);
  if (!type) return {};
  return Search(trees, [type](const Object& object) {
    return std::ranges::any_of(object.Behaviours(),
                               [type](const auto& b) { return b->type().IsA(*type); });
  });
}

Objects WithCaption(const Objects& trees, const std::string& caption) {
  return Search(trees, [&](const Object& object) {
    const Text* text = object.Peek<Text>();
    return text && Trim(WithoutTags(text->GetText())) == caption;
  });
}

// Takes `[N]` off the end of a step.
std::optional<int> TakeIndex(std::string& step) {
  // `Button[2]` gives 2 and leaves `Button`. Brackets that hold no whole number stay part of the
  // step, and no index is returned.
  const std::size_t open = step.rfind('[');
  if (open == step.npos || !step.ends_with(']')) return std::nullopt;
  const auto index = ParseInt(step.substr(open + 1, step.size() - open - 2));
  if (index) step.erase(open);
  return index;
}

// A word that is both a class and a name means the class at the start of a path, and the name
// later.
Objects FindStep(const Objects& trees, std::string step, bool first) {
  const std::optional<int> index = TakeIndex(step);
  Objects found;
  if (step.starts_with('@')) {
    found = WithCaption(trees, step.substr(1));
  } else {
    // The second search runs just when the first found nothing, so matches by class and by name
    // are not mixed in one result.
    found = (first ? WithClass : WithName)(trees, step);
    if (found.empty()) found = (first ? WithName : WithClass)(trees, step);
  }
  if (!index) return found;
  // Indices count from zero. One that is negative or too large gives an empty list, as if nothing
  // had matched.
  return *index >= 0 && *index < Count(found) ? Objects{found[*index]} : Objects{};
}

std::optional<std::string> ReadOfObject(const Object& object, std::string_view name) {
  if (name == "name") return object.name;
  if (name == "path") return object.Path();
  if (name == "tag") return object.Tag();
  if (name == "x") return ShowValue(object.Position().x);
  if (name == "y") return ShowValue(object.Position().y);
  if (name == "rot") return ShowValue(object.Rotation());
  if (name == "scale") return ShowValue(object.LocalScale().x);
  if (name == "children") return ShowValue(object.ChildCount());
  return std::nullopt;
}

// The whole text has to be a number: `12` is one, while `12 s` and an empty text are not.
std::optional<double> AsNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

class Hasher {
 public:
  void Add(std::string_view text) {
    for (const unsigned char byte : text) value = (value ^ byte) * kPrime;
    // The extra multiplication marks where a text ends, so that "ab" then "c" hashes differently
    // from "a" then "bc".
    value *= kPrime;
  }
  std::uint64_t value = 0xcbf29ce484222325;

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;
};

void HashBehaviour(Hasher& hash, const Behaviour& behaviour) {
  const TypeInfo& type = behaviour.type();
  for (const FieldInfo& field : type.fields) hash.Add(field.codec->show(field.In(&behaviour)));
  for (const WatchInfo& watch : type.watches) {
    try {
      hash.Add(*type.Show(&behaviour, watch.name));
    } catch (const std::exception&) {
      // Show throws before Add is reached, so a failing watch adds this word alone, and two runs
      // in which the same watch fails still agree.
      hash.Add("unreadable");  // a getter may count on its unit being in play
    }
  }
}

// Values that belong to no object, and so are written without a dot. Each is a function, called
// anew at every read.
const ValueSet kValues{
    {"scene", [] { return Scenes::ActiveName(); }},
    {"time", [] { return ShowValue(Time::Now()); }},
    {"timeScale", [] { return ShowValue(Time::Scale()); }},
    {"quit", [] { return ShowValue(Engine::QuitAsked()); }},
    {"hash", [] { return fmt::format("{:016x}", StateHash()); }},
};

}  // namespace

Objects FindAll(const std::string& target) {
  Objects trees = Object::Roots();
  Objects found;
  bool first = true;
  // A doubled slash stands for a slash inside a name. It is hidden from Split as the character 1
  // and put back afterwards: `A//B/C` gives the steps `A/B` and `C`.
  for (const std::string& step : Split(Replace(target, "//", "\x01"), "/")) {
    found = FindStep(trees, Replace(step, "\x01", "/"), std::exchange(first, false));
    trees.clear();
    for (const Object* object : found) {
      // The children become whole trees to search, so the next step matches at any depth below
      // this one, not just directly under it.
      for (const auto& child : object->Children()) trees.push_back(child);
    }
  }
  return found;
}

Ref<Object> FindTarget(const std::string& target) {
  const Objects found = FindAll(target);
  if (found.empty()) throw Failure("there is no '" + target + "'");
  return found.front();
}

Member::Member(const std::string& text) {
  // The last dot divides, so a target may have dots of its own: `A.b.x` is the name `x` of the
  // target `A.b`.
  const std::size_t dot = text.rfind('.');
  if (dot == text.npos) throw Failure("'" + text + "' is not of the form TARGET.name");
  target = text.substr(0, dot);
  name = text.substr(dot + 1);

  // `path:Class` picks one of the object's behaviours; otherwise the last step may name one.
  const std::size_t colon = target.rfind(':');
  // A colon counts as a separator just when a known class follows it. Otherwise it stays in the
  // target and is searched for as part of a name.
  const TypeInfo* picked =
      colon == target.npos ? nullptr : TypeInfo::Find(target.substr(colon + 1));
  objects = FindAll(picked ? target.substr(0, colon) : target);
  std::string lastStep = Split(target, "/").back();
  // The index has to go before the class lookup, so that `Panel/Button[1]` prefers behaviours of
  // the class `Button`.
  TakeIndex(lastStep);
  const TypeInfo* preferred = picked ? picked : TypeInfo::Find(lastStep);
  for (const Object* object : objects) {
    // Marks where this object's behaviours begin. A preferred one is inserted there, ahead of its
    // siblings but behind those of earlier objects, which keeps the order of FindAll.
    const auto own = std::ssize(behaviours);
    for (const auto& behaviour : object->Behaviours()) {
      if (preferred && behaviour->type().IsA(*preferred)) {
        behaviours.insert(behaviours.begin() + own, behaviour.get());
      } else if (!picked) {
        behaviours.push_back(behaviour.get());
      }
    }
  }
}

std::optional<std::string> ReadNamedValue(const std::string& name) {
  if (const NamedValue* value = ValueSet::Find(name)) return value->read();
  const Member member(name);
  const int active = static_cast<int>(
      std::ranges::count_if(member.objects, [](const auto& object) { return object->Active(); }));
  // These two come before the test for an empty result, so they answer false for a missing object
  // where other names give nothing.
  if (member.name == "exists") return ShowValue(!member.objects.empty());
  if (member.name == "active") return ShowValue(active > 0);

  for (const Behaviour* behaviour : member.behaviours) {
    // The first behaviour that knows the name wins, so a behaviour's own `x` hides the object's
    // position.
    if (auto shown = behaviour->type().Show(behaviour, member.name)) return shown;
  }
  // Counts the active matches alone, and gives 0 when there is no object.
  if (member.name == "count") return ShowValue(active);
  if (member.objects.empty()) return std::nullopt;
  if (auto shown = ReadOfObject(*member.objects.front(), member.name)) return shown;
  throw Failure(fmt::format("'{}' has no value '{}'; `dump {}` lists what it has", member.target,
                            member.name, member.target));
}

Condition::Condition(const Names& words) {
  if (words.size() != 1 && words.size() != 3) {
    throw Failure("a condition is VALUE, or VALUE OPERATOR TEXT");
  }
  value_ = words[0];
  if (words.size() == 1) return;
  operator_ = words[1];
  wanted_ = words[2];
  // Holds relies on this check: whatever passes its earlier tests is taken there for one of `<`,
  // `<=`, `>` and `>=`.
  if (!Contains(Split("== != < <= > >= ~ contains lacks", " "), operator_)) {
    throw Failure("unknown operator '" + operator_ + "'");
  }
}

bool Condition::Holds() const {
  constexpr double kNear = 0.01;
  const std::optional<std::string> shown = ReadNamedValue(value_);
  // Without an object every operator fails, `!=` and `lacks` included, so waiting for a value to
  // differ also waits for the object to exist.
  if (!shown) return false;
  if (operator_ == "contains") return Contains(*shown, wanted_);
  if (operator_ == "lacks") return !Contains(*shown, wanted_);

  const std::optional<double> left = AsNumber(*shown), right = AsNumber(wanted_);
  const bool numbers = left && right;
  if (operator_ == "==" || operator_ == "!=") {
    // Two numbers compare by value, so `1.0` equals `1`; otherwise the texts must be identical.
    // The outer comparison turns the result round for `!=`.
    return (numbers ? *left == *right : *shown == wanted_) == (operator_ == "==");
  }
  if (!numbers) return false;
  if (operator_ == "~") return std::abs(*left - *right) <= kNear;
  // Equal numbers satisfy `<=` and `>=`, which end in `=`. Beyond this line only unequal ones
  // remain: for `3 > 5`, 3 < 5 is true but the operator does not start with `<`, so the result is
  // false.
  if (*left == *right) return operator_.ends_with('=');
  return (*left < *right) == operator_.starts_with('<');
}

std::string Condition::Explain() const {
  const std::optional<std::string> shown = ReadNamedValue(value_);
  return fmt::format("wanted {} {} {}, but {}", value_, operator_, wanted_,
                     shown ? "it is " + *shown : "there is no such object");
}

std::uint64_t StateHash() {
  Hasher hash;
  hash.Add(fmt::format("{} {}", RandomState(), Time::Ticks()));
  for (Object* root : Object::Roots()) {
    Walk(*root, [&hash](const Object& object) {
      hash.Add(object.name);
      // This ends the visit to one object, not the walk: an inactive object adds just its name,
      // and its children are still visited.
      if (!object.Active()) return;
      hash.Add(ShowValue(object.Position()));
      for (const auto& behaviour : object.Behaviours()) HashBehaviour(hash, *behaviour);
    });
  }
  return hash.value;
}

}  // namespace tupsanor
