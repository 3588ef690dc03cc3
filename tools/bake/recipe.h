// A unit's recipe: which parts of the kit it wears, in which layers and colours.
#pragma once

#include <array>
#include <optional>

#include "job.h"
#include "kit.h"

namespace bake {

using Point = std::array<double, 2>;

// A square of the drawing to look at: the x and y of its centre, and its width.
using View = std::array<double, 3>;

struct PartUse {
  Place place;
  std::string id;
  std::string transform;
  Palette palette;  // On top of the recipe's.
};

struct Layer {
  std::string name;
  Point pivot = {};
  std::string transform;
  std::vector<PartUse> parts;
  std::map<std::string, std::vector<PartUse>> alternatives;
  std::string parent = "model";  // Or "root", or another layer.
  std::string tag;
  bool active = true;
};

// Points are in the kit's coordinates, whose origin is between the feet.
struct Recipe {
  std::string name;
  Place place;
  bool abstract = false;
  double scale = 1;
  double density = 2;
  Point feet = {0, 50};  // In art units from the object's origin.
  Palette palette;
  std::vector<Layer> layers;  // Back to front.
  std::map<std::string, Point> markers;
  bool flat = false;  // Whether the template's root shows the flat sprite.
  std::string card;   // The folder of its card face, if it has one.
  std::string ground = "#e8dfc8";
  std::optional<View> bust;  // What the card shows; the whole figure without it.
  std::optional<View> portrait;
};

// The recipes in units/ that are not abstract, each merged over those that it extends.
std::vector<Recipe> ReadRecipes(Plan& plan);

}  // namespace bake
