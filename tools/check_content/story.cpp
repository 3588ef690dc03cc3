// Every dialogue, backdrop, page and clip that the story's code names must be there.
#include "check_content/check.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "platform/video/theora_reader.h"
#include "platform/video/video_player.h"
#include "services/tables.h"
#include "story/dialogue_manager.h"
#include "story/story_cues.h"
#include "story/video_controller.h"

namespace tupsanor {
namespace {

// What the code asks for outside the dialogue manager's tables.
constexpr int kOtherDialogues[] = {10, 31, 36, 59, 60, 61};
constexpr const char* kPages[] = {
    "界面",      "快捷键",        "旅行者",    "Quarvenne", "Quarvenne·计分机制", "寒冷值",
    "水域",      "元素",          "高台",      "护盾",      "陨星碎片",           "Dubbik",
    "敌人·盾牌", "敌人·远程攻击", "敌人·冲锋", "敌人·漂浮"};
constexpr const char* kClips[] = {"开场动画", "开场",     "获得风元素力", "Sorquen打法师",
                                  "龙灾平息", "风龙过往", "风暴平息"};

// 0 when there is no such dialogue.
int LineCount(int diaId) {
  // The id is kept on the lines and not on the dialogue, so the first line speaks for all of them.
  // A dialogue without lines can't be matched and counts as absent.
  for (const DialogueInfoItem& row : TableOf<DialogueInfo>().DialogueInfoItemList) {
    const std::vector<DialogueLine>& lines = row.DialogueLineList;
    if (!lines.empty() && lines.front().diaId == diaId) return Count(lines);
  }
  return 0;
}

void RequireDialogue(Report& report, int diaId) {
  if (LineCount(diaId) == 0) report.Fault(fmt::format("there is no dialogue {}", diaId));
}

void RequirePage(Report& report, const std::string& name) {
  if (FindRow(TableOf<TutorialInfo>().TutorialInfoList, name)) return;
  report.Fault("there is no tutorial page " + name);
}

// A missing sound is only counted as missing, while a missing clip is a fault and ends the check,
// since there is then no video to read.
void CheckClip(Report& report, const std::string& name, bool isMovrelt) {
  if (!LoadResource<AudioClip>("音频/视频/" + name)) report.Missing("音频/视频/" + name);
  const VideoClip* clip = VideoController::FindClip(name, isMovrelt);
  if (!clip) return report.Fault("there is no clip " + name);
  TheoraReader reader(clip->file);
  int frames = 0;
  while (reader.NextFrame()) ++frames;
  if (frames < reader.FramesPerSecond()) report.Fault(clip->Path() + " is under a second long");
}

// What the story's cues start must be there too, as if the code named it.
void CheckCues(Report& report) {
  const SceneTemplate* level = LoadResource<SceneTemplate>("关卡");
  const Ref<StoryCues> cues = level ? level->prototype->GetInChildren<StoryCues>(true) : nullptr;
  if (!cues) return report.Fault("the level scene has no StoryCues");
  // Gathers pointers into the StoryCues object, which cues refers to for as long as the list is
  // used.
  std::vector<const StoryCues::Cue*> all{&cues->beforeNewGame, &cues->beforeFirstLevel};
  for (const auto* moments : {&cues->beforeDialogue, &cues->afterDialogue}) {
    for (const auto& [diaId, cue] : *moments) all.push_back(&cue);
  }
  for (const StoryCues::Cue* cue : all) {
    // A cue's calls are stored as a method name with an argument, so the names are compared as
    // text. Renaming either method means changing it here too, or its calls go unchecked. Calls to
    // other methods are passed over.
    cue->bindings.ForEachCall([&](const std::string& method, const Data& argument) {
      if (method == "PlayVideoByName") {
        for (const bool isMovrelt : {true, false}) CheckClip(report, argument.AsText(), isMovrelt);
      } else if (method == "LoadDialogueItem") {
        RequireDialogue(report, *ParseInt(argument.AsText()));
      }
    });
  }
}

// Goes through the tables of a DialogueManager made just for this, then through the constants
// above for what those tables don't hold.
void CheckStory(Report& report) {
  const DialogueManager story;
  for (const auto& [moment, told] : story.levelTips) {
    if (!FindRow(TableOf<LevelInfo>().LevelInfoList, moment.first)) {
      report.Fault("there is no level " + moment.first);
    }
    // A negative diaId means that the moment tells no dialogue.
    if (told.diaId >= 0) RequireDialogue(report, told.diaId);
    for (const std::string& page : Split(told.tutorials, ",")) {
      if (!page.empty()) RequirePage(report, page);
    }
  }
  for (const auto& [key, name] : story.backgroundImageInfo) {
    if (!HasPictureForEitherTwin("图片/对话/背景/" + name))
      report.Missing("图片/对话/背景/" + name);
    // A backdrop names its dialogue, which may be told by a cue and by nothing in the code.
    const Names place = Split(key, "-");
    // The key is a dialogue and a line counted from 0: "36-4" needs dialogue 36 to have at least
    // five lines. An absent dialogue has a LineCount of 0, so even "36-0" is reported for it.
    if (LineCount(*ParseInt(place[0])) <= *ParseInt(place[1])) {
      report.Fault("there is no dialogue line " + key);
    }
  }
  for (const int diaId : kOtherDialogues) RequireDialogue(report, diaId);
  for (const char* page : kPages) RequirePage(report, page);
  for (const char* clip : kClips) {
    // Each clip is tried by itself for each twin, so one that throws doesn't keep the rest from
    // being checked.
    for (const bool isMovrelt : {true, false})
      report.Try([&] { CheckClip(report, clip, isMovrelt); });
  }
}

const ContentCheck check("story", CheckStory);
const ContentCheck cues("story cues", CheckCues);

}  // namespace
}  // namespace tupsanor
