/*
 * Plans cut-out films and renders them as Theora clips, one for each film and twin. Planning
 * parses shots and tracks up front, so a faulty key or an empty film shows before anything is
 * rendered, and leaves a job with its own copy of the film. The job rasterises each layer of a
 * shot once, then places those bitmaps in each frame by their tracks' values at that moment.
 * Layers are painted in source order on one surface, whose pixels go to the writer frame by frame.
 */
#include "film.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

#include <cairo.h>
#include <fmt/format.h>

#include "theora_writer.h"

namespace bake {
namespace {

constexpr Box kStage{-400, -190, 800, 450};  // As the dialogue backdrops.
constexpr int kWidth = 1024, kHeight = 576;
constexpr double kDensity = kWidth / kStage.width;
constexpr int kFramesPerSecond = 20;
constexpr double kHopsPerSecond = 3.2;
constexpr double kPi = std::numbers::pi;

using Pair = std::array<double, 2>;
using Surface = std::shared_ptr<cairo_surface_t>;

// A value through time: "v" or "seconds: v; seconds: v …", where v is one number or two.
class Track {
 public:
  // A key without a time counts as time 0, so a bare value never changes. "0: 5; 2: 8 9" gives (5,
  // 5) at 0 and (8, 9) at 2.
  Track(const Element& element, const std::string& attribute, double rest)
      : linear_(element.Get("ease") == "linear") {
    std::istringstream keys(element.Get(attribute));
    for (std::string text; std::getline(keys, text, ';');) {
      std::istringstream in(text);
      Key key;
      char colon = ':';
      if (text.find(':') != text.npos) in >> key.time >> colon;
      // Times must rise strictly, as At searches the keys in order and divides by the gap between
      // two.
      if (!(in >> key.value[0]) || colon != ':' || (!keys_.empty() && key.time <= End())) {
        throw Fault(element.place, fmt::format("{} has a faulty key '{}'", attribute, text));
      }
      if (!(in >> key.value[1])) key.value[1] = key.value[0];
      keys_.push_back(key);
    }
    if (keys_.empty()) keys_.push_back({0, {rest, rest}});
  }

  // Outside the keys, the nearest one's value holds. Between "0: 0" and "2: 100", time 0.5 gives t
  // = 0.25, which easing turns into 0.15625, so the value is 15.625; a linear track gives 25.
  Pair At(double time) const {
    const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (to == keys_.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys_.end()) return from.value;
    double t = (time - from.time) / (to->time - from.time);
    if (!linear_) t = t * t * (3 - 2 * t);
    return {std::lerp(from.value[0], to->value[0], t), std::lerp(from.value[1], to->value[1], t)};
  }

 private:
  struct Key {
    double time = 0;
    Pair value{};
  };
  double End() const { return keys_.back().time; }

  std::vector<Key> keys_;
  bool linear_;
};

// A piece that is drawn once and then moved about. Scenery is one that fills the stage and rests.
struct Cutout {
  explicit Cutout(const Element& element)
      : markup(element.outer),
        scenery(element.Get("at").empty()),
        at(element, "at", 0),
        turn(element, "turn", 0),
        scale(element, "scale", 1),
        alpha(element, "alpha", 1),
        hop(element, "hop", 0) {}

