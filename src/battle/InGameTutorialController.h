// The first-battle tutorial: a player whose tutorial level is 0 plays stage 0-0 as 25 guided steps. Each
// step shows its messages from chart "Tutorial", then lifts one control of the battle screen above a
// dimming overlay so that only it takes touches, and waits until the battle part that owns the control
// reports the action; the last step ends the battle as a victory, whose result raises the level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/TutorialRaise.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Service.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class InGameTutorialController : public engine::Behaviour, public engine::SceneSingleton<InGameTutorialController> {
 public:
  static constexpr int kLastStep = 24;
  static constexpr int kCardCount = 3;
  static constexpr int kOverlayAlpha = 200;  // of 255; steps 2 and 20 show the screen undimmed

  /// Decides at battle set-up whether the tutorial runs (tutorial level 0); Init follows when it does.
  virtual void Check_Tutorial();
  /// Reads the chart, shows the overlay, turns the back key off and starts the messages of step 0.
  void Init();
  /// True while the tutorial runs and stands at that step; -1 asks whether it runs at all.
  virtual bool Get_IsTutorial(int step) const {
    return m_isEnable_Tutorial && (step < 0 || step == m_nTutorial_Index);
  }
  /// Reports that the current step's action happened (the text is not used).
  virtual void End_Tutorial(const std::string& sEtc = "");
  /// Registers hand card i (0 to 2) for the step after the reroll.
  virtual void Set_Card_Transform(int index, engine::Object* card);
  /// The step the tutorial stands at; meaningful while it runs.
  virtual int Get_Tutorial_Index() const { return m_nTutorial_Index; }
  /// The message panel's tap.
  void OnClick_Next_Message();

  /// The alpha the overlay shows now, of 255 (0 while hidden).
  int Get_OverlayAlpha() const;
  bool Get_IsShowingMessage() const { return m_isShowingMessage; }
  /// The controls lifted above the overlay now, in the order they were lifted.
  std::vector<engine::Object*> Get_RaisedControls() const { return m_raise.Controls(); }

  bool m_isEnable_Tutorial = false;
  int m_nTutorialLevel = 0;
  int m_nTutorial_Index = 0;
  int m_nMessageIndex = 0;
  bool m_isNextMessage = false;
  const nlohmann::json* m_jd = nullptr;

  // Screen elements, set with the scene.
  engine::Image* m_tutorialPanel = nullptr;  // the overlay; raised controls lie in front of it
  engine::Object* m_messagePanel = nullptr;
  engine::Text* m_messageText = nullptr;
  engine::Text* m_arrowText = nullptr;
  engine::Object* m_messageReadTr = nullptr;      // where the panel waits for a tap
  engine::Object* m_messageReminderTr = nullptr;  // where it stays while the whole screen is open
  engine::Object* m_messageLowTr = nullptr;       // both, for the steps over the commander detail panel

  // The controls each step raises, set with the scene or registered by their parts.
  engine::Object* m_commanderDetailBtnTr = nullptr;  // by the first commander tile at step 0
  engine::Object* m_commanderSelectBtnTr = nullptr;
  engine::Object* m_cardParentTr = nullptr;
  std::array<engine::Object*, 2> m_arrSpawnBtnTr{};
  engine::Object* m_rerollBtnTr = nullptr;
  engine::Object* m_waveStartBtnTr = nullptr;
  engine::Object* m_storeBtnTr = nullptr;
  engine::Object* m_storeRefreshBtnTr = nullptr;
  /// The two store slots the purchase step raises; the store sets them at its refresh step.
  std::array<engine::Object*, 2> m_arrStorePanelTr{};
  engine::Object* m_storeCloseBtnTr = nullptr;
  engine::Object* m_scrollBtnTr = nullptr;
  /// The scroll row the detail step raises; the scroll list sets it while the tutorial runs.
  engine::Object* m_scrollContentInfoPanel = nullptr;
  engine::Object* m_scrollUseBtnTr = nullptr;
  std::vector<engine::Object*> m_arrCardTr;  // made on first use
  engine::Object* m_composeBtnTr = nullptr;
  engine::Object* m_synergyBtnTr = nullptr;

  int m_nT_9_Count = 0;
  int m_T_23_Count = 0;
  int m_nStorePanelCount = 0;

 protected:
  void Update() override;

 private:
  void Start_Messages();
  engine::Routine Co_FirstMessages();
  engine::Routine Co_Messages();
  void Show_Message();
  void Start_Tutorial();
  std::vector<engine::Object*> Controls_Of(int step);
  /// The commander's first active skill button: the one that rerolls for free.
  static engine::Object* Commander_SkillButton();
  void Return_Controls(int step);
  bool End_WaveStep(int& count);
  void Spawn_TutorialAnts();
  void Show_Overlay(bool on);
  void Set_OverlayAlpha(int alpha);
  void Set_MessageTappable(bool on);
  void Pulse_Arrow();

  TutorialRaise m_raise;
  engine::RoutineHandle m_messages{};
  bool m_isShowingMessage = false;
  int m_nArrowAlpha = 255;
  bool m_isArrowFalling = true;
};
