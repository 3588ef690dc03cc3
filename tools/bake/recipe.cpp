/*
 * Turns the YAML files in units/ into finished recipes in two passes. The first gathers the
 * definitions by name, so that a recipe may extend one from a file read later. The second has
 * Apply lay a recipe's settings over those of its bases, all on one Recipe object, so the order of
 * application decides which value wins. Source carries the file name along with each node, and its
 * place() is what faults point to.
 */
#include "recipe.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

// Apply notices a cycle only by its depth, so an honest chain of more than 16 steps is refused as
// well.
constexpr int kLongestAncestry = 16;

// A YAML node that knows its file, so that a fault in an inherited recipe is blamed on it.
struct Source {
  std::string file;
  YAML::Node node;

  Place place() const { return {file, node.Mark().line + 1}; }

  template <class T>
  T As() const {
    try {
      return node.as<T>();
    } catch (const YAML::Exception&) {
      throw Fault(place(), "this value has the wrong form");
    }
  }

  // Null gives no value, so a recipe can clear a bust or portrait that it inherits by leaving the
  // setting empty.
  template <class T>
  std::optional<T> Optional() const {
    return node.IsNull() ? std::nullopt : std::optional(As<T>());
  }

  std::string Text() const { return Optional<std::string>().value_or(""); }

  std::vector<std::pair<std::string, Source>> Entries() const {
    if (!node.IsMap() && !node.IsNull()) throw Fault(place(), "expected a map");
    std::vector<std::pair<std::string, Source>> entries;
    for (const auto& entry : node) entries.push_back({entry.first.Scalar(), {file, entry.second}});
    return entries;
  }

  // The items of a list; anything else counts as a list of one.
  std::vector<Source> Items() const {
    if (!node.IsSequence()) return {*this};
    std::vector<Source> items;
    for (const auto& item : node) items.push_back({file, item});
    return items;
  }
};

struct Definition {
  Place place;
  Source source;
};

using Definitions = std::map<std::string, Definition>;

void ApplyPalette(const Source& source, Palette& palette) {
  for (const auto& [name, colour] : source.Entries()) {
    // An unquoted colour such as #e8dfc8 is a comment in YAML and leaves the value null, hence the
    // hint about quotes.
    if (colour.node.IsNull()) throw Fault(source.place(), name + " needs a colour, in quotes");
    palette[name] = colour.Text();
  }
}

std::vector<PartUse> ReadParts(const Source& source) {
  std::vector<PartUse> parts;
  for (const Source& item : source.Items()) {
    PartUse& part = parts.emplace_back();
    part.place = item.place();
    if (item.node.IsScalar()) {
      part.id = item.Text();
      continue;
    }
    for (const auto& [key, value] : item.Entries()) {
      if (key == "part") {
        part.id = value.Text();
      } else if (key == "transform") {
        part.transform = value.Text();
      } else if (key == "palette") {
        ApplyPalette(value, part.palette);
      } else {
        throw Fault(value.place(), "a part has no setting " + key);
      }
    }
  }
  return parts;
}

void ApplyLayerSetting(const std::string& key, const Source& value, Layer& layer) {
  if (key == "pivot") {
    layer.pivot = value.As<Point>();
  } else if (key == "parts") {
    layer.parts = ReadParts(value);
  } else if (key == "add") {
    // Unlike the parts setting, this keeps what the layer inherited or was given so far.
    std::ranges::move(ReadParts(value), std::back_inserter(layer.parts));
  } else if (key == "transform") {
    layer.transform = value.Text();
  } else if (key == "alternatives") {
    for (const auto& [name, parts] : value.Entries()) layer.alternatives[name] = ReadParts(parts);
  } else if (key == "parent") {
    layer.parent = value.Text();
  } else if (key == "tag") {
    layer.tag = value.Text();
  } else if (key == "active") {
    layer.active = value.As<bool>();
  } else {
    throw Fault(value.place(), "a layer has no setting " + key);
  }
}

