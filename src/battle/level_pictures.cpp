/*
 * Works out which sprites a fight can draw and how large, then has their textures loaded in one
 * go. LevelTemplates turns a level row and character ids into two lists of templates, split by
 * whether they flash when hit. PreparePictures sends each list through PicturesOf, where a
 * Gatherer walks the object trees and reads sprites out of the registered fields. For each sprite
 * the largest drawing found decides the texture size. Without a window or a positive camera scale
 * nothing is prepared.
 */
#include "battle/level_pictures.h"

#include <set>

#include "battle/level_manager.h"
#include "platform/animation/clip.h"
#include "platform/assets/type.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/particles.h"
#include "platform/render/textures.h"
#include "platform/system/window.h"
#include "platform/ui/image.h"
#include "services/game_conf.h"
#include "services/tables.h"

namespace tupsanor {
namespace {

// Clips scale pictures up by a little.
constexpr float kGrowth = 1.25f;

// Walks a template's tree, and those that its fields name, noting the pictures.
class Gatherer {
 public:
  // Being the smallest value that Note accepts, it wins over any world size noted for the same
  // sprite.
  static constexpr float kWhole = 0;

  void Take(const Template* original) {
    // Marked as seen before the walk, so templates that name each other, or themselves, don't
    // recurse without end.
    if (!original || !seen_.insert(original).second) return;
    // A named template starts again at scale 1, since its size does not depend on the object whose
    // field names it.
    Walk(original->Prototype(), 1);
  }

  std::map<const Sprite*, float> pictures;

 private:
  void Note(const Sprite* sprite, float artPerUnit) {
    // Written as a negation so that NaN is turned away along with negative numbers.
    if (!sprite || !(artPerUnit >= 0)) return;
    const auto [at, fresh] = pictures.try_emplace(sprite, artPerUnit);
    // Fewer art units per world unit means a larger drawing: a sprite noted at 50 and then at 20
    // keeps 20, in either order.
    if (!fresh) at->second = std::min(at->second, artPerUnit);
  }

  void Walk(const Object& object, float scale) {
    const Vec2 local = object.LocalScale();
    // The larger axis counts, and the sign is dropped because a negative scale only mirrors. A
    // child scaled (-1.5, 1) under a parent scaled 2 gives 3.
    scale *= std::max(std::abs(local.x), std::abs(local.y));
    for (const auto& behaviour : object.Behaviours()) Read(*behaviour, scale);
    for (const Object* child : object.RawChildren()) Walk(*child, scale);
  }

  void Read(const Behaviour& behaviour, float scale) {
    // A picture of the interface, whose size its canvas lays out, is read whole: its smaller sizes
    // come with it.
    const float artPerUnit =
        dynamic_cast<const Image*>(&behaviour) ? kWhole : Sprite::kArtUnitsPerWorldUnit / scale;
    if (const auto* particles = dynamic_cast<const Particles*>(&behaviour)) {
      if (const Sprite* sprite = particles->sprite) {
        // Takes the particle at its largest: one that shrinks counts at its starting size, and one
        // that lives in world space ignores the object's scale. Size (2, 1) with endScale 1.5 in
        // world space is 3 wide, so a sprite 300 units wide gives 100.
        const float width = std::max(particles->size.x, particles->size.y) *
                            std::max(1.f, particles->endScale) *
                            (particles->worldSpace ? 1 : scale);
        Note(sprite, sprite->size.x / width);
      }
      return;
    }
    // The codec's address tells which type the untyped pointer has, so each cast is valid only
    // under its own test. A field of any other type is passed over; a new kind of field that holds
    // pictures needs a branch here.
    for (const FieldInfo& field : behaviour.type().fields) {
      const void* value = field.In(&behaviour);
      if (field.codec == &kCodec<const Sprite*>) {
        Note(*static_cast<const Sprite* const*>(value), artPerUnit);
      } else if (field.codec == &kCodec<std::vector<const Sprite*>>) {
        for (const Sprite* sprite : *static_cast<const std::vector<const Sprite*>*>(value)) {
          Note(sprite, artPerUnit);
        }
      } else if (field.codec == &kCodec<const Template*>) {
        Take(*static_cast<const Template* const*>(value));
      } else if (field.codec == &kCodec<std::vector<const Template*>>) {
        for (const Template* named : *static_cast<const std::vector<const Template*>*>(value)) {
          Take(named);
        }
      } else if (field.codec == &kCodec<std::shared_ptr<const StateSet>>) {
        const auto& states = *static_cast<const std::shared_ptr<const StateSet>*>(value);
        if (!states) continue;
        for (const AnimatorState& state : states->states) {
          for (const Cue& cue : state.cues) Note(cue.sprite, artPerUnit);
        }
      }
    }
  }

