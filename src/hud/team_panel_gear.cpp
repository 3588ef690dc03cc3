// The team panel's artifact sets and god cards.
#include "battle/player_manager.h"
#include "hud/list_cards.h"
#include "hud/team_panel.h"
#include "hud/ui_manager.h"
#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/bag_manager.h"
#include "services/game_conf.h"

namespace tupsanor {
namespace {

constexpr Color kDetailGround{0.09f, 0.1f, 0.15f, 0.8f};
constexpr float kBlinkFade = 0.5f;

// Transparent for an empty name.
void ShowPicture(Image& image, const std::string& pictures, const std::string& name) {
  // An empty name keeps the old sprite and just makes it invisible.
  image.color = kWhite.WithAlpha(name.empty() ? 0 : 1);
  if (!name.empty()) image.LoadSprite(pictures + name);
}

}  // namespace

REGISTER_TYPE(CardChooser, Behaviour);

void CardChooser::Describe(Type<CardChooser>& type) {
  type.Field("group", &CardChooser::group)
      .Field("ground", &CardChooser::ground)
      .Field("image", &CardChooser::image)
      .Field("nameText", &CardChooser::nameText)
      .Field("introText", &CardChooser::introText)
      .Field("confirmButton", &CardChooser::confirmButton);
}

// The details are blanked on opening, so nothing from the last visit shows. ShowIntro must
// therefore come after this call, not before it.
void CardChooser::Show(bool show) {
  SetActive(show);
  PlayEFAudio(show ? Conf().弹窗弹出 : Conf().弹窗收回);
  if (!show) return;
  confirmButton->SetActive(false);
  ground->color = kDetailGround.WithAlpha(0);
  image->color = kWhite.WithAlpha(0);
  nameText->SetText("");
  introText->SetText("");
}

void CardChooser::ShowIntro(const std::string& pictures, const std::string& name,
                            const std::string& intro, std::string_view confirmLabel) {
  confirmButton->SetActive(true);
  confirmButton->SetLabel(confirmLabel);
  ground->color = kDetailGround;
  ShowPicture(*image, pictures, name);
  nameText->SetText(name);
  introText->SetText(intro);
}

// A gear button appears once the bag holds at least one item of its kind.
void 队伍配置面板::ResetGear() {
  isArtifactState = false;
  artifactInfoItem = nullptr;
  SetStateEf(false);
  ChooseArtifactButton->SetActive(!Bag().currArtifact.empty());
  archonButton->SetActive(!Bag().currArchon.empty());
  ShowPicture(*archonButtonImage, kArchonPictures, PlayerManager::Instance()->archon);
}

void 队伍配置面板::ListGear() {
  const Ref<Object> artifacts = ChooseArtifactPanel->group;
  for (const ArtifactInfoItem& row : ArtifactRows()) {
    // Looking the card up by the row's name lets this run again without listing an artifact twice.
    if (!Contains(Bag().currArtifact, row.Name) || artifacts->Child(row.Name)) continue;
    饰品卡片::Create(row, artifacts);
  }
  const Ref<Object> archons = archonPanel->group;
  for (const ArchonInfoItem& row : ArchonRows()) {
    if (!Contains(Bag().currArchon, row.Name) || archons->Child(row.Name)) continue;
    神卡卡片::Create(row, archons);
  }
  ShowWornArtifact("", "");
}

// Needs a selected character. One whose weapon type contains 放置物 cannot wear an artifact, so its
// stored one is erased, though the save is not written here. For the others, a click in artifact
// mode opens the chooser at once.
void 队伍配置面板::UpdateArtifactLine() {
  if (!Contains(charInfoItem->WeaponType, "放置物")) {
    ShowWornArtifact(Bag().ArtifactOf(charInfoItem->Name), "选择饰品");
    if (isArtifactState) ChooseArtifact(true);
    return;
  }
  Bag().lastArtifact.erase(charInfoItem->Name);
  ShowWornArtifact("", "");
  UIManager::Instance()->ShowNotice("放置物不可装备饰品");
}

void 队伍配置面板::ShowWornArtifact(const std::string& artifact, std::string_view labelForNone) {
  ChooseArtifactButton->SetLabel(artifact.empty() ? labelForNone : std::string_view(artifact));
  ShowPicture(*ChooseArtifactImage, kArtifactPictures, artifact);
}

void 队伍配置面板::SwitchState() {
  isArtifactState = !isArtifactState;
  SetStateEf(isArtifactState);
}

void 队伍配置面板::SetStateEf(bool show) {
  stateText->SetActive(show);
  if (show) {
    // A blink that already runs is kept, as a second one would compete for the button's colour.
    if (!switchStateButtonShine_) switchStateButtonShine_ = Run(Blink());
    return;
  }
  // The blink can be cut off at a shade between black and white, so the button is set back to
  // white after the stop.
  switchStateButtonShine_.Stop();
  ChooseArtifactButton->Get<Image>()->color = kWhite;
}

Routine 队伍配置面板::Blink() {
  const Ref<Image> face = ChooseArtifactButton->Get<Image>();
  // This has no end of its own and runs until its handle is stopped. A fade starts from the
  // present colour and lasts half a second, so going to black and back takes one second.
  for (Color to = kBlack;; to = to == kBlack ? kWhite : kBlack) {
    const Color from = face->color;
    for (float elapsed = 0; elapsed < kBlinkFade; elapsed += Time::Delta()) {
      face->color = Lerp(from, to, elapsed / kBlinkFade);
      co_await NextFrame();
    }
    face->color = to;
  }
}

void 队伍配置面板::ChooseArtifact(bool show) {
  // Without a selected character there is nobody to equip, so the window does not open; closing is
  // still let through.
  if (show && !charInfoItem) return;
  ChooseArtifactPanel->Show(show);
  // The hint and the blink give way while the window is open and come back when it closes.
  SetStateEf(!show);
}

void 队伍配置面板::ShowArtifactIntro(const ArtifactInfoItem& artifact) {
  if (!charInfoItem) return;
  artifactInfoItem = &artifact;
  // The label announces what SetArtifact will do: an artifact that is already worn gets taken off.
  ChooseArtifactPanel->ShowIntro(
      kArtifactPictures, artifact.Name, artifact.Introduction,
      Bag().ArtifactOf(charInfoItem->Name) == artifact.Name ? "解除装备" : "装备");
}

void 队伍配置面板::SetArtifact() {
  if (!charInfoItem || !artifactInfoItem) return;
  PlayEFAudio(Conf().装备饰品);
  // A reference into the map, which gains an empty entry for a character without one. With set A
  // worn, confirming A stores an empty name and confirming B stores B.
  std::string& worn = Bag().lastArtifact[charInfoItem->Name];
  worn = worn == artifactInfoItem->Name ? "" : artifactInfoItem->Name;
  ShowWornArtifact(worn, "");
  ChooseArtifact(false);
  Bag().SaveByJson();
}

// The card in view is forgotten on opening and on closing, so SetArchon has to read it before it
// closes the window.
void 队伍配置面板::ChooseArchon(bool isShow) {
  archonInfoItem = nullptr;
  archonPanel->Show(isShow);
}

void 队伍配置面板::ShowArchonIntro(const ArchonInfoItem& archon) {
  archonInfoItem = &archon;
  archonPanel->ShowIntro(
      kArchonPictures, archon.Name,
      fmt::format("{}\r\n元素爆发冷却时间：{}秒", archon.Introduction, archon.CD),
      PlayerManager::Instance()->archon == archon.Name ? "取消出战" : "出战");
}

void 队伍配置面板::SetArchon() {
  std::string& chosen = PlayerManager::Instance()->archon;
  // Confirming the god card already chosen clears the choice, and so does confirming with none in
  // view.
  chosen = archonInfoItem && archonInfoItem->Name != chosen ? archonInfoItem->Name : "";
  ShowPicture(*archonButtonImage, kArchonPictures, chosen);
  ChooseArchon(false);
  Bag().SaveByJson();
}

}  // namespace tupsanor
