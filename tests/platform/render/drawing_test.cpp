/*
 * Draws small scenes into an offscreen window and reads single pixels back, or counts what the
 * painter uploaded. ColorAt captures the window and gives a pixel as three digits, so a test
 * spawns or changes objects and then compares text. ComposeScene advances the painter where no
 * pixel is needed, which ages the textures and shows in the upload counts what had to be read
 * again. The sorting test needs no window and checks DrawingOrder alone.
 */
#include <malloc.h>

#include "platform/render/lines.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/textures.h"
#include "platform/system/screen.h"
#include "platform/system/window.h"
#include "platform/text/text_layout.h"
#include "support/engine_test.h"

namespace tupsanor {
namespace {

class Sketch final : public Behaviour, public Drawable {
 public:
  std::function<void(Painter&)> draw;
  // An empty function throws when called, so draw must be set before the first picture is
  // composed.
  void Draw(Painter& painter) override { draw(painter); }
};
REGISTER_TYPE(Sketch, Behaviour);

constexpr Bitmap::Pixel kRed{255, 0, 0, 255};

// The screen is 108 pixels square: ten to a world unit, with the origin in the middle.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Screen::SetSize({108, 108});
    window.emplace("test", Window::Kind::Offscreen);
    WritePicture("red", 200, [](int, int) { return kRed; });
  }

  void WritePicture(const std::string& name, int side, Bitmap::Pixel (*pixel)(int x, int y)) {
    Bitmap bitmap(side, side);
    // Row 0 is the top of the picture: the corner test below finds its low x and y at the upper
    // left.
    for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = pixel(i % side, i / side);
    WriteContent(name + ".png", "");
    bitmap.SavePng(scratch / "content" / (name + ".png"));
  }

  // As "rgb", a hexadecimal digit to each.
  std::string ColorAt(Vec2 world) {
    const Vec2 pixel = View::Current().WorldToScreen(world);
    // Screen y counts up from the bottom and the rows of the capture count down from the top,
    // hence 107 minus y for 108 rows.
    const Bitmap::Pixel p = window->Capture().At(ToInt(pixel.x), 107 - ToInt(pixel.y));
    return fmt::format("{:x}{:x}{:x}", p.r / 16, p.g / 16, p.b / 16);
  }

  void Draw(std::function<void(Painter&)> draw) {
    Object::Create("sketch")->Add<Sketch>()->draw = std::move(draw);
  }
  Painter& GetPainter() { return window->GetPainter(); }

  std::optional<Window> window;
};

using SortingTest = EngineTest;

TEST_F(SortingTest, GoesByLayerOrderDepthAndTreeAndKeepsGroupsWhole) {
  // The layer decides first: ui comes last despite its order of -9, and ground first despite 900.
  // Then comes the order, then the depth, which puts deep before first and second, then the tree.
  // The group counts as one item of order 5, so hat and body are compared with each other alone.
  // The inactive off is left out.
  Spawn(R"(
scene:
  children:
    ui: {SpriteRenderer: {sortingLayer: UI, sortingOrder: -9}}
    after: {SpriteRenderer: {sortingLayer: Akuma, sortingOrder: 6}}
    group:
      SortingGroup: {sortingLayer: Akuma, sortingOrder: 5}
      children:
        hat: {SpriteRenderer: {sortingLayer: UI, sortingOrder: 900}}
        body: {SpriteRenderer: {sortingOrder: -900}}
        off: {active: false, SpriteRenderer: {}}
    first: {SpriteRenderer: {sortingLayer: Akuma}}
    second: {SpriteRenderer: {sortingLayer: Akuma}}
    deep: {pos: [0, 0, 1], SpriteRenderer: {sortingLayer: Akuma}}
    ground: {SpriteRenderer: {sortingOrder: 900}}
)");
  Names order;
  for (Drawable* each : DrawingOrder()) order.push_back(dynamic_cast<Visual&>(*each).ObjectName());
  EXPECT_EQ(Join(order, " "), "ground deep first second body hat after ui");
}

