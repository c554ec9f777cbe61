// The stage panel of the battle window: the main-stage list, the chosen main stage's sub-stage list on
// the player's progress frontier, its stamina price, clear rewards and information card, and the battle
// start, which checks the client version, takes the stamina, hands the stage to the battle and loads it
// once "Money" is saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"

class CanvasGroupController;
class Relic;
class RelicEquipObject;
class StageClearRewardObject;
class StageInformation;
class StageSelectContent;
class SubStageSelectContent;
class VerticalContentSizeController;
namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

class DefensePanel : public engine::Behaviour, public engine::SceneSingleton<DefensePanel> {
 public:
  static constexpr int kOldVersionText = 31;
  static constexpr int kNoStaminaText = 158;
  static constexpr int kNoServerText = 9641;
  static constexpr float kChosenScale = 1.1f;
  static constexpr float kTweenSeconds = 0.1f;

  /// Once, when the panel first shows: one tile per main stage of chart "Stage_Info".
  void Init();
  void Select_Stage(StageSelectContent* tile);
  void Unselect_Stage();
  bool Check_EqualSelectStage(const StageSelectContent* tile) const;
  void Select_SubStage(SubStageSelectContent* tile);
  void OnClick_Start_Defense();
  /// Asks the server's version and, when this client passes, starts the battle at speed mode 0 (normal)
  /// or 1 (double); an old version or a server that does not answer is told by a notice.
  void OnClick_Select_Mode(int nIndex);
  void Enter_Stage(int nIndex);
  void OnClick_Close_ModePanel();
  void Refresh_ClearReward();
  void Get_ClearReward(int nIndex, int nMain, const std::string& sRewardData);
  void Success_Get_Reward();
  /// Opens the information card of the chosen sub-stage.
  void OnClick_StageInformation();
  /// A filled relic slot of this panel: the relic's information card, whose close leads back here.
  void Open_Relic_MoreInformation(const Relic& relic);

  StageSelectContent* Get_MainStage() const { return m_curr_MainStageContent; }
  SubStageSelectContent* Get_SubStage() const { return m_curr_SubStageContent; }
  const std::vector<StageSelectContent*>& Get_StageTiles() const { return m_listStageSelectContent; }
  const std::vector<SubStageSelectContent*>& Get_SubStageTiles() const { return m_listSubStageSelectContent; }
  /// The "Stamina" price of a sub-stage.
  static int Get_StaminaPrice(int nMain, int nSub);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  std::shared_ptr<const engine::ObjectTemplate> m_stageSelectContent;
  engine::Object* m_contentTr = nullptr;
  engine::Object* m_dummyObj = nullptr;
  engine::Object* m_stagePanelLerpPos = nullptr;
  engine::Text* m_stageNameText = nullptr;
  CanvasGroupController* m_subStagePanel = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_subStageSelectContentPrefab;
  engine::ScrollRect* m_subStageScrollRect = nullptr;
  engine::Object* m_subStageContentTr = nullptr;
  VerticalContentSizeController* m_subStageVirticalContentSizeCtlr = nullptr;
  engine::Text* m_stageNumText = nullptr;
  engine::Text* m_staminaText = nullptr;
  std::vector<StageClearRewardObject*> m_arrClearRewardObj;
  engine::Object* m_selectModePanel = nullptr;
  engine::Text* m_selectMode_StageText = nullptr;
  engine::Button* m_speedMode_Button = nullptr;
  engine::Object* m_speedMode_LockPanel = nullptr;
  engine::Button* m_startButton = nullptr;
  /// The information card, made from its template under this panel.
  std::shared_ptr<const engine::ObjectTemplate> m_stageInformationPrefab;
  StageInformation* m_stageInformation = nullptr;
  engine::Button* m_stageInformationButton = nullptr;
  /// The stage panel's row of the six relic slots, redrawn whenever the panel shows.
  std::vector<RelicEquipObject*> m_arrEquipRelicObj;

 protected:
  void Awake() override;
  void Start() override { Init(); }
  void OnEnable() override;

 private:
  void Set_SubStage();
  void Refresh_SpeedMode();
  SubStageSelectContent* SubStageTile(int index);
  void Center_SubStage(SubStageSelectContent* tile);
  engine::Routine Co_Delay_ScrollView_Contect(SubStageSelectContent* tile);
  void Place_InList(StageSelectContent* tile);

  std::vector<StageSelectContent*> m_listStageSelectContent;
  std::vector<SubStageSelectContent*> m_listSubStageSelectContent;
  StageSelectContent* m_curr_MainStageContent = nullptr;
  SubStageSelectContent* m_curr_SubStageContent = nullptr;
  bool m_isBuilt = false;
  bool m_isInit = false;
};
