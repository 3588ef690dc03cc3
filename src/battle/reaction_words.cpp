/*
 * Shows a reaction's name as a coloured word that pops up near the target, drifts upward and
 * fades. ShowText takes a copy from the ready stock, places it in the UI's bar layer and hands it
 * the name; from then on the word's own Update moves it and steps its life. The manager's Update
 * tops up the stock a few copies at a time.
 */
#include "battle/reaction_words.h"

#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace tupsanor {
namespace {

constexpr std::pair<std::string_view, Color> kWordColors[] = {
    {"感电", Color::Rgb(0xd484f7)},   {"蔓激化", Color::Rgb(0x0bd13d)},
    {"原激化", Color::Rgb(0x0bd13d)}, {"绽放", Color::Rgb(0x0bd13d)},
    {"免疫", Color::Rgb(0x868686)},   {"超激化", Color::Rgb(0xdb93ff)},
    {"超绽放", Color::Rgb(0xdb93ff)}, {"烈绽放", Color::Rgb(0xff9b00)},
    {"燃烧", Color::Rgb(0xff9b00)},   {"结晶", Color::Rgb(0xff9b00)},
    {"冻结", Color::Rgb(0x93f0ff)},   {"扩散", Color::Rgb(0x6dffcb)},
    {"融化", Color::Rgb(0xffcd66)},   {"蒸发", Color::Rgb(0xffcd66)},
    {"超导", Color::Rgb(0xbeb1fc)},   {"超载", Color::Rgb(0xf36c94)},
};

constexpr float kScatter = 10;
constexpr Vec2 kRise{0, 5};
constexpr float kRiseSeconds = 10;
constexpr PopUp::Ending kEnding{.holdSeconds = 1, .fadeFrames = 20};
// A burst may set off some seventy reactions in one step; between bursts the words are copied
// ahead, a few a frame, as the damage numbers are.
constexpr int kReadyWords = 96;
constexpr int kWordsMadePerFrame = 4;

}  // namespace

REGISTER_TYPE(元素反应文字, Behaviour);
REGISTER_TYPE(元素反应文字管理器, Behaviour);

void 元素反应文字::Describe(Type<元素反应文字>& type) { type.Field("text", &元素反应文字::text); }

void 元素反应文字::ShowElementalReactionsText(const std::string& reactionName) {
  text->SetText(reactionName);
  text->swells = true;
  const Vec2 scatter{RandomFloat(-kScatter, kScatter), RandomFloat(-kScatter, kScatter)};
  object()->SetLocalPosition(object()->LocalPosition() + scatter);
  // A name missing from the table leaves the text in the colour it came with.
  for (const auto& [name, color] : kWordColors) {
    if (name == reactionName) text->color = color;
  }
  // Taken after the scatter, so that the word rises 5 above its scattered place rather than above
  // the point it was given.
  riseTarget_ = object()->LocalPosition() + kRise;
  Rise();
  life_.Pop(*object(), object()->LocalScale(), {1, 1}, kEnding);
}

void 元素反应文字::Update() {
  if (life_.JustBegun()) return;
  Rise();
  life_.Step(*object(), *text);
}

// A step at once, then one a frame, for ten seconds at most.
void 元素反应文字::Rise() {
  if (risen_ >= kRiseSeconds) return;
  // The fraction applies to the distance still left, not to the whole path: 1 s in, with 5 to go,
  // a step covers 0.5. The first step has fraction 0 and only starts the clock.
  object()->SetLocalPosition(Lerp(object()->LocalPosition(), riseTarget_, risen_ / kRiseSeconds));
  // At time scale 0 the scaled delta would be 0 as well, so real time keeps the words rising.
  risen_ += Time::Scale() == 0 ? Time::RealDelta() : Time::Delta();
}

void 元素反应文字管理器::Describe(Type<元素反应文字管理器>& type) {
  type.Field("Text", &元素反应文字管理器::Text);
}

元素反应文字管理器::~元素反应文字管理器() = default;

void 元素反应文字管理器::ShowText(const std::string& reactionName, Vec2 pos) {
  const Ref<UIManager> ui = UIManager::Instance();
  Words()
      .Instantiate({.parent = ui->BarLayer(), .position = pos})
      ->Get<元素反应文字>()
      ->ShowElementalReactionsText(reactionName);
  ui->ShowTutorialEntries("元素反应·" + reactionName);
}

void 元素反应文字管理器::Update() { Words().Refill(); }

ReadyCopies& 元素反应文字管理器::Words() {
  // Built on first use, because Text is still null while the constructor runs.
  if (!words_) words_ = std::make_unique<ReadyCopies>(Text, kReadyWords, kWordsMadePerFrame);
  return *words_;
}

}  // namespace tupsanor
