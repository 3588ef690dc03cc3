/*
 * Carries out the pointer, touch and keyboard commands of playtest scripts, and supplies the
 * gestures that the bot shares. A command's words are resolved to a pixel by PixelOf or AimAtAny,
 * then MovePointer, SetButton and the gestures built on them post the events. Each of those steps
 * lets the game run before the next, so every event meets the state that the one before it has
 * left. What cannot be done is thrown as a Failure with the reason.
 */
#include "playtest/hands.h"

#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "playtest/playthrough.h"
#include "playtest/probe.h"
#include "playtest/script.h"

namespace tupsanor {
namespace {

constexpr int kGestureFrames = 8;

// Gives nothing unless the text is exactly two numbers, as in "3,4.5"; that is how PixelOf tells a
// point from the name of a target.
std::optional<Vec2> ParsePoint(std::string_view text) {
  const Names numbers = Split(text, ",");
  if (numbers.size() != 2 || !ParseFloat(numbers[0]) || !ParseFloat(numbers[1])) return {};
  return Vec2{FloatWord(numbers[0]), FloatWord(numbers[1])};
}

// A caption takes no clicks itself: they go to the control that it is part of.
const Object& ControlOf(const Object& caption) {
  for (const Object* at = &caption; at; at = at->RawParent()) {
    if (at->Peek<ClickHandler>() || at->Peek<PressHandler>()) return *at;
  }
  return caption;
}

// Objects with a Rect are left to Pointer. One in the world only has to be active and on the
// screen; this does not tell whether a control lies over it, so KeepClicking tests that itself.
Pointer::Aim AimAt(const Object& object) {
  if (Rect::Of(object)) return Pointer::AimAt(object);
  if (!object.Active()) return {.obstacle = "is hidden"};
  const Vec2 pixel = View::Current().WorldToScreen(object.Position());
  if (!Bounds{{}, Screen::Size()}.Contains(pixel)) return {.obstacle = "is off the screen"};
  return {pixel};
}

std::vector<Key> KeysWord(const std::string& word) {
  std::vector<Key> keys;
  for (const std::string& name : Split(word, "+")) {
    keys.push_back(ReadValue<Key>(Data::Scalar(name)));
  }
  return keys;
}

// What was sliding past when the pointer set out is aimed at again, until it holds still.
Vec2 SettledPixelOf(Playthrough& play, const std::string& place) {
  constexpr int kMostTries = 60;
  Vec2 pixel = PixelOf(play, place);
  for (int i = 0; i < kMostTries; ++i) {
    MovePointer(play, pixel);
    // Keeps the old aim and takes a new one in a single step. Less than 2 pixels between them
    // counts as still; after 60 rounds the latest pixel is returned without a failure.
    const Vec2 before = std::exchange(pixel, PixelOf(play, place));
    if (Distance(before, pixel) < 2) break;
  }
  return pixel;
}

void Click(Playthrough& play, const Names& words) { ClickAt(play, SettledPixelOf(play, words[0])); }

// For what comes and goes by itself: coins, and the buttons of dialogues and popups.
void KeepClicking(Playthrough& play, const Names& words) {
  constexpr int kMostRounds = 6000;
  constexpr int kFramesBetweenRounds = 6;
  const auto until = std::ranges::find(words, "until");
  // Catches both a missing "until", where the difference is 0, and one with nothing after it,
  // where it is 1.
  if (words.end() - until < 2) throw Failure("keep clicking until what?");
  const Condition condition({until + 1, words.end()});
  for (int round = 0; round < kMostRounds; ++round) {
    for (auto target = words.begin(); target != until; ++target) {
      // Tested before each target and not just once a round, so that no further click follows once
      // the condition holds.
      if (condition.Holds()) return;
      for (const Ref<Object>& object : FindAll(*target)) {
        const std::optional<Vec2> pixel = AimAt(ControlOf(*object)).screen;
        // A coin may be flying behind a button.
        if (!pixel || (!Rect::Of(*object) && Pointer::HitAt(*pixel))) continue;
        ClickAt(play, *pixel);
        // One click for each target and round: it may have changed the scene, and the other
        // objects found are looked up afresh next time.
        break;
      }
    }
    play.Frames(kFramesBetweenRounds);
  }
  // Reached after 6000 rounds of 6 frames, that is 36000 frames besides those spent on clicks.
  throw Failure("timed out: " + condition.Explain());
}

void RightClick(Playthrough& play, const Names& words) {
  ClickAt(play, PixelOf(play, words[0]), MouseButton::Right);
}

void Hover(Playthrough& play, const Names& words) { MovePointer(play, PixelOf(play, words[0])); }

template <bool kDown>
void PressOrRelease(Playthrough& play, const Names& words) {
  // Without a place the button changes where the pointer already is, so a script can press, hover
  // elsewhere and release as separate commands.
  if (!words.empty()) Hover(play, words);
  SetButton(play, MouseButton::Left, kDown);
}

void Drag(Playthrough& play, const Names& words) {
  const Vec2 from = SettledPixelOf(play, words[0]);
  // The end is resolved before the button goes down, so it is where the second place was before
  // the drag moved anything.
  DragBetween(play, from, PixelOf(play, words[1]));
}

void ExpectBlocked(Playthrough&, const Names& words) {
  // AimAtAny gives a missing target no pixel either, which would pass for blocked below; hence the
  // lookup first.
  FindTarget(words[0]);
  // A control only just shown is in reach: the press lands on it, and counts in a moment.
  const Pointer::Aim aim = AimAtAny(words[0]);
  if (aim.screen || aim.settling) throw Failure("'" + words[0] + "' can be clicked");
}

void Wheel(Playthrough& play, const Names& words) {
  Input::Post(WheelEvent{FloatWord(words[0])});
  play.Frames();
}

// Two fingers on a level line through the middle of the screen, each half the distance from it.
// From 200 to 400 pixels, each starts 100 from the centre, is 150 away halfway and ends at 200.
// Both touches are posted before the frames run, so that they move together.
void Pinch(Playthrough& play, const Names& words) {
  const auto touch = [&](float t, Touch::Phase phase) {
    const Vec2 reach{Lerp(FloatWord(words[0]), FloatWord(words[1]), t) / 2, 0};
    Input::Post(Touch{0, Screen::Size() / 2 - reach, phase});
    Input::Post(Touch{1, Screen::Size() / 2 + reach, phase});
    play.Frames();
  };
  touch(0, Touch::Phase::Began);
  for (int i = 1; i <= kGestureFrames; ++i) touch(float(i) / kGestureFrames, Touch::Phase::Moved);
  touch(1, Touch::Phase::Ended);
}

void PressKeys(Playthrough& play, const Names& words) {
  const std::vector<Key> keys = KeysWord(words[0]);
  for (const Key key : keys) Input::Post(KeyEvent{key, true});
  // Seconds are counted as 60 frames each, so 0.5 holds the keys for 30 frames. Even a time of 0
  // holds them for one, so that the press is not released in the same frame.
  play.Frames(words.size() > 1 ? std::max(RoundToInt(FloatWord(words[1]) * 60), 1) : 1);
  for (const Key key : keys) Input::Post(KeyEvent{key, false});
  play.Frames();
}

void TypeText(Playthrough& play, const Names& words) {
  // Without a focused field the text would have nowhere to go, so the script stops here.
  if (!Input::TypingBox()) throw Failure("no input field has the focus");
  Input::Post(TextEvent{words[0]});
  play.Frames();
}

void Copy(Playthrough&, const Names& words) { SetClipboardText(words[0]); }

// Each row gives the name, the usage, the fewest and the most words, and the handler. Handlers
// index their words unchecked up to the minimum, so a lower minimum needs a test in the handler,
// as press and release have for their optional place.
const CommandSet kCommands{
    {"click", "PLACE", 1, 1, Click},
    {"keep-clicking", "TARGET… until CONDITION", 3, kIntMax, KeepClicking},
    {"right-click", "PLACE", 1, 1, RightClick},
    {"hover", "PLACE", 1, 1, Hover},
    {"press", "[PLACE]", 0, 1, PressOrRelease<true>},
    {"release", "[PLACE]", 0, 1, PressOrRelease<false>},
    {"drag", "PLACE PLACE", 2, 2, Drag},
    {"expect-blocked", "TARGET", 1, 1, ExpectBlocked},
    {"wheel", "NOTCHES", 1, 1, Wheel},
    {"pinch", "FROM_PIXELS TO_PIXELS", 2, 2, Pinch},
    {"key", "KEY[+KEY] [SECONDS]", 1, 2, PressKeys},
    {"type", "TEXT", 1, 1, TypeText},
    {"copy", "TEXT", 1, 1, Copy},
};

const ValueSet kValues{
    {"clipboard", ClipboardText},
    {"fullScreen", [] { return ShowValue(Screen::FullScreen()); }},
};

}  // namespace

// The first match with a pixel wins. Otherwise the first failure is kept as the reason, but one
// that is still settling replaces one that is not, so that callers know it is worth waiting.
Pointer::Aim AimAtAny(const std::string& target) {
  // A last part that starts with @ names a caption. Only an active one is traded for its control;
  // a hidden one is aimed at itself.
  const bool byCaption = Split(target, "/").back().starts_with('@');
  std::optional<Pointer::Aim> first;
  for (const Ref<Object>& object : FindAll(target)) {
    Pointer::Aim aim = AimAt(byCaption && object->Active() ? ControlOf(*object) : *object);
    if (aim.screen) return aim;
    if (!first || (aim.settling && !first->settling)) first = std::move(aim);
  }
  return first.value_or(Pointer::Aim{.obstacle = "does not exist"});
}

// A place is a point in the world such as "3,4", a pixel after "px:", or else a target.
Vec2 PixelOf(Playthrough& play, const std::string& place) {
  if (const auto point = ParsePoint(place)) return View::Current().WorldToScreen(*point);
  if (const auto point = place.starts_with("px:") ? ParsePoint(place.substr(3)) : std::nullopt) {
    // Script pixels count from the top, the screen's own from the bottom: on a screen 1080 high,
    // "px:100,80" becomes y 1000.
    return {point->x, Screen::Size().y - point->y};
  }
  // A panel may still be on its way in.
  Pointer::Aim aim;
  // The aim is kept outside the lambda, so after a timeout it still holds the last obstacle for
  // the message.
  if (play.RunUntil([&] { return (aim = AimAtAny(place)).screen.has_value(); }, 1)) {
    return *aim.screen;
  }
  throw Failure("'" + place + "' " + aim.obstacle);
}

void MovePointer(Playthrough& play, Vec2 pixel) {
  Input::Post(MoveEvent{pixel});
  play.Frames();
}

void SetButton(Playthrough& play, MouseButton button, bool down) {
  Input::Post(ButtonEvent{button, down});
  play.Frames();
}

// The pointer arrives before the button goes down, and press and release come in separate steps,
// so the control can react to each in turn.
void ClickAt(Playthrough& play, Vec2 pixel, MouseButton button) {
  MovePointer(play, pixel);
  SetButton(play, button, true);
  SetButton(play, button, false);
}

void DragBetween(Playthrough& play, Vec2 fromPixel, Vec2 toPixel) {
  MovePointer(play, fromPixel);
  SetButton(play, MouseButton::Left, true);
  // Moves in 8 equal steps, so 80 pixels go by in tens and the game sees a path instead of a jump.
  // The last step lands exactly on toPixel before the release.
  for (int i = 1; i <= kGestureFrames; ++i) {
    MovePointer(play, Lerp(fromPixel, toPixel, float(i) / kGestureFrames));
  }
  SetButton(play, MouseButton::Left, false);
}

}  // namespace tupsanor