TEST_F(DrawingTest, BlendsTintFlashAndGlow) {
  Spawn("camera: {Camera: {background: '#0000ff'}}");
  // Over blue, red at alpha 0.6 leaves 153, 0, 102, which reads 906. A flash of 0.4 mixes in that
  // much white, for 255, 102, 102. A full flash turns the colour white but keeps the alpha, so 0.6
  // of white over blue is 99f. Additive red leaves the blue whole.
  const std::pair<const char*, const char*> cases[] = {
      {"color: '#cc0000'", "c00"}, {"color: [1, 1, 1, 0.6]", "906"},
      {"flash: 0.4", "f66"},       {"flash: 1, color: [1, 1, 1, 0.6]", "99f"},
      {"additive: true", "f0f"},
  };
  for (const auto& [fields, color] : cases) {
    const auto object = Spawn(fmt::format("a: {{SpriteRenderer: {{sprite: red, {}}}}}", fields));
    EXPECT_EQ(ColorAt({}), color) << fields;
    object->Destroy();
  }
}

TEST_F(DrawingTest, PicturesStandUprightFlipAndFollowTheCameraAndTheClip) {
  WritePicture("corner", 200,
               [](int x, int y) { return x < 100 && y < 100 ? kRed : Bitmap::White(255); });
  const auto renderer = Spawn("a: {SpriteRenderer: {sprite: corner}}")->Get<SpriteRenderer>();
  Spawn("camera: {pos: [2, 1], Camera: {orthographicSize: 4}}");
  EXPECT_EQ(ColorAt({-0.5f, 0.5f}), "f00");
  EXPECT_EQ(ColorAt({0.5f, 0.5f}), "fff");
  renderer->flipX = true;
  // The clip pose moves the drawn picture and not the object, so the old place turns black; the
  // flip has brought the red corner to the right.
  renderer->clipPose.pos = {3, 0};
  EXPECT_EQ(ColorAt({3.5f, 0.5f}), "f00");
  EXPECT_EQ(ColorAt({0.5f, 0.5f}), "000");
}

TEST_F(DrawingTest, AMaskCutsItsOwnUnitWithinItsOrders) {
  const auto unit = Spawn(R"(
unit:
  children:
    mask: {pos: [0, -1], SpriteMask: {size: [20, 2], backSortingOrder: 4, frontSortingOrder: 5}}
    model:
      SortingGroup: {sortingOrder: 5}
      children:
        out: {SpriteRenderer: {sprite: red, maskInteraction: VisibleOutside}}
        in: {pos: [3, 0], SpriteRenderer: {sprite: red, maskInteraction: VisibleInside}}
)");
  // The mask covers y from -2 to 0, so each column is read once above its edge and once below.
  const auto column = [&](float x) { return ColorAt({x, 0.5f}) + " " + ColorAt({x, -0.5f}); };
  EXPECT_EQ(column(0), "f00 000");
  EXPECT_EQ(column(3), "000 f00");
  // The mask acts on orders above 4 up to 5. At 4 the group is out of its reach: the outside
  // picture shows whole and the inside one nowhere.
  unit->GetInChildren<SortingGroup>()->sortingOrder = 4;
  EXPECT_EQ(column(0), "f00 f00");
  EXPECT_EQ(column(3), "000 000");
}

TEST_F(DrawingTest, ClipsNestAndAFailedDrawableLeavesNoneBehind) {
  // This clip is still pushed when the function throws; were it left on the stack, the next
  // drawable would be cut away too.
  Draw([](Painter& painter) {
    painter.PushClip(Bounds{});
    throw std::runtime_error("broken");
  });
  Draw([](Painter& painter) {
    const Vec2 triangle[] = {{0, 0}, {0, 4}, {4, 0}};
    painter.PushClip(triangle);
    painter.PushClip({{1, -5}, {5, 5}});
    painter.Quad(Brush{}, Bounds::Around({}, {10, 10}), kWhite);
  });
  // The three points lie in both clips, in the triangle but left of the box, and in the box but
  // beyond the triangle.
  EXPECT_EQ(ColorAt({1.5f, 1}) + ColorAt({0.5f, 1}) + ColorAt({3, 3}), "fff000000");
  EXPECT_TRUE(Contains(TakeErrors(), "broken"));
}