  // A copy, as the element only views the source text, which is gone when the job runs.
  std::string markup;
  bool scenery;
  Track at, turn, scale, alpha, hop;
};

struct Shot {
  int frames;
  std::vector<Cutout> cutouts;
};

struct Film {
  Place place;
  std::string defs;
  std::vector<Shot> shots;
};

// A length of 2.5 seconds makes 50 frames. A missing one falls back to 0 and ends in the fault
// below.
Shot ReadShot(const Element& element) {
  Shot shot{static_cast<int>(std::lround(Track(element, "length", 0).At(0)[0] * kFramesPerSecond)),
            {}};
  if (shot.frames <= 0) throw Fault(element.place, "the shot has no length");
  for (const Element& child : element.children) {
    Cutout cutout(child);
    // Neighbouring scenery merges into one layer, moved by the tracks of its first piece. A moving
    // piece in between starts a new layer, which keeps the stacking order.
    if (cutout.scenery && !shot.cutouts.empty() && shot.cutouts.back().scenery) {
      shot.cutouts.back().markup += cutout.markup;
    } else {
      shot.cutouts.push_back(std::move(cutout));
    }
  }
  return shot;
}

Surface NewSurface(cairo_format_t format, int width, int height) {
  return {cairo_image_surface_create(format, width, height), cairo_surface_destroy};
}

uint32_t* PixelsOf(const Surface& surface) {
  cairo_surface_flush(surface.get());
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

struct Drawing {
  explicit Drawing(const Bitmap& bitmap)
      : box(bitmap.box), surface(NewSurface(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height)) {
    // Cairo wants colours already multiplied by alpha: a channel of 200 at alpha 128 is stored as
    // 200 * 128 / 255 = 100.
    std::ranges::transform(bitmap.pixels, PixelsOf(surface), [](const Bitmap::Pixel& pixel) {
      const uint32_t a = pixel[3];
      return a << 24 | pixel[0] * a / 255 << 16 | pixel[1] * a / 255 << 8 | pixel[2] * a / 255;
    });
    cairo_surface_mark_dirty(surface.get());
  }

  Box box;
  Surface surface;
};

void Paint(cairo_t* canvas, const Cutout& cutout, const Drawing& drawing, double time) {
  const auto [x, y] = cutout.at.At(time);
  const auto [wide, tall] = cutout.scale.At(time);
  const double alpha = cutout.alpha.At(time)[0], turn = cutout.turn.At(time)[0];
  // A scale of zero would put the canvas into a lasting error state, and nothing more would be
  // drawn on it. A negative scale passes and mirrors the piece.
  if (alpha <= 0 || std::abs(wide * tall) < 1e-6) return;
  // The height follows the size of the swing, which makes 3.2 hops a second. The tilt follows its
  // sign too, so the piece leans the other way on each hop, by up to 4 degrees for a hop of 10.
  const double hop = cutout.hop.At(time)[0], swing = std::sin(time * kHopsPerSecond * kPi);

  cairo_save(canvas);
  // Whole pixels keep what only slides sharp, and cheap to draw.
  cairo_translate(canvas, std::round((x - kStage.x) * kDensity),
                  std::round((y - kStage.y - hop * std::abs(swing)) * kDensity));
  cairo_rotate(canvas, (turn + hop * swing * 0.4) * kPi / 180);
  cairo_scale(canvas, wide, tall);
  cairo_set_source_surface(canvas, drawing.surface.get(), std::round(drawing.box.x * kDensity),
                           std::round(drawing.box.y * kDensity));
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, alpha);
  cairo_restore(canvas);
}

void Shoot(const Film& film, const Gallery& gallery, const fs::path& file) {
  TheoraWriter writer(kWidth, kHeight, kFramesPerSecond);
  // This surface serves all frames and is not cleared in between, so a shot's layers have to cover
  // what the frame before left.
  const Surface frame = NewSurface(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  const std::shared_ptr<cairo_t> canvas(cairo_create(frame.get()), cairo_destroy);
  for (const Shot& shot : film.shots) {
    std::vector<Drawing> drawings;
    for (const Cutout& cutout : shot.cutouts) {
      const std::string markup = Group({{"stroke-linecap", "round"}, {"stroke-linejoin", "round"}},
                                       film.defs + gallery.Expand(cutout.markup, film.place));
      drawings.emplace_back(cutout.scenery ? Render(markup, kStage, kDensity)
                                           : RenderCropped(markup, kDensity));
    }
    for (int i = 0; i < shot.frames; ++i) {
      for (size_t layer = 0; layer < drawings.size(); ++layer) {
        Paint(canvas.get(), shot.cutouts[layer], drawings[layer], double(i) / kFramesPerSecond);
      }
      // The flag marks the film's last frame. It is sure to come, since planning rejects a film
      // without shots and a shot without frames.
      writer.AddFrame(PixelsOf(frame), &shot == &film.shots.back() && i == shot.frames - 1);
    }
  }
  WriteFile(file, writer.Bytes());
}

void PlanFilm(const std::string& source, const std::string& output, Film film, Plan& plan,
              const Gallery& gallery) {
  for (const Element& shot : ParseXml(source, film.place).children) {
    film.shots.push_back(ReadShot(shot));
  }
  if (film.shots.empty()) throw Fault(film.place, "the film has no shots");
  // Fingerprinting the source as if it were a picture covers the pictures that it draws, and
  // faults on a missing one before the job is added.
  plan.Add({film.place, output + ".ogv", Hash(film.defs, gallery.Fingerprint({film.place, source})),
            [film, &gallery](const fs::path& file) { Shoot(film, gallery, file); }});
}

void PlanVariants(const Element& element, const std::string& folder, const std::string& defs,
                  Plan& plan, const Gallery& gallery) {
  const std::string output = folder + "/" + element.Get("id");
  const Film film{element.place, defs, {}};
  ForEachTwin(element, std::string(element.outer),
              [&](const std::string& twin, const std::string& source) {
                PlanFilm(source, output + twin, film, plan, gallery);
              });
}

}  // namespace

void PlanFilms(Plan& plan, const Gallery& gallery) {
  constexpr std::string_view kSuffix = ".films.xml";
  for (const std::string& file : plan.Take("", kSuffix)) {
    plan.Try({file}, [&] {
      const std::string text = plan.Read(file);
      const Element root = ParseXml(text, {file});
      std::string defs = BorrowedDefs(root, plan);
      for (const Element& child : root.children) {
        if (child.name == "film") {
          PlanVariants(child, file.substr(0, file.size() - kSuffix.size()), defs, plan, gallery);
        } else {
          // Definitions gather in source order, so a film sees the borrowed ones and those above
          // it.
          defs += child.outer;
        }
      }
    });
  }
}

}  // namespace bake
