// Every sound file can be opened. A clip that cannot logs the error itself.
#include "check_content/check.h"
#include "platform/audio/audio_clip.h"

namespace tupsanor {
namespace {

const ContentCheck check("sounds", [](Report&) {
  for (const std::string& path : Content::List("音频", ".ogg"))
    LoadResource<AudioClip>(path)->Length();
});

}  // namespace
}  // namespace tupsanor