TEST_F(DrawingTest, FineDetailShrinksToItsAverage) {
  // One column in four is opaque red, so the premultiplied mean is 255 / 4, rounded to 64, which
  // reads 4. The clear columns hold green, which would show if colours were averaged before being
  // multiplied by alpha.
  WritePicture("stripes", 512, [](int x, int) {
    return x % 4 == 0 ? kRed : Bitmap::Pixel{0, 255, 0, 0};
  });
  Spawn("a: {SpriteRenderer: {sprite: stripes}}");
  for (const float x : {-1.f, 0.f, 0.1f, 0.2f}) EXPECT_EQ(ColorAt({x, 0}), "400");
}

TEST_F(DrawingTest, SmallThingsShareABatchAndAStillSceneIsNotRedrawn) {
  const auto object = Spawn(R"(
a:
  SpriteRenderer: {sprite: red, flash: 0.5}
  LineRenderer: {points: [[0, 0], [3, 3]], additive: true}
)");
  Draw(
      [](Painter& painter) { TextLayout("字", {.size = 2}, {}).Draw(painter, {.outline = 0.1f}); });
  EXPECT_TRUE(GetPainter().ComposeScene());
  EXPECT_EQ(GetPainter().BatchCount(), 1);
  // ComposeScene tells whether it had to draw: this second call finds nothing changed, while a
  // move of a tenth of a pixel is enough for a new picture.
  EXPECT_FALSE(GetPainter().ComposeScene());
  object->Move({0.01f, 0});
  EXPECT_TRUE(GetPainter().ComposeScene());
}

// An effect that comes back now and then must not read its file each time.
TEST_F(DrawingTest, ALargePictureStaysWhileItsSceneLastsAndGoesWhenTheNextLeavesItUndrawn) {
  WriteContent("scenes/next.yaml", "n: {}");
  WritePicture("backdrop", 600, [](int, int) { return kRed; });
  const auto object = Spawn("a: {scale: 10, SpriteRenderer: {sprite: backdrop}}");
  EXPECT_EQ(ColorAt({}), "f00");
  const Textures& textures = GetPainter().GetTextures();
  const int uploads = textures.Uploads();
  object->SetActive(false);
  // Going unseen for longer than kFramesKept does not drop the picture while its scene lasts;
  // after a load a shorter wait does, and the count falls by one texture.
  for (int i = 0; i <= 2 * Textures::kFramesKept; ++i) GetPainter().ComposeScene();
  object->SetActive(true);
  EXPECT_EQ(ColorAt({}), "f00");
  EXPECT_EQ(textures.Uploads(), uploads);

  const int textureCount = textures.TextureCount();
  Scenes::Load("next");
  Frames();
  for (int i = 0; i <= Textures::kFramesKept; ++i) GetPainter().ComposeScene();
  EXPECT_EQ(textures.TextureCount(), textureCount - 1);
  Spawn("b: {scale: 10, SpriteRenderer: {sprite: backdrop}}");
  EXPECT_EQ(ColorAt({}), "f00");
}

// A shrinking effect finds each smaller size ready; one that grows is read at most twice.
TEST_F(DrawingTest, APictureIsReadWithItsSmallerSizesAndAGrowingOneAtTwiceTheSizeAsked) {
  const auto object = Spawn("a: {scale: 0.5, SpriteRenderer: {sprite: red}}");
  EXPECT_EQ(ColorAt({}), "f00");
  Textures& textures = GetPainter().GetTextures();
  const int uploads = textures.Uploads();
  for (const float scale : {0.3f, 0.1f, 0.05f, 0.02f}) {
    object->SetLocalScale(scale);
    GetPainter().ComposeScene();
  }
  EXPECT_EQ(textures.Uploads(), uploads);

  // Growing past the size read costs a new upload, made with room to spare, so the next doubling
  // costs none.
  object->SetLocalScale(1);
  GetPainter().ComposeScene();
  const int grown = textures.Uploads();
  EXPECT_GT(grown, uploads);
  object->SetLocalScale(2);
  EXPECT_EQ(ColorAt({}), "f00");
  EXPECT_EQ(textures.Uploads(), grown);

  const Sprite& red = *LoadResource<Sprite>("red");
  // With true the picture is made ready for a flash as well, and the flash below uploads nothing.
  textures.Prepare(red, 1, true);
  const int prepared = textures.Uploads();
  object->Get<SpriteRenderer>()->flash = 1;
  EXPECT_EQ(ColorAt({}), "fff");
  EXPECT_EQ(textures.Uploads(), prepared);
}