// An existing layer is taken out, changed and put back in its old place, so settings that are not
// named keep their inherited values. Null removes it, a scalar or a list replaces only its parts,
// and a new layer goes to the end, in front of the rest.
void ApplyLayer(const std::string& name, const Source& source, std::vector<Layer>& layers) {
  Layer layer;
  auto position = std::ranges::find(layers, name, &Layer::name);
  if (position != layers.end()) {
    layer = std::move(*position);
    position = layers.erase(position);
  }
  if (source.node.IsNull()) return;

  layer.name = name;
  if (!source.node.IsMap()) {
    layer.parts = ReadParts(source);
  } else {
    for (const auto& [key, value] : source.Entries()) {
      if (key != "behind") {
        ApplyLayerSetting(key, value, layer);
        continue;
      }
      // The layer itself is out of the list here, so it cannot be named as its own neighbour. With
      // layers a, b, c, putting c behind b gives a, c, b.
      position = std::ranges::find(layers, value.Text(), &Layer::name);
      if (position == layers.end()) throw Fault(value.place(), "there is no layer " + value.Text());
    }
  }
  layers.insert(position, std::move(layer));
}

void ApplySetting(const std::string& key, const Source& value, Recipe& recipe) {
  if (key == "abstract") {
    recipe.abstract = value.As<bool>();
  } else if (key == "scale") {
    recipe.scale = value.As<double>();
  } else if (key == "density") {
    recipe.density = value.As<double>();
  } else if (key == "feet") {
    recipe.feet = value.As<Point>();
  } else if (key == "palette") {
    ApplyPalette(value, recipe.palette);
  } else if (key == "layers") {
    // Layers go in one at a time, so behind finds those that a base or an earlier entry has added.
    for (const auto& [name, layer] : value.Entries()) ApplyLayer(name, layer, recipe.layers);
  } else if (key == "markers") {
    for (const auto& [name, point] : value.Entries()) recipe.markers[name] = point.As<Point>();
  } else if (key == "flat") {
    recipe.flat = value.As<bool>();
  } else if (key == "card") {
    recipe.card = value.Text();
  } else if (key == "ground") {
    recipe.ground = value.Text();
  } else if (key == "bust") {
    recipe.bust = value.Optional<View>();
  } else if (key == "portrait") {
    recipe.portrait = value.Optional<View>();
  } else {
    throw Fault(value.place(), "a recipe has no setting " + key);
  }
}

void Apply(const Source& source, const Definitions& definitions, int depth, Recipe& recipe) {
  if (depth > kLongestAncestry) throw Fault(source.place(), "the recipe extends itself");
  const auto entries = source.Entries();
  // Bases come first wherever the key stands in the map, so the recipe's own settings win; among
  // several bases the last one wins.
  for (const auto& [key, value] : entries) {
    if (key != "extends") continue;
    for (const Source& name : value.Items()) {
      const auto base = definitions.find(name.Text());
      if (base == definitions.end()) throw Fault(name.place(), "there is no recipe " + name.Text());
      Apply(base->second.source, definitions, depth + 1, recipe);
    }
  }
  // Being abstract is not inherited: whatever the bases set is undone before the recipe's own
  // settings apply.
  recipe.abstract = false;
  for (const auto& [key, value] : entries) {
    if (key != "extends") ApplySetting(key, value, recipe);
  }
}

}  // namespace

std::vector<Recipe> ReadRecipes(Plan& plan) {
  Definitions definitions;
  std::vector<std::string> names;
  for (const std::string& file : plan.Take("units/", ".yaml")) {
    plan.Try({file}, [&] {
      for (const auto& entry : YAML::Load(plan.Read(file))) {
        const auto name = entry.first.as<std::string>();
        const Place place = Source{file, entry.first}.place();
        // emplace leaves an earlier definition as it is, so the fault can tell which file had the
        // name first.
        if (!definitions.emplace(name, Definition{place, {file, entry.second}}).second) {
          throw Fault(place,
                      fmt::format("{} is also in {}", name, definitions.at(name).place.file));
        }
        // Keeps the order of reading, which the sorted map would lose.
        names.push_back(name);
      }
    });
  }

  std::vector<Recipe> recipes;
  for (const std::string& name : names) {
    const Definition& definition = definitions.at(name);
    plan.Try(definition.place, [&] {
      Recipe recipe;
      recipe.name = name;
      recipe.place = definition.place;
      Apply(definition.source, definitions, 0, recipe);
      // Done after merging, so a base may hold a place in the order with an empty layer that a
      // recipe extending it fills.
      std::erase_if(recipe.layers, [](const Layer& layer) { return layer.parts.empty(); });
      if (!recipe.abstract) recipes.push_back(std::move(recipe));
    });
  }
  return recipes;
}

}  // namespace bake
