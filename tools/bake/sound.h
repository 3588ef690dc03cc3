// The planners for everything that is heard. docs/content.md describes their sources.
#pragma once

#include "job.h"

namespace bake {

// Sound recipes (`*.sounds.yaml`), synthesised here.
void PlanSounds(Plan& plan);

// Tunes (`*.tune.yaml`), arranged here and played by abc2midi and FluidSynth.
void PlanTunes(Plan& plan);

}  // namespace bake