// A level makes ready more than its scene would begin with; a long fight must not reload it all.
TEST_F(DrawingTest, AnAtlasFilledByMakingReadyIsKeptThroughALongScene) {
  Textures& textures = GetPainter().GetTextures();
  for (int i = 0; i < 40; ++i) {
    const std::string name = fmt::format("p{}", i);
    WritePicture(name, 512, [](int, int) { return kRed; });
    textures.Prepare(*LoadResource<Sprite>(name), 1);
    textures.Prepare(*LoadResource<Sprite>(name), 1, true);
  }
  // The long scene proves something only if the pictures have filled several textures, since it
  // then draws just one of them.
  ASSERT_GT(textures.TextureCount(), 6);
  Spawn("a: {scale: 0.5, SpriteRenderer: {sprite: p0}}");
  EXPECT_EQ(ColorAt({}), "f00");
  const int uploads = textures.Uploads();
  for (int i = 0; i <= 11 * Textures::kFramesKept; ++i) GetPainter().ComposeScene();
  EXPECT_EQ(ColorAt({}), "f00");
  EXPECT_EQ(textures.Uploads(), uploads);
}

TEST_F(DrawingTest, ACorruptPictureIsLoggedOnceAndTheRestIsDrawn) {
  WritePicture("cut", 200, [](int, int) { return kRed; });
  // The first 80 bytes still hold the header, so cut can be spawned without an error and fails
  // when its pixels are read; junk fails at once.
  std::filesystem::resize_file(scratch / "content/cut.png", 80);
  Spawn("a: {SpriteRenderer: {sprite: cut}}");
  WriteContent("junk.png", "not a picture at all");
  Spawn(R"(b: {SpriteRenderer: {sprite: junk},
               children: {c: {pos: [3, 0], SpriteRenderer: {sprite: red}}}})");
  EXPECT_EQ(TakeErrors(), "junk: not a PNG picture");
  EXPECT_EQ(ColorAt({3, 0}), "f00");
  EXPECT_TRUE(Contains(TakeErrors(), "cut.png"));
  EXPECT_EQ(ColorAt({}), "000");
}

TEST_F(DrawingTest, TextFillsItsBoxInItsTagColourInsideItsOutline) {
  Draw([](Painter& painter) {
    TextLayout("<color=red>■", {.size = 6, .align = TextAlign::Centre}, {})
        .Draw(painter, {.color = kWhite, .outline = 1, .outlineColor = Color::Rgb(0x00ff00)});
  });
  for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    EXPECT_EQ(ColorAt(side * 2) + ColorAt(side * 2.9f) + ColorAt(side * 3.9f), "f000f0000");
  }
}

// A number that a hit throws up pops from three and a half times its size down to it.
TEST_F(DrawingTest, ATextThatSwellsComesInAFewSizesAndAddsNoneWhenItPopsAgain) {
  float size = 0;
  Draw([&](Painter& painter) {
    TextLayout("■", {.size = size, .align = TextAlign::Centre}, {})
        .Draw(painter, {.color = kWhite, .swells = true});
  });
  const Textures& textures = GetPainter().GetTextures();
  const auto pop = [&] {
    // About 75 sizes pass by here, far more than the uploads allowed.
    for (size = 5.25f; size > 1.5f; size -= 0.05f) GetPainter().ComposeScene();
    size = 1.5f;
    return ColorAt({});
  };
  const int before = textures.Uploads();
  EXPECT_EQ(pop(), "fff");
  const int popped = textures.Uploads();
  EXPECT_LE(popped - before, 10);  // eight sizes and a new page
  EXPECT_EQ(pop(), "fff");
  EXPECT_EQ(textures.Uploads(), popped);
}

