// 角色卡片: the card of a character: its cost and cooldown, its placing on the field, and its
// moves between the team panel and the card bar.
#pragma once

#include <functional>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace tupsanor {

class Image;
class Text;
struct CharInfoItem;
class 网格;
class 角色基类;

// What keeps a card from being played: nothing, its cooldown, its cost, or both.
enum class CardState { CanPlace, NoCD, NoTirrak, NoBoth };
constexpr std::string_view EnumNames(CardState) { return "CanPlace NoCD NoTirrak NoBoth"; }

// The terrain on which a card's character may stand.
enum class CardGridTpye { Default, OnlyWater, OnlyLand };
constexpr std::string_view EnumNames(CardGridTpye) { return "Default OnlyWater OnlyLand"; }

class 角色卡片 final : public Behaviour, public ClickHandler, public DragHandler {
 public:
  static void Describe(Type<角色卡片>& type);
  // The card of that row, fitted into the slot.
  static Ref<角色卡片> Create(const CharInfoItem& row, Ref<Object> slot);

  Ref<tupsanor::Image> CDMark;    // darkens the card while it cools down
  Ref<tupsanor::Image> TimeMark;  // the share of the cooldown that is left
  Ref<tupsanor::Image> Image;
  Ref<Text> TirrakNum;

  bool canStack = false;  // may go on an occupied cell
  bool isEconomic = false;
  bool isFunctional = false;
  bool isSingleUse = false;
  CardGridTpye cardGridTpye = CardGridTpye::Default;
  Color numColor = kBlack;

  const CharInfoItem* charInfoItem = nullptr;
  int orderNum = 0;  // its place in the bar and its key, from 1; 0 outside the bar
  int actTirrak = 0;
  float CD = 0;
  float CDTimer = 0;
  bool isChosen = false;
  bool isLocked = false;  // put into the bar by the level

  // Set by a screen that only shows cards, such as the gallery; it replaces what a click does.
  std::function<void(角色卡片&)> onClick;

  void Start() override;
  void Update() override;
  void OnClick(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;

  // --- Cost and cooldown ---
  void ReSetCdTirrak();
  CardState State() const { return cardState_; }
  void SetState(CardState state);
  void CheckState();
  bool CDOK() const { return cdOk_; }
  void SetCDOK(bool value);
  void OnLVStartAction();

  // --- Placing ---
  bool WantPlace() const { return wantPlace_; }
  void SetWantPlace(bool value);
  void EnterWantPlace();
  void CancelPlace();
  // The cell on which the card in hand would be played at that point, or null.
  Ref<网格> Check(Vec2 mousePoint) const;
  // Plays the card in hand.
  void PlaceChar(Ref<网格> grid);

  // --- The team phase. With `isLoadButton` a refusal is silent. ---
  bool CanChoose() const { return canChoose_; }
  void SetCanChoose(bool value);
  void CheckIfCanChoose();
  void AddCard(bool isLoadButton);
  void RemoveCard(bool isLoadButton);
  // Moves the card into the slot and scales it to fit.
  void AlignCard(Ref<Object> target);

 private:
  void JoinLevel();
  void HideCost();
  void SetMasks(float whole, float time);
  void CDEnter();
  Routine CoolDown(float share);

  bool ShortcutPressed() const;
  void FollowPointer();
  void ShowGhost(Ref<网格> grid);
  void DropAt(Vec2 point);
  void PutBack();
  Ref<角色基类> BandageTarget(const 网格& grid) const;
  bool HasRoomOn(const 网格& grid) const;
  bool SuitsTerrain(const 网格& grid) const;
  void Deploy(Ref<网格> grid);
  void Pay();

  void ClickInTeamPhase();

  Ref<角色基类> character_;   // the preview, which follows the pointer
  Ref<角色基类> charInGrid_;  // the ghost on the target cell
  CardState cardState_ = CardState::NoBoth;
  bool canChoose_ = true;
  bool cdOk_ = true;
  bool wantPlace_ = false;
};

}  // namespace tupsanor
