// Every picture and sound that the code names is there, and every one under the folder is asked for
// by a row, a definition or the code. This check runs after the others, which ask for the rest.
#include <fstream>

#include <zlib.h>

#include "battle/buff_tables.h"
#include "check_content/check.h"
#include "platform/audio/audio_clip.h"
#include "platform/platform.h"
#include "services/game_manager.h"

namespace tupsanor {
namespace {

constexpr int kTowerFloors = 11;
constexpr int kConstellationLevels = 6;
constexpr const char* kPictures[] = {"图片/图标",
                                     "图片/UI/货币/Dubbik",
                                     "图片/UI/货币/Vumbrico币",
                                     "图片/UI/货币/Obrenik",
                                     "图片/UI/传送点/关卡点",
                                     "图片/UI/传送点/关卡点_绝境模式",
                                     "图片/UI/传送点/秘境1",
                                     "图片/UI/传送点/秘境1_绝境模式",
                                     "图片/UI/kit/button",
                                     "图片/UI/kit/button-off",
                                     "图片/UI/面板/失败",
                                     "图片/UI/面板/战败",
                                     "图片/卡片/Ervolath商店钥匙",
                                     "图片/卡片/角色/旅行者·风",
                                     "图片/UI/商品/Dubbik",
                                     "图片/UI/商品/Vumbrico币",
                                     "图片/UI/增益/祝福",
                                     "图片/UI/增益/试炼",
                                     "图片/UI/增益/严寒"};
constexpr const char* kElements[] = {"物理", "风", "岩", "雷", "草", "水", "火", "冰"};
// Tuvrik's other prompts, which may be missing.
constexpr const char* kOptionalVoices[] = {"内容结束",        "Tupsanor被攻击1", "Tupsanor被攻击2",
                                           "Tupsanor被攻击3", "Tupsanor被攻击4", "Tupsanor被攻击5"};
// The prompts that Tuvrik speaks on a defeat.
constexpr const char* kVoices[] = {"音频/角色语音/Tuvrik提示语音/失败1",
                                   "音频/角色语音/Tuvrik提示语音/失败2",
                                   "音频/角色语音/Tuvrik提示语音/失败3"};

template <class T>
void Require(Report& report, const std::string& path) {
  if (!LoadResource<T>(path)) report.Missing(path);
}

void AskForWhatTheCodeNames(Report& report) {
  for (const char* path : kPictures) Require<Sprite>(report, path);
  for (const char* path : kVoices) Require<AudioClip>(report, path);
  for (const char* voice : kOptionalVoices) {
    LoadResource<AudioClip>(std::string("音频/角色语音/Tuvrik提示语音/") + voice);
  }
  for (int floor = 1; floor <= kTowerFloors; ++floor) {
    Require<Sprite>(report, fmt::format("图片/UI/模式/第{}层", floor));
  }
  for (const RunBuff& buff : ChosenBuffs()) {
    Require<Sprite>(report, "图片/UI/增益/" + std::string(buff.name));
  }
  for (const char* element : kElements)
    Require<Sprite>(report, std::string("图片/卡片/元素/") + element);
  Require<Sprite>(report, std::string("图片/卡片/星图/") + kConstellation);
  for (const char* traveller : {"Movrelt", "Tezzora"}) {
    for (int level = 0; level <= kConstellationLevels; ++level) {
      Require<Sprite>(report, fmt::format("图片/UI/面板/星图/{}{}", traveller, level));
    }
  }
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(at, 4))
    number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

// Loading a picture reads only its measures, and the game decodes the rest when it first draws it
// (the window's icon, never through a sprite), so a file cut short after its header would pass. A
// whole one holds every chunk with its checksum, up to the last. Decoding all would take seconds.
std::string WholenessFault(const std::filesystem::path& file) {
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  constexpr std::size_t kFrame = 12;  // a chunk's length, kind and checksum
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!bytes.starts_with(kSignature)) return "not a PNG picture";
  for (std::size_t at = kSignature.size(); at + kFrame <= bytes.size();) {
    const std::uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - kFrame) break;
    const std::string_view chunk = std::string_view(bytes).substr(at + 4, 4 + length);
    const auto* data = reinterpret_cast<const Bytef*>(chunk.data());
    if (crc32(0, data, static_cast<uInt>(chunk.size())) != BigEndian(bytes, at + 8 + length)) {
      return fmt::format("its {} chunk is damaged", chunk.substr(0, 4));
    }
    if (chunk.starts_with("IEND")) return "";
    at += kFrame + length;
  }
  return "the picture is cut short";
}

// The bake composes other pictures from the parts in these, so a part that the game never asks for
// may still be drawn into one that it does.
bool IsPartsFolder(std::string_view path) {
  return path.starts_with("图片/单位/") || path.starts_with("图片/模型/");
}

void CheckFiles(Report& report) {
  AskForWhatTheCodeNames(report);
  const Names used = Content::Loaded();
  for (const char* extension : {".png", ".ogg"}) {
    for (const std::string& path : Content::List("", extension)) {
      if (IsPartsFolder(path) || std::ranges::binary_search(used, path)) continue;
      report.Unused(path + extension);
    }
  }
  // Whatever is there must load, used or not, and be whole.
  for (const std::string& path : Content::List("", ".png")) {
    const Sprite* sprite = LoadResource<Sprite>(path);
    if (!sprite || sprite->file.empty()) continue;
    if (const std::string fault = WholenessFault(sprite->file); !fault.empty()) {
      report.Fault(fmt::format("{}.png: {}", path, fault));
    }
  }
  for (const std::string& path : Content::List("音频", ".ogg")) {
    if (const AudioClip* clip = LoadResource<AudioClip>(path)) clip->Length();
  }
}

}  // namespace

void CheckContentFiles(Report& report) { CheckFiles(report); }

}  // namespace tupsanor
