// The pictures that a level can show, read while the loading picture still covers the screen, so
// that nothing in the fight waits for a file: those of the units of its cards, of its monster
// kinds, and of the shots and effects that they bring, at the size that they are drawn at.
#pragma once

#include <map>
#include <vector>

#include "platform/assets/template.h"
#include "platform/render/sprite.h"

namespace tupsanor {

struct LevelInfoItem;

// Each picture that the templates, and the templates that they name, can draw, with the fewest art
// units that one world unit of it holds, where it is drawn largest; 0 for one drawn by a canvas.
std::map<const Sprite*, float> PicturesOf(const std::vector<const Template*>& templates);

struct LevelShowing {
  std::vector<const Template*> units;   // the characters and monster kinds, which flash when hit
  std::vector<const Template*> others;  // shots, effects, hazards and icons
};

// What a fight of that level with those characters can bring onto the field: the units and their
// cards, the shots and effects named after them, the hazards, and what any fight may show.
LevelShowing LevelTemplates(const LevelInfoItem& level, const std::vector<int>& characterIds);

// Makes the pictures ready on the window, if there is one, at the scale of its camera.
void PreparePictures(const LevelShowing& showing);
void PreparePictures(const std::vector<const Template*>& templates, bool flashing);

}  // namespace tupsanor
