// Films: cut-out animations of the game's pictures, baked into video clips. See docs/content.md.
#pragma once

#include "gallery.h"

namespace bake {

// Adds a job for each film of each `.films.xml`. The gallery must outlive the jobs.
void PlanFilms(Plan& plan, const Gallery& gallery);

}  // namespace bake
