// The cost of drawing: many sprites beside a bare SDL loop, changing numbers, a clip, a still
// picture.
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "platform/render/painter.h"
#include "platform/render/textures.h"
#include "platform/system/engine.h"
#include "platform/system/files.h"
#include "platform/system/window.h"
#include "platform/ui/ui.h"
#include "platform/video/video_player.h"

namespace tupsanor {
namespace {

constexpr int kSprites = 1500;
constexpr float kSpriteScale = 0.5f;

// Members are built in the order written: the engine comes first because it is given the content
// folder from which the sprite is loaded.
struct Studio {
  Engine engine{{.contentDir = DefaultContentFolder()}};
  Window window{"bench", Window::Kind::Offscreen};
  const Sprite* sprite = LoadResource<Sprite>("图片/单位/Quenmar");

  // Reading a pixel back waits until the frame is really drawn.
  void Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window.Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  }

  // Measures frames after a warm-up.
  void Measure(benchmark::State& state, const std::function<void()>& change) {
    // The change comes before the engine's frame, and the wait for the pixel is inside, so the
    // measured time covers the update and the finished drawing.
    const auto frame = [&] {
      change();
      engine.Frame();
      window.Present();
      Finish();
    };
    for (int i = 0; i < 12; ++i) frame();
    Painter& painter = window.GetPainter();
    // Read after the warm-up, so the first transfers of the pictures don't count. The counter is a
    // total over the run, not a figure for each frame.
    const int uploads = painter.GetTextures().Uploads();
    for ([[maybe_unused]] auto _ : state) frame();
    state.counters["uploads"] = painter.GetTextures().Uploads() - uploads;
    state.counters["batches"] = painter.BatchCount();
  }
};

Vec2 Somewhere() { return {RandomFloat(-9, 9), RandomFloat(-5, 5)}; }

std::vector<Ref<Object>> Scatter(const Sprite* sprite) {
  std::vector<Ref<Object>> objects;
  for (int i = 0; i < kSprites; ++i) {
    const Ref<Object> object = objects.emplace_back(Object::Create("sprite"));
    object->SetPosition(Somewhere());
    object->SetLocalScale(kSpriteScale);
    const auto renderer = object->Add<SpriteRenderer>();
    renderer->sprite = sprite;
    // 37 and 500 share no factor, so the 1500 sprites use each of the 500 orders three times, and
    // sprites made one after another lie far apart in the order: 0, 37, 74.
    renderer->sortingOrder = i * 37 % 500;
  }
  return objects;
}

// The baseline for Sprites: the same count, scale and spread, but drawn by direct SDL calls
// without the engine's frame.
void SpritesBare(benchmark::State& state) {
  Studio studio;
  SDL_Renderer* renderer = studio.window.Renderer();
  const Patch patch = studio.window.GetPainter().GetTextures().Picture(*studio.sprite, 6);
  SDL_SetTextureBlendMode(patch.texture, SDL_BLENDMODE_BLEND);
  int side = 0;
  SDL_QueryTexture(patch.texture, nullptr, nullptr, &side, nullptr);
  // The texture's width serves for both axes, so the texture is taken to be square.
  const Bounds uv{patch.uv.min * float(side), patch.uv.max * float(side)};
  // The top edge is at uv.max.y, which is the smaller number here, so the height is negated. With
  // a side of 1024 and uv from (0, 0.5) to (0.25, 0.25), the source is 256 by 256 at (0, 256).
  const SDL_Rect source{ToInt(uv.min.x), ToInt(uv.max.y), ToInt(uv.Size().x), ToInt(-uv.Size().y)};
  const View view = View::Current();
  const Vec2 size =
      studio.sprite->size * kSpriteScale * view.PixelsPerUnit() / Sprite::kArtUnitsPerWorldUnit;
  std::vector<SDL_FRect> boxes;
  for (int i = 0; i < kSprites; ++i) {
    // SDL places a box by its top left corner, so half the size is taken off the centre.
    const Vec2 corner = view.WorldToScreen(Somewhere()) - size / 2;
    boxes.push_back({corner.x, corner.y, size.x, size.y});
  }
  double angle = 0;
  const auto frame = [&] {
    SDL_RenderClear(renderer);
    for (const SDL_FRect& box : boxes) {
      // A null centre turns the sprite about the middle of its box.
      SDL_RenderCopyExF(renderer, patch.texture, &source, &box, ++angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    studio.Finish();
  };
  // One untimed frame takes the costs of the first drawing.
  frame();
  for ([[maybe_unused]] auto _ : state) frame();
}
BENCHMARK(SpritesBare)->Unit(benchmark::kMillisecond)->UseRealTime();

void Sprites(benchmark::State& state) {
  Studio studio;
  const auto objects = Scatter(studio.sprite);
  int angle = 0;
  studio.Measure(state, [&] {
    // The angle runs on across sprites and frames. 1500 steps leave 60 after whole turns, so the
    // first sprite goes from 1 to 61 degrees and every sprite changes in each frame.
    for (const auto& object : objects) object->SetLocalRotation(float(++angle % 360));
  });
}
BENCHMARK(Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void SpritesStill(benchmark::State& state) {
  Studio studio;
  Scatter(studio.sprite);
  // Nothing changes between frames, so the gap to Sprites shows what turning them costs.
  studio.Measure(state, [] {});
}
BENCHMARK(SpritesStill)->Unit(benchmark::kMillisecond)->UseRealTime();

void ChangingNumbers(benchmark::State& state) {
  Studio studio;
  const Ref<Object> canvas = Object::Create("canvas");
  canvas->Add<Canvas>();
  std::vector<Ref<Text>> numbers;
  for (int i = 0; i < 200; ++i) {
    const Ref<Object> object = Object::Create("number", canvas);
    numbers.emplace_back(object->Add<Text>())->outline = 1;
    object->SetPosition(Somewhere());
  }
  studio.Measure(state, [&] {
    // With 200 draws from so wide a range, a number seldom keeps its text from one frame to the
    // next.
    for (const auto& number : numbers) number->SetText(RandomInt(0, 100'000));
  });
}
BENCHMARK(ChangingNumbers)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlayingAClip(benchmark::State& state) {
  Studio studio;
  const Ref<Object> canvas = Object::Create("canvas");
  canvas->Add<Canvas>();
  const Ref<VideoPlayer> player = canvas->Add<VideoPlayer>();
  canvas->Add<VideoImage>()->source = player;
  player->clip = LoadResource<VideoClip>("图片/对话/视频/风暴平息");
  // The two handlers form a loop, prepared to Play and finished to Prepare, so the clip lasts
  // however long the benchmark runs. They are added before the first Prepare so that its event
  // finds them.
  player->prepared.Add(player.get(), &VideoPlayer::Play);
  player->finished.Add(player.get(), &VideoPlayer::Prepare);
  player->Prepare();
  studio.Measure(state, [] {});
}
BENCHMARK(PlayingAClip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tupsanor