// A digit that first shows late in a long fight finds itself ready.
TEST_F(DrawingTest, TheFirstDigitOfASizeBringsTheOthers) {
  std::string number = "12";
  Draw([&](Painter& painter) { TextLayout(number, {.size = 2}, {}).Draw(painter, {}); });
  GetPainter().ComposeScene();
  const Textures& textures = GetPainter().GetTextures();
  const int uploads = textures.Uploads();
  number = "3456789";
  GetPainter().ComposeScene();
  EXPECT_EQ(textures.Uploads(), uploads);
}

TEST_F(DrawingTest, ALivePictureShowsEachRevision) {
  LivePicture picture{1, 1, {255, 0, 0, 255}};
  Draw([&](Painter& painter) { painter.Quad(picture, Bounds::Around({}, {2, 2}), kWhite); });
  EXPECT_EQ(ColorAt({}), "f00");
  picture = {1, 1, {0, 0, 255, 255}, 1};
  EXPECT_EQ(ColorAt({}), "00f");
}

// Nothing swaps the buffers of an offscreen window, and a driver that is never handed the frames
// keeps them all, with every texture that they drew from.
TEST_F(DrawingTest, AnOffscreenWindowKeepsNoOldFramesInTheDriver) {
  // A live picture that changes its size is given a new texture.
  LivePicture picture;
  Draw([&](Painter& painter) { painter.Quad(picture, Bounds::Around({}, {2, 2}), kWhite); });
  const auto present = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The side changes between 256 and 257, so each frame needs another texture.
      const int side = 256 + i % 2;
      picture = {side, side, std::vector<std::uint8_t>(side * side * 4, 255)};
      window->Present();
    }
  };
  // The driver may hold a few frames in flight.
  present(200);
  const auto before = static_cast<double>(mallinfo2().uordblks);
  // Four hundred kept pictures of 256 by 256 at four bytes would take 100 MiB, well over the 40
  // allowed.
  present(400);
  // Kept frames would hold about a third of a megabyte each; the allocator's own slack is far less.
  EXPECT_LT(static_cast<double>(mallinfo2().uordblks) - before, 40 << 20);
}

TEST_F(DrawingTest, ATrailFadesAndIsNotStretchedAcrossAReuse) {
  const auto object = Spawn("a: {TrailRenderer: {time: 0.5, width: 1}}");
  Frames();
  object->SetPosition({4, 0});
  Frames();
  EXPECT_EQ(ColorAt({2, 0}), "fff");
  Pass(0.6f);
  EXPECT_EQ(ColorAt({2, 0}), "000");
  object->SetActive(false);
  // The object comes back and is then moved from (4, 0) to the origin; a trail that still knew its
  // old place would cross (2, 0).
  object->SetActive(true);
  object->SetPosition({});
  Frames();
  EXPECT_EQ(ColorAt({2, 0}), "000");
}

TEST_F(DrawingTest, ParticlesBurstWherePlacedKeepGameTimeAndLeaveTheGeneratorAlone) {
  const std::uint64_t random = RandomState();
  const auto particles =
      Spawn("a: {Particles: {burst: 5, rate: 10, duration: 0.55, speed: 0, size: 2}}")
          ->Get<Particles>();
  particles->SetPosition({3, 3});
  Frames();
  EXPECT_EQ(ColorAt({3, 3}) + ColorAt({}), "fff000");
  Time::SetScale(0);
  Pass(2);
  EXPECT_EQ(particles->Alive(), 5);
  Time::SetScale(1);
  // At a rate of 10 the duration of 0.55 adds five particles to the burst of five, and then the
  // emission ends; the paused two seconds counted for nothing.
  Pass(0.9f);
  EXPECT_EQ(particles->Alive(), 10);
  Pass(1);
  EXPECT_EQ(particles->Alive(), 0);
  EXPECT_EQ(RandomState(), random);
}

}  // namespace
}  // namespace tupsanor
