// The commands that run the game, look at it and reach into it.

#include "playtest/playthrough.h"
#include "playtest/probe.h"
#include "playtest/script.h"

namespace tupsanor {
namespace {

void Start(Playthrough& play, const Names& words) {
  if (play.Started()) throw Failure("`start` must come before the game is used");
  // A bare `start` clears the default scene and so asks for an empty stage. A script that leaves
  // `start` out gets the default scene with its first command that needs the game.
  play.options.firstScene = words.empty() ? "" : words[0];
  play.EnsureStarted();
}

void Restart(Playthrough& play, const Names&) {
  // Stopping first also lets options that were changed during the run take effect, as they are
  // read at the next start.
  play.Stop();
  play.EnsureStarted();
}

void Dev(Playthrough& play, const Names&) {
  if (play.Started()) throw Failure("`dev` must come before the game is used");
  play.options.engine.dev = true;
}

void Size(Playthrough& play, const Names& words) {
  play.Resize(SizeWord(words[0]));
  // Before the start there is no frame to run, and the size simply waits for the game.
  if (play.Started()) play.Frames();
}

void Scene(Playthrough& play, const Names& words) {
  Scenes::Load(words[0]);
  play.Frames();
}

void WaitUntil(Playthrough& play, Names words) {
  float seconds = 60;
  // At least three words are needed, so that something is left for the condition. `A.x > 3 within
  // 10` becomes the condition `A.x > 3` and a limit of 10 seconds.
  if (words.size() > 2 && words[words.size() - 2] == "within") {
    seconds = FloatWord(words.back());
    words.resize(words.size() - 2);
  }
  // Built before the wait, so that a malformed condition fails at once and not after the time has
  // run out.
  const Condition condition(words);
  if (play.RunUntil([&] { return condition.Holds(); }, seconds)) return;
  // Explain reads the value again, so the message shows what it is after the last frame.
  throw Failure(fmt::format("timed out after {} s: {}", seconds, condition.Explain()));
}

void WaitFor(Playthrough& play, const Names& words) {
  if (words[0] == "until") return WaitUntil(play, {words.begin() + 1, words.end()});
  // These are seconds of game time at 60 frames each: `wait 0.5` runs 30 frames however long they
  // take, whereas the limit of `until` is in real seconds.
  if (words.size() == 1) return play.Frames(RoundToInt(FloatWord(words[0]) * 60));
  // A lone word has returned above, so there is a second one to look at. The prefix lets both `1
  // frame` and `2 frames` through.
  if (words.size() > 2 || !words[1].starts_with("frame")) throw Failure("wait for what?");
  play.Frames(IntWord(words[0]));
}

// Tests once, without running a frame, so the value must already be right.
void Expect(Playthrough&, const Names& words) {
  const Condition condition(words);
  if (!condition.Holds()) throw Failure(condition.Explain());
}

void ExpectError(Playthrough& play, const Names& words) {
  if (!play.TakeErrors(words[0])) throw Failure("no logged error contains '" + words[0] + "'");
}

void Print(Playthrough&, const Names& words) {
  for (const std::string& name : words) {
    // A missing object is printed as such, but a name that an existing object lacks still fails in
    // ReadNamedValue.
    fmt::print("{} = {}\n", name, ReadNamedValue(name).value_or("(no such object)"));
  }
}

void Dump(Playthrough&, const Names& words) {
  const Ref<Object> object = FindTarget(words[0]);
  fmt::print("{} at {}\n", object->Path(), ShowValue(object->Position()));
  for (const auto& behaviour : object->Behaviours()) {
    const TypeInfo& type = behaviour->type();
    const auto show = [&](std::string_view name) {
      // The names come from the type's own fields and watches, so Show is expected to know each of
      // them and its result is used unchecked.
      fmt::print("  {}.{} = {}\n", type.name, name, *type.Show(behaviour.get(), name));
    };
    for (const FieldInfo& field : type.fields) show(field.name);
    for (const WatchInfo& watch : type.watches) show(watch.name);
  }
}

// What is inside an inactive object is left out, unless that was asked for by name.
void PrintTree(const Object& object, int depth) {
  Names classes;
  for (const auto& behaviour : object.Behaviours()) classes.emplace_back(behaviour->type().name);
  fmt::print("{:{}}{}{}  {}\n", "", 2 * depth, object.name, object.ActiveSelf() ? "" : " (off)",
             Join(classes, " "));
  // Depth 0 means the object that was asked for by name, which shows its children even when it is
  // off.
  if (depth > 0 && !object.ActiveSelf()) return;
  for (const auto& child : object.Children()) PrintTree(*child, depth + 1);
}

void Tree(Playthrough&, const Names& words) {
  if (!words.empty()) return PrintTree(*FindTarget(words[0]), 0);
  // Roots begin at depth 1, so an inactive root is not mistaken for one asked for by name.
  for (const auto& root : Object::Roots()) PrintTree(*root, 1);
}

// A list or a map is written as in YAML; any other word stands as it is.
Data DataWord(const std::string& word) {
  // `~` is the null of YAML and so goes to the parser too. A word such as `a: b` stays plain text.
  return word.starts_with('[') || word.starts_with('{') || word == "~" ? Data::Parse(word, "value")
                                                                       : Data::Scalar(word);
}

void Call(Playthrough&, const Names& words) {
  const Member member(words[0]);
  for (Behaviour* behaviour : member.behaviours) {
    const MethodInfo* method = behaviour->type().FindMethod(member.name);
    // Behaviours without the method are passed over, and the first that has it is the only one
    // called.
    if (!method) continue;
    // A method with checkArgument set needs the second word, and one without it refuses it, so
    // neither a missing nor a spare argument goes unnoticed.
    if ((method->checkArgument != nullptr) != (words.size() > 1)) {
      throw Failure(member.name + (words.size() > 1 ? " takes no argument" : " takes an argument"));
    }
    return method->Call(*behaviour, words.size() > 1 ? DataWord(words[1]) : Data());
  }
  // Called for its failure alone: a missing target is reported as that, and not as a missing
  // method.
  FindTarget(member.target);
  throw Failure("'" + member.target + "' has no method '" + member.name + "'");
}

void Set(Playthrough&, const Names& words) {
  const Member member(words[0]);
  const Data value = DataWord(words[1]);
  for (Behaviour* behaviour : member.behaviours) {
    if (const FieldInfo* field = behaviour->type().FindField(member.name)) {
      // A behaviour's field comes before the object properties below, and just the first behaviour
      // with such a field is changed.
      return field->codec->load(field->In(behaviour), value, behaviour->object());
    }
  }
  const Ref<Object> object = FindTarget(member.target);
  if (member.name == "active") return object->SetActive(value.AsBool());
  // The position is set as a whole, so the other coordinate is read back and passed along
  // unchanged.
  if (member.name == "x") return object->SetPosition({value.AsFloat(), object->Position().y});
  if (member.name == "y") return object->SetPosition({object->Position().x, value.AsFloat()});
  if (member.name == "rot") return object->SetRotation(value.AsFloat());
  // Setting takes both parts of the scale, although reading `scale` shows x alone.
  if (member.name == "scale") return object->SetLocalScale(ReadValue<Vec2>(value));
  throw Failure("'" + member.target + "' has no field '" + member.name + "'");
}

void InstantiateTemplate(Playthrough& play, const Names& words) {
  const Template* original = LoadResource<Template>(words[0]);
  if (!original) throw Failure("there is no template '" + words[0] + "'");
  Placement placement;
  // `in` is tested before the coordinates, since both forms have three words. Two words pass the
  // limits in the command table and are refused further down.
  if (words.size() == 3 && words[1] == "in") {
    placement.parent = FindTarget(words[2]);
  } else if (words.size() == 3) {
    placement.position = {FloatWord(words[1]), FloatWord(words[2])};
  } else if (words.size() != 1) {
    throw Failure("after the template comes X Y, or `in` and a parent");
  }
  Instantiate(original, placement);
  play.Frames();
}

void Destroy(Playthrough& play, const Names& words) {
  FindTarget(words[0])->Destroy();
  play.Frames();
}

void Animate(Playthrough&, const Names& words) {
  // The animator may sit on a child, so a script can name the character's outermost object.
  const Ref<Animator> animator = FindTarget(words[0])->GetInChildren<Animator>();
  if (!animator || !animator->Has(words[1])) throw Failure("it has no state '" + words[1] + "'");
  animator->PlayFrom(words[1], 0);
}

void Screenshot(Playthrough& play, const Names& words) { play.Screenshot(words[0]); }

// The numbers are the fewest and the most words after the command. For `wait` the longest form has
// six: `until A.x > 3 within 10`. A closing false keeps RunCommand from starting the game first.
const CommandSet kCommands{
    {"start", "[SCENE]", 0, 1, Start, false},
    {"dev", "", 0, 0, Dev, false},
    {"size", "WIDTHxHEIGHT", 1, 1, Size, false},
    {"restart", "", 0, 0, Restart},
    {"scene", "NAME", 1, 1, Scene},
    {"wait", "SECONDS | N frames | until CONDITION [within SECONDS]", 1, 6, WaitFor},
    {"expect", "VALUE [OPERATOR TEXT]", 1, 3, Expect},
    {"expect-error", "TEXT", 1, 1, ExpectError},
    {"print", "VALUE…", 1, kIntMax, Print},
    {"dump", "TARGET", 1, 1, Dump},
    {"tree", "[TARGET]", 0, 1, Tree},
    {"call", "TARGET.METHOD [ARGUMENT]", 1, 2, Call},
    {"set", "TARGET.FIELD VALUE", 2, 2, Set},
    {"instantiate", "TEMPLATE [X Y | in TARGET]", 1, 3, InstantiateTemplate},
    {"destroy", "TARGET", 1, 1, Destroy},
    {"animate", "TARGET STATE", 2, 2, Animate},
    {"screenshot", "FILE.png", 1, 1, Screenshot},
};

}  // namespace
}  // namespace tupsanor