  std::set<const Template*> seen_;
};

// The name that a unit's shots and effects begin with: "Hobrask" of "Hobrask·游侠".
std::string_view OwnerName(std::string_view name) { return name.substr(0, name.find("·")); }

struct Named {
  std::string_view name;
  const Template* original;
};

// The shots, effects and icons that code brings by name.
std::vector<Named> FightTemplates() {
  // Each list macro expands to a template's name as text beside its value, so entries added to
  // those lists are picked up here without another edit.
  const GameConf& conf = Conf();
  return {
#define TUPSANOR_ENTRY(name) {#name, conf.name},
      TUPSANOR_PROJECTILES(TUPSANOR_ENTRY) TUPSANOR_EFFECTS(TUPSANOR_ENTRY)
          TUPSANOR_ICONS(TUPSANOR_ENTRY)
#undef TUPSANOR_ENTRY
  };
}

// An id outside the table gives null, which the add function in LevelTemplates ignores.
const Template* At(const GameConf::Templates& templates, int id) {
  return id >= 0 && id < Count(templates) ? templates[id] : nullptr;
}

}  // namespace

std::map<const Sprite*, float> PicturesOf(const std::vector<const Template*>& templates) {
  Gatherer gatherer;
  for (const Template* original : templates) gatherer.Take(original);
  return std::move(gatherer.pictures);
}

LevelShowing LevelTemplates(const LevelInfoItem& level, const std::vector<int>& characterIds) {
  LevelShowing showing;
  const auto add = [](std::vector<const Template*>& list, const Template* original) {
    if (original && !Contains(list, original)) list.push_back(original);
  };
  // Whoever the tables know of owns what is named after them; the rest may show in any fight.
  std::vector<std::string_view> everyone, present;
  // Characters are cut at the dot while monsters keep their full name, so "Yrvandel·Grusheck" is
  // matched whole.
  for (const CharInfoItem& row : CharRows()) everyone.push_back(OwnerName(row.Name));
  for (const AkumaInfoItem& row : AkumaRows()) everyone.push_back(row.Name);

  for (const int id : characterIds) {
    if (const Template* unit = At(Conf().Character, id)) {
      add(showing.units, unit);
      present.push_back(OwnerName(unit->Path()));
    }
    // Added even when the id has no unit template.
    add(showing.others, At(Conf().CharCard, id));
  }
  // These three count as present whatever the cards are.
  for (const Template* unit : {Conf().Movrelt, Conf().Tezzora, Conf().助战Tuvrik}) {
    add(showing.units, unit);
    if (unit) present.push_back(OwnerName(unit->Path()));
  }
  Names kinds = Split(level.AkumaTypesStr, "|");
  // The boss is created from a separate table, so its kind is added even when the row doesn't list
  // it. Listing it twice does no harm, since the loop below goes over the monster rows.
  if (const char* boss = LevelManager::BossOf(level.Name)) kinds.emplace_back(boss);
  for (const AkumaInfoItem& row : AkumaRows()) {
    if (!Contains(kinds, row.Name)) continue;
    add(showing.units, At(Conf().Akuma, row.Id));
    present.push_back(row.Name);
  }

  const auto ownedBy = [](std::string_view name, const std::vector<std::string_view>& owners) {
    // An empty owner is skipped because every name starts with the empty string.
    return std::ranges::any_of(
        owners, [&](std::string_view owner) { return !owner.empty() && name.starts_with(owner); });
  };
  for (const auto& [name, original] : FightTemplates()) {
    // Left out only when the name belongs to someone known who is absent. Something beginning with
    // "Hobrask" needs Hobrask present, while a name that matches nobody is kept.
    if (!ownedBy(name, everyone) || ownedBy(name, present)) add(showing.others, original);
  }
  // What stands on the field is struck too.
#define TUPSANOR_ENTRY(name) add(showing.units, Conf().name);
  TUPSANOR_FIELD_OBJECTS(TUPSANOR_ENTRY)
#undef TUPSANOR_ENTRY
  return showing;
}

void PreparePictures(const LevelShowing& showing) {
  PreparePictures(showing.units, true);
  PreparePictures(showing.others, false);
}

void PreparePictures(const std::vector<const Template*>& templates, bool flashing) {
  Window* window = Window::Current();
  if (!window) return;
  const float pixelsPerUnit = View::Current().PixelsPerUnit();
  // The value is a divisor below, so zero, negative and NaN scales all stop here.
  if (!(pixelsPerUnit > 0)) return;
  Textures& textures = window->GetPainter().GetTextures();
  textures.Gather();  // so that they are read side by side
  for (const auto& [sprite, artPerUnit] : PicturesOf(templates)) {
    // With density 2, 100 art units per world unit and 80 pixels per unit, this is 200 / (1.25 *
    // 80) = 2. The growth factor lowers the result, leaving detail for clips that enlarge the
    // picture; kWhole gives 0.
    const float shrink = sprite->density * artPerUnit / (kGrowth * pixelsPerUnit);
    textures.Prepare(*sprite, shrink);
    // Flashing units need a second version of the picture beside the plain one.
    if (flashing) textures.Prepare(*sprite, shrink, true);
  }
  // Ends what Gather began. The early returns all stand before Gather, so a started batch reaches
  // this line.
  textures.LoadGathered();
}

}  // namespace tupsanor
