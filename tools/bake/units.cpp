/*
 * Turns each recipe into SVG markup for the gallery and YAML text for the plan. AddPictures draws
 * the layers once and joins the active ones into a figure, which the flat, card and portrait
 * pictures then share. TemplateWriter walks the same layers as a tree and names sprites through
 * the same path helpers, so a template refers to the paths the gallery was given. DrawContactSheet
 * refers to pictures by path alone, so PlanUnits must have filled the gallery first.
 */
#include "units.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "markup.h"

namespace bake {
namespace {

constexpr double kArtUnitsPerWorldUnit = 100;
// The clip rectangle in CardFace repeats these four numbers, so the two must change together.
constexpr Box kCardFrame = {-48, -46, 96, 92};
constexpr Box kPortraitFrame = {-100, -100, 200, 200};

std::string FlatPath(const Recipe& recipe) { return "图片/单位/" + recipe.name; }

std::string CardPath(const Recipe& recipe) {
  return fmt::format("图片/卡片/{}/{}", recipe.card, recipe.name);
}

std::string LayerPath(const Recipe& recipe, const std::string& layer) {
  return fmt::format("图片/模型/{}/{}", recipe.name, layer);
}

std::string Transformed(const std::string& transform, std::string markup) {
  return transform.empty() ? markup : Group({{"transform", transform}}, markup);
}

// The markup scaled, with `centre` as its new origin.
std::string About(const Point& centre, double scale, std::string markup) {
  // SVG applies the rightmost transform first, so the centre is in unscaled units. With centre
  // (10, 20) and scale 2, the point (13, 20) moves to (3, 0) and ends at (6, 0).
  return Transformed(fmt::format("scale({}) translate({} {})", scale, -centre[0], -centre[1]),
                     std::move(markup));
}

// A view holds its centre and then its width; only the width sets the scale. A view 48 wide fills
// the 96 of a card at scale 2.
std::string Framed(const View& view, const Box& frame, std::string markup) {
  return About({view[0], view[1]}, frame.width / view[2], std::move(markup));
}

// The path is escaped here, but the attributes go in as they are and must already be valid markup.
std::string Image(const std::string& path, const std::string& attributes) {
  return fmt::format(R"(<image href="{}" {}/>)", EscapeXml(path), attributes);
}

std::string CardFace(const Recipe& recipe, const std::string& figure) {
  return fmt::format(
      R"svg(<clipPath id="card"><rect x="-48" y="-46" width="96" height="92" rx="11"/></clipPath>)svg"
      R"svg(<g clip-path="url(#card)"><circle r="70" fill="{}"/>)svg"
      R"svg(<circle r="42" cy="4" fill="#fff" opacity=".35"/>{}</g>)svg",
      Paint(recipe.ground, recipe.palette, recipe.place),
      recipe.bust ? Framed(*recipe.bust, kCardFrame, figure)
                  : Image(FlatPath(recipe), R"(data-fit="-44 -42 88 84")"));
}

void AddPictures(const Recipe& recipe, const Kit& kit, Gallery& gallery) {
  const auto add_layer = [&](const Layer& layer, const std::string& name,
                             const std::vector<PartUse>& parts) {
    std::string markup;
    for (const PartUse& part : parts) {
      Palette palette = recipe.palette;
      for (const auto& [key, colour] : part.palette) {
        // Colours are looked up in the recipe's palette, not in the copy being changed, so one
        // override never affects another and their order doesn't matter.
        palette[key] = Paint(colour, recipe.palette, part.place);
      }
      markup += Transformed(part.transform, kit.Draw(part.id, palette, part.place));
    }
    // The caller gets the markup still in the figure's coordinates; only the gallery's copy is
    // moved to the pivot and scaled.
    markup = Transformed(layer.transform, std::move(markup));
    gallery.Add(LayerPath(recipe, name),
                {recipe.place, About(layer.pivot, recipe.scale, markup), {}, recipe.density});
    return markup;
  };

  std::string figure;
  for (const Layer& layer : recipe.layers) {
    const std::string markup = add_layer(layer, layer.name, layer.parts);
    // Later layers paint over earlier ones. Inactive layers and alternatives get pictures of their
    // own but stay out of the figure.
    if (layer.active) figure += markup;
    for (const auto& [name, parts] : layer.alternatives) add_layer(layer, name, parts);
  }

  // The feet are an offset in scaled units, hence the division. With scale 2 and feet (0, -40) the
  // origin is the art point (0, 20), and the art's own zero lands at (0, -40).
  const Point origin = {-recipe.feet[0] / recipe.scale, -recipe.feet[1] / recipe.scale};
  gallery.Add(FlatPath(recipe),
              {recipe.place, About(origin, recipe.scale, figure), {}, recipe.density});
  if (!recipe.card.empty()) {
    gallery.Add(CardPath(recipe), {recipe.place, CardFace(recipe, figure), kCardFrame, 3});
  }
  if (recipe.portrait) {
    gallery.Add(
        "图片/对话/头像/" + recipe.name,
        {recipe.place, Framed(*recipe.portrait, kPortraitFrame, figure), kPortraitFrame, 3});
  }
}

// Writes the YAML of a unit's model template.
class TemplateWriter {
 public:
  explicit TemplateWriter(const Recipe& recipe) : recipe_(recipe) {}

  // Call once per writer, since the text and the layer count carry on from where they stand.
  std::string Write() {
    const Point origin = {-recipe_.feet[0] / recipe_.scale, -recipe_.feet[1] / recipe_.scale};
    Line(0, fmt::format(R"("模型/{}":)", recipe_.name));
    if (recipe_.flat)
      Line(1, fmt::format(R"(SpriteRenderer: {{sprite: "{}"}})", FlatPath(recipe_)));
    Line(1, "children:");
    Line(2, "model:");
    // Puts the template's zero where the flat picture has its own: with scale 2 and feet (0, -40)
    // the model sits at [0, 0.4].
    Position(3, {0, 0}, origin);
    Line(3, "SortingGroup: {}");
    Children(3, "model", {0, 0});
    Layers(2, "root", origin);
    for (const auto& [name, point] : recipe_.markers) {
      Line(2, fmt::format(R"("{}":)", name));
      Position(3, point, origin);
    }
    // A layer with a misspelt parent, or two layers that are each other's parent, can't be reached
    // from model or root, so the count falls short.
    if (layers_written_ != recipe_.layers.size()) {
      throw Fault(recipe_.place, "a layer's parent must be model, root or another layer");
    }
    return text_;
  }

 private:
  void Line(int depth, const std::string& line) {
    text_ += std::string(2 * depth, ' ') + line + '\n';
  }

  void Position(int depth, const Point& point, const Point& parent) {
    const double scale = recipe_.scale / kArtUnitsPerWorldUnit;
    // Art has y pointing down and the template has it pointing up, so y is subtracted the other
    // way round. At scale 2, a point 50 right of its parent and 30 below gives [1.0000, -0.6000].
    Line(depth, fmt::format("pos: [{:.4f}, {:.4f}]", (point[0] - parent[0]) * scale,
                            (parent[1] - point[1]) * scale));
  }

  void Children(int depth, const std::string& parent, const Point& pivot) {
    // Without this a leaf would get a "children:" key with nothing under it.
    if (std::ranges::count(recipe_.layers, parent, &Layer::parent) == 0) return;
    Line(depth, "children:");
    Layers(depth + 1, parent, pivot);
  }

  void Layers(int depth, const std::string& parent, const Point& pivot) {
    // The sorting order is the index in the recipe, not the place in the tree, so nesting a layer
    // leaves the painting order as it is in the figure.
    for (size_t order = 0; order < recipe_.layers.size(); ++order) {
      const Layer& layer = recipe_.layers[order];
      if (layer.parent != parent) continue;
      // Parents are found by name, so a layer with either name would be confused with the fixed
      // nodes.
      if (layer.name == "model" || layer.name == "root") {
        throw Fault(recipe_.place, "a layer cannot be named " + layer.name);
      }
      ++layers_written_;
      Line(depth, fmt::format(R"("{}":)", layer.name));
      Position(depth + 1, layer.pivot, pivot);
      if (!layer.active) Line(depth + 1, "active: false");
      if (!layer.tag.empty()) Line(depth + 1, "tag: " + layer.tag);
      Line(depth + 1, fmt::format(R"(SpriteRenderer: {{sprite: "{}", sortingOrder: {}}})",
                                  LayerPath(recipe_, layer.name), order));
      Children(depth + 1, layer.name, layer.pivot);
    }
  }

  const Recipe& recipe_;
  std::string text_;
  size_t layers_written_ = 0;
};

}  // namespace

void PlanUnits(const std::vector<Recipe>& recipes, Plan& plan, Gallery& gallery) {
  const Kit kit(plan);
  std::map<std::string, std::string> templates;  // By the file of their recipes.
  for (const Recipe& recipe : recipes) {
    plan.Try(recipe.place, [&] {
      AddPictures(recipe, kit, gallery);
      // Units from one recipe file share one template file. The right side runs first, so a Fault
      // in Write leaves the map untouched.
      templates[recipe.place.file] += TemplateWriter(recipe).Write();
    });
  }
  for (const auto& [source, text] : templates) {
    // The output keeps the source path after its first slash: "a/b.yaml" gives
    // "templates/模型/b.yaml", and a path with no slash is kept whole. The job owns a copy of the
    // text because the map ends with this function.
    plan.Add({{source},
              "templates/模型/" + source.substr(source.find('/') + 1),
              Hash(text),
              [text = text](const fs::path& file) { WriteFile(file, text); }});
  }
}

std::string DrawContactSheet(const std::vector<Recipe>& recipes, const Gallery& gallery,
                             double zoom) {
  constexpr double kGap = 10, kNarrowestCell = 140, kCaptionHeight = 92;
  const double sheet_width = 1900 / zoom;
  std::string sheet, row;
  double x = kGap, y = kGap, above = 0, below = 0;
  // A row is built around a baseline at 0 and moved down only here, once its tallest unit is
  // known.
  const auto end_row = [&] {
    sheet += Transformed(fmt::format("translate(0 {})", y + above), std::exchange(row, ""));
    y += above + below + kGap;
    x = kGap;
    above = below = 0;
  };
  for (const Recipe& recipe : recipes) {
    const Box box = RenderCropped(gallery.Expand(Image(FlatPath(recipe), ""), recipe.place), 1).box;
    const double width = std::max(box.width, kNarrowestCell), bottom = box.y + box.height;
    if (x + width > sheet_width) end_row();
    std::string caption =
        fmt::format(R"(<text y="16" font-size="14" text-anchor="middle" fill="#3a2a35" )"
                    R"(font-family="Noto Sans CJK SC">{}</text>)",
                    EscapeXml(recipe.name));
    if (!recipe.card.empty())
      caption += Image(CardPath(recipe), R"-(y="80" transform="scale(.7)")-");
    // Centres the drawn box in its cell. With x 10, a cell of 140 and a box 100 wide starting at
    // -40, the picture goes to 70 and covers 30 to 130.
    row += Image(FlatPath(recipe), fmt::format(R"(x="{}")", x + (width - box.width) / 2 - box.x));
    row += Transformed(fmt::format("translate({} {})", x + width / 2, bottom), caption);
    x += width + kGap;
    above = std::max(above, -box.y);
    below = std::max(below, bottom + kCaptionHeight);
  }
  // Places the last row and brings y to the full height, which the meadow and the render need.
  end_row();
  const std::string meadow =
      fmt::format(R"(<rect width="{}" height="{}" fill="#a3cd7c"/>)", sheet_width, y);
  return EncodePng(Render(meadow + gallery.Expand(sheet, {}), {0, 0, sheet_width, y}, zoom),
                   "1 0 0 0 0 0 0");
}

}  // namespace bake
