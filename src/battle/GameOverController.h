// The battle's result: when the battle ends the hub hands it here, and one fixed sequence follows, the
// victory or defeat animation, the result panel, account and commander experience, the stage's reward
// entries and the gold counter. Then stage progress and the next-stage unlock are decided, the server
// log record is written, the player's data is saved once, and analytics follow the save. Everything is
// granted to the player in memory first; the buttons (retry, next stage, home) are the only way on and
// stay off until the save has completed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/GameOverExpBar.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Service.h"

class CanvasGroupController;
class GameOver_MoreInformation;
class GameOver_RewardItem;
namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GameOverController : public engine::Behaviour, public engine::SceneSingleton<GameOverController> {
 public:
  enum class eRewardItem { E_GOLD = 0, E_RBJ = 1, E_CARD = 2, E_BOX = 3 };
  /// Makes one hidden reward entry under the content area.
  using RewardItemFactory = std::function<GameOver_RewardItem*(engine::Object* content)>;

  static constexpr int kNoStaminaText = 158;
  static constexpr float kPanelFadeSpeed = 3;
  static constexpr float kRewardRevealSeconds = 0.1f;
  static constexpr float kSubscribeBonusRate = 0.5f;
  static constexpr int kTutorialRainbowJelly = 1000;
  static constexpr int kTutorialGold = 10000;
  static constexpr const char* kFullSaveSections = "Base/Money/Ant/Box/Battle/Commander/Quest";
  static constexpr const char* kTutorialSaveSections = "Base/Money";

  /// One experience grant: the amount rolled and the subscription bonus on top of it.
  struct stExpGain {
    int nAmount = 0;
    int nBonus = 0;
    int Total() const { return nAmount + nBonus; }
  };

  /// Called once per battle by the hub, after every unit has stopped; starts the sequence.
  virtual void GameOver_Stage(bool isWin, bool isQuit, int nMainStage, int nSubStage, int nClearWave, int nPlayTime,
                              int nUseCommanderCode, int nUseCastle);

  void OnClick_Retry();
  void OnClick_NextStage();
  void OnClick_Home();
  void OnClick_NewStage_Confirm();
  void OnClick_MoreInformation();

  /// The stage row's grade percentages, read on first use and kept for this result.
  const std::vector<float>& Get_Card_Grade_Probability();
  const std::vector<float>& Get_Box_Grade_Probability();
  /// "GOLD", "RBJ", "CARD", "BOX"; any other text is E_GOLD.
  static eRewardItem Get_StringToRewardItem(const std::string& text);
  void Add_TotalEarnGold(int n);
  void Add_TotalEarnRBJ(int n);

  /// The play time as the panel shows it: "00" in the tutorial, else seconds alone up to a minute,
  /// then "mm : ss", and past an hour "hh : mm : ss".
  static std::string Get_PlayTimeText(int seconds, bool isTutorial);
  /// "+ {amount}", with "(+{bonus})" when there is a bonus.
  static std::string Get_GainText(const stExpGain& gain);
  /// A cell of two "min,max" ranges joined by "/": the victory range (part 1) or the defeat range
  /// (part 0), rolled uniformly with both ends included; 0 when the part is missing.
  static int Roll_Exp(const std::string& cell, bool isWin);
  /// A roll with the subscription bonus (half, rounded down) when subscribed.
  static stExpGain Add_SubscribeBonus(int amount, bool isSubscribed);
  /// The reward list's entries, one per card draw first (the first "CARD" entry's count, rolled), then
  /// every other entry in order. A list without a "CARD" entry makes no card draws.
  static std::vector<std::string> Expand_RewardList(const std::string& list);

  /// "{main}-{sub}", both 0-based, as analytics names a stage.
  std::string Get_StageText() const;
  /// The name of the battle's game mode ("E_STAGE").
  static std::string Get_GameModeName();
  bool Get_IsTutorial() const { return m_isTutorial; }
  /// True once the save of the result has completed: the buttons are on from then.
  bool Get_IsFinished() const { return m_isFinished; }

  // ---------------- Result record ----------------
  bool m_isWin = false;
  bool m_isQuit = false;
  int m_nMainStage = 0;
  int m_nSubStage = 0;
  int m_nClearWave = 0;
  int m_nPlayTime = 0;
  int m_nUseCommanderCode = 0;
  int m_nUseCastle = 0;

  // ---------------- Progress and totals ----------------
  bool m_isComplete_Account = false;
  bool m_isComplete_Commander = false;
  bool m_isComplete_RewardItem = false;
  bool m_isComplete_CountGold = false;
  int m_nAccount_PrevExp = 0;
  int m_nAccount_TotalExp = 0;
  int m_nCommander_PrevExp = 0;
  int m_nCommander_TotalExp = 0;
  int m_nTotalEarnGold = 0;
  int m_nTotalEarnRBJ = 0;

  // ---------------- Widgets (set by the screen builder) ----------------
  engine::Animator* m_victoryAnimator = nullptr;
  engine::Animator* m_defeatAnimator = nullptr;
  engine::Object* m_dimPanel = nullptr;
  CanvasGroupController* m_resultPanel = nullptr;
  engine::Object* m_victoryObj = nullptr;
  engine::Object* m_defeatObj = nullptr;
  engine::Text* m_stageNumText = nullptr;
  engine::Text* m_stageNameText = nullptr;
  engine::Text* m_playTimeText = nullptr;
  GameOverExpView m_accountView;
  GameOverExpView m_commanderView;
  engine::Object* m_rewardContent = nullptr;
  RewardItemFactory m_rewardItemFactory;
  engine::Button* m_retryButton = nullptr;
  engine::Button* m_nextStageButton = nullptr;
  engine::Button* m_homeButton = nullptr;
  engine::Button* m_moreInformationButton = nullptr;
  engine::Object* m_nextStageLockObj = nullptr;
  engine::Text* m_retryCostText = nullptr;
  engine::Object* m_nextStageCostObj = nullptr;
  engine::Text* m_nextStageCostText = nullptr;
  engine::Object* m_newStagePanel = nullptr;
  engine::Image* m_newStageImage = nullptr;
  engine::Text* m_earnGoldText = nullptr;
  GameOver_MoreInformation* m_moreInformation = nullptr;

 protected:
  void Update() override;

 private:
  engine::Routine Co_Sequence();
  engine::Animator* Result_Animator() const;
  void Open_ResultPanel();
  void Show_CommanderBlock();
  void Start_AccountExp();
  void Start_CommanderExp();
  void Finish_AccountExp();
  void Finish_CommanderExp();
  void Show_TopLevel(const GameOverExpView& view);
  /// A victory, or a defeat that cleared the stage's "Fail_Reward_Wave" waves.
  bool Get_IsEarnReward() const;
  /// The experience of the column's ranges this result earns, bonus included.
  stExpGain Earned_Exp(const char* column) const;
  engine::Routine Co_RewardItems();
  std::vector<std::string> Get_RewardList();
  engine::Routine Co_CountGold();
  void Show_EarnGold(int value, bool isFinal);
  void End_Sequence();

  // GameOverController_Stage.cpp: stage progress, the next-stage table and the costs.
  void Record_PlayTime();
  void Check_NextStage();
  void Set_NextStage(bool isEnabled);
  void Show_Buttons(bool isInteractable);
  int Get_LastSubStage(int main) const;
  int Get_LastMainStage() const;
  /// The stage after this one: (main, sub + 1), else (main + 1, 0); false past the last stage.
  bool Get_NextStage(int& main, int& sub) const;
  void Enter_Stage(int main, int sub);

  // GameOverController_Record.cpp: the log record, the save and the analytics that follow it.
  void Insert_Log();
  void Start_Save();
  void Success_Save();
  void Send_ResultEvents();

  /// Chart "Stage_{main}_Info" of this result, and cells of its sub stage's row.
  const nlohmann::json* Stage_Chart() const;
  std::string Stage_Text(const char* column) const;
  /// The float list of the row's column, read into the cache on first use.
  const std::vector<float>& Stage_Floats(const char* column, std::optional<std::vector<float>>& cache);

  GameOverExpBar m_expBar;
  int m_nAccount_PrevLevel = 0;
  int m_nCommander_PrevLevel = 0;
  std::optional<std::vector<float>> m_fCardGradeProbability;
  std::optional<std::vector<float>> m_fBoxGradeProbability;
  bool m_isTutorial = false;
  bool m_isAtTopLevel = false;
  bool m_isStarted = false;
  bool m_isNextStageEnabled = false;
  bool m_isFinished = false;
  bool m_isLeaving = false;
};
