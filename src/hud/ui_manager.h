// UIManager: the root of the level scene's interface, which holds every panel and widget.
#pragma once

#include <memory>
#include <string>

#include "services/singleton.h"

namespace tupsanor {

class Image;
class ReadyCopies;
class Sprite;
class Template;
class Text;
class Timer;
class Quarvenne结算面板;
class Tuvrik撤退按钮;
class Welkoram面板;
class 传送带;
class 元素爆发图标;
class 关卡信息面板;
class 卡片栏;
class 失败面板;
class 对话面板;
class 奖励面板;
class 教程面板;
class 旅行者配置面板;
class 继承存档面板;
class 胜利面板;
class 角色卡片;
class 角色选择面板;
class 计分器;
class 选择Buff面板;
class 队伍配置面板;

enum class MouseState { Normal, Card, Retreat, ElementalBurst, Travller, Chara };
constexpr std::string_view EnumNames(MouseState) {
  return "Normal Card Retreat ElementalBurst Travller Chara";
}

class UIManager final : public SceneSingleton<UIManager> {
 public:
  static void Describe(Type<UIManager>& type);

  // The screens of the special level ids.
  Ref<Object> QuarvennePanel, TheOuterStarPanel, MembrosiPanel, HamzukelPanel, CharaChallengePanel;
  Ref<Object> CheatPanel, DIYPanel;
  Ref<角色选择面板> CharaChoosePanel;

  // Panels.
  Ref<队伍配置面板> TeamConfPanel;
  Ref<旅行者配置面板> TravllerConfPanel;
  Ref<Object> SetPanel;
  Ref<失败面板> DefeatedPanel;
  Ref<胜利面板> VictoryPanel;
  Ref<奖励面板> RewardPanel;
  Ref<Quarvenne结算面板> QuarvenneVictoryPanel;
  Ref<继承存档面板> LoadPanel;
  Ref<选择Buff面板> ChooseBuffPanel;
  Ref<Welkoram面板> LevelBuffPanel;
  Ref<教程面板> TutorialPanel;
  Ref<对话面板> DialoguePanel;
  Ref<Object> VideoController;
  Ref<Object> ProductionTeamList;

  // The displays and controls of a fight.
  Ref<卡片栏> CardBar;
  Ref<传送带> ConveyerBelt;
  Ref<关卡信息面板> LVInfoPanel;
  Ref<Tuvrik撤退按钮> TuvrikRetreat;
  Ref<元素爆发图标> ElementalBurstIcon;
  Ref<Timer> timer;
  Ref<计分器> score;
  Ref<Text> TirrakNumText, DubbikNumText, TupsanorCompletenessText;
  Ref<Object> HallBtns, BuffButton, LevelBuffButton, StartButton;
  Ref<Object> Speed2;  // active at double speed
  Ref<Object> TravllerButtonObj;
  Ref<Image> TravllerButton, TravllerHealthBar;
  const Sprite* Travller_movrelt = nullptr;
  const Sprite* Travller_tezzora = nullptr;
  Ref<Object> Warning, Tips;
  Ref<Image> nearDeadEF, snowstormEF;
  const Template* Places_LevelName = nullptr;

  Ref<角色卡片> currCard;  // the card in hand; written through SetCurrCard
  bool noCDMode = false;   // cards ignore their cooldowns
  MouseState mouseState = MouseState::Normal;
  bool TipsIsShowing = false;

  ~UIManager() override;
  void Wake() override;
  void Update() override;

  // Takes the card held so far out of its placing mode.
  void SetCurrCard(Ref<角色卡片> card);
  // The child "血条", under which bars, numbers and reaction words go.
  Ref<Object> BarLayer() const { return barLayer_; }
  // Copies of the damage number, kept ready for 伤害数字::Create.
  ReadyCopies& Numbers();

  void SetUIOnBefore();
  void SetUIOnFightStart();
  void UpdateTirrakNum(int num);
  void UpdateDubbikNum();
  void UpdateTupsanorCompleteness(int completeness, int maxCompletness);
  void SetElementalBurstIcon(int value);

  void ShowPlace_LevelName(const std::string& str);
  // Without `breakLast` a tip gives way to one that is on the screen.
  Routine ShowTips(std::string text, float time, float posY, bool breakLast);
  // A short tip below the middle, which says why something was refused.
  void ShowNotice(std::string text, float time = 3, bool breakLast = true);
  Routine ShowWarning(std::string text, float time);
  // The warning and the tip step out of sight while the pause banner stands where they are.
  void VeilBanners(bool veiled);
  // Unlocks a tutorial page at its first encounter, and announces it.
  void ShowTutorialEntries(const std::string& name);
  // Fades the snowstorm's overlay (id 1) or the near-death one in or out.
  void ShowScreenEf(bool show, int id);

  // Buttons.
  void StartUpdateAkumaButton();
  void ReturnToStartButton();
  void ReturnToMapButton();
  void ToGuideButton();
  void RePlayButton();
  void NextLevelButton();
  void ChooseTravller();

 private:
  void ShowCards();
  void ShowStoneHealth();
  void ShowLevelInfo();
  void StartClock();
  Routine DoHideTips(float time);
  Routine DoShowNearDeadEf(bool show, Ref<Image> overlay);
  void LoadLevel();

  Ref<Object> barLayer_;
  std::unique_ptr<ReadyCopies> numbers_;
  RoutineHandle tipTimer_;
  RoutineHandle nearDeadFade_, snowstormFade_;
};

}  // namespace tupsanor
