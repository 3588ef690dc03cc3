// UIManager: the root of the level scene's interface, which holds every panel and widget.
#pragma once

#include <string>

#include "services/singleton.h"

namespace tupsanor {

class Image;
class Text;
class Timer;
class Quarvenne结算面板;
class Welkoram面板;
class 传送带;
class 关卡信息面板;
class 卡片栏;
class 失败面板;
class 教程面板;
class 胜利面板;
class 角色卡片;
class 角色选择面板;
class 计分器;
class 选择Buff面板;
class 队伍配置面板;

class UIManager final : public SceneSingleton<UIManager> {
 public:
  Ref<卡片栏> CardBar;
  Ref<传送带> ConveyerBelt;
  Ref<Object> QuarvennePanel, TheOuterStarPanel, MembrosiPanel, HamzukelPanel, CharaChallengePanel;
  Ref<Object> CheatPanel, DIYPanel;
  Ref<队伍配置面板> TeamConfPanel;
  Ref<关卡信息面板> LVInfoPanel;
  Ref<失败面板> DefeatedPanel;
  Ref<胜利面板> VictoryPanel;
  Ref<Quarvenne结算面板> QuarvenneVictoryPanel;
  Ref<选择Buff面板> ChooseBuffPanel;
  Ref<Welkoram面板> LevelBuffPanel;
  Ref<教程面板> TutorialPanel;
  Ref<角色选择面板> CharaChoosePanel;
  Ref<Object> TuvrikRetreat, ElementalBurstIcon;
  Ref<Object> ProductionTeamList, HallBtns, BuffButton, LevelBuffButton, StartButton;
  Ref<Image> TravllerHealthBar;
  Ref<Text> DubbikNumText, TupsanorCompletenessText;
  Ref<Timer> timer;
  Ref<计分器> score;
  Ref<角色卡片> currCard;
  bool noCDMode = false;

  void SetUIOnBefore();
  void SetUIOnFightStart();
  void UpdateTirrakNum(int num);
  void UpdateDubbikNum();
  void UpdateTupsanorCompleteness(int completeness, int maxCompletness);
  void SetElementalBurstIcon(int value);
  Routine ShowTips(std::string text, float time, float posY, bool breakLast);
  Routine ShowWarning(std::string text, float time);
  void ShowTutorialEntries(const std::string& name);
  void ShowScreenEf(bool show, int id);
  void StartUpdateAkumaButton();
};

}  // namespace tupsanor
