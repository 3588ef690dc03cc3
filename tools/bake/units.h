// Composes each unit's pictures and model template from its recipe.
#pragma once

#include "gallery.h"
#include "recipe.h"

namespace bake {

// Adds the units' pictures to the gallery, and jobs for their templates to the plan.
void PlanUnits(const std::vector<Recipe>& recipes, Plan& plan, Gallery& gallery);

// A PNG file of the units standing in rows, each over its name and card face.
std::string DrawContactSheet(const std::vector<Recipe>& recipes, const Gallery& gallery,
                             double zoom);

}  // namespace bake
