// 队伍配置面板: where the player picks the cards for a fight, their artifact sets and a god card.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "services/tables.h"

namespace tupsanor {

class Button;
class Image;
class Sprite;
class Text;
class 角色卡片;

// A window with a list of cards beside the details of the one last clicked.
class CardChooser final : public Behaviour {
 public:
  static void Describe(Type<CardChooser>& type);

  Ref<Object> group;  // of the cards
  Ref<Image> ground;  // of the details
  Ref<Image> image;
  Ref<Text> nameText, introText;
  Ref<Button> confirmButton;

  // It opens with no details.
  void Show(bool show);
  void ShowIntro(const std::string& pictures, const std::string& name, const std::string& intro,
                 std::string_view confirmLabel);
};

class 队伍配置面板 final : public Behaviour {
 public:
  static void Describe(Type<队伍配置面板>& type);

  Ref<Object> Group;  // the pool: a slot for each row of the character table
  Ref<Image> image;
  Ref<Text> Name, Introduction, CD, Tirrak, Hp;
  const Sprite* 牌背 = nullptr;  // the card back, shown while no card is selected

  Ref<Button> ChooseArtifactButton;
  Ref<Image> ChooseArtifactImage;
  Ref<CardChooser> ChooseArtifactPanel;
  Ref<Object> stateText;  // the hint of the artifact mode
  Ref<Object> archonButton;
  Ref<Image> archonButtonImage;
  Ref<CardChooser> archonPanel;

  bool isMoving = false;
  bool isArtifactState = false;  // a click on a card picks whom to equip, and does not move it
  const CharInfoItem* charInfoItem = nullptr;
  const ArtifactInfoItem* artifactInfoItem = nullptr;
  const ArchonInfoItem* archonInfoItem = nullptr;

  void Start() override;
  void Show(bool isShow);
  // Fills the pool and the two lists with what the player may take along.
  void UpdateCards();
  // The pool's slot for the card of that row.
  Ref<Object> Slot(int id) const;
  void UpdateShowPanel(const Sprite* sprite, const CharInfoItem& row);

  // Moves those cards into the bar, and locks them there.
  void ChooseCardsByLevel(const std::vector<int>& ids);
  void ChooseLastCards();
  void RemoveAllCards();

  // --- Artifact sets ---
  void SwitchState();
  void ChooseArtifact(bool show);
  void ShowArtifactIntro(const ArtifactInfoItem& artifact);
  void SetArtifact();

  // --- The god card ---
  void ChooseArchon(bool isShow);
  void ShowArchonIntro(const ArchonInfoItem& archon);
  void SetArchon();

 private:
  Routine Slide(bool isShow);
  Ref<角色卡片> CardInPool(int id) const;

  void ResetGear();
  void ListGear();
  void UpdateArtifactLine();
  void ShowWornArtifact(const std::string& artifact, std::string_view labelForNone);
  void SetStateEf(bool show);
  Routine Blink();

  RoutineHandle slide_;
  RoutineHandle switchStateButtonShine_;
};

}  // namespace tupsanor
