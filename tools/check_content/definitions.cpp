// Every clip, template and scene loads.
#include "check_content/check.h"
#include "platform/animation/clip.h"
#include "platform/assets/catalog.h"
#include "platform/platform.h"

namespace tupsanor {
namespace {

const ContentCheck check("definitions", [](Report& report) {
  for (const std::string& name : Catalog::Clips().AllNames()) LoadResource<Clip>(name);
  for (const std::string& name : Template::LeafNames()) {
    // Each template is a step of its own, so that one run reports every broken one.
    report.Try([&] { LoadResource<Template>(name)->Prototype(); });
  }
  const Names scenes = Content::List("scenes", ".yaml");
  // With no scenes the loop below would load nothing and the check would pass, so an empty list is
  // itself a fault.
  if (scenes.empty()) report.Fault("scenes/ holds no scene; is this a baked content folder?");
  // The list gives paths from the content folder, while scenes load by bare name: scenes/hall
  // becomes hall.
  for (const std::string& path : scenes) LoadResource<SceneTemplate>(Replace(path, "scenes/", ""));
});

}  // namespace
}  // namespace tupsanor
