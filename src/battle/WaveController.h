// The battle's waves: the wave index, the 60-second ready countdown between waves, the wave start (by
// button or when the countdown runs out, with red jelly for starting early), the wave clear and its
// reward, the wave labels and clock, and the two sliding banners of a wave's start and clear.
#pragma once

#include <array>
#include <string>

#include "battle/GetItemController.h"
#include "engine/Behaviour.h"

class BossWarningPanel;
namespace engine {
class Object;
class Text;
}  // namespace engine

class WaveController : public engine::Behaviour {
 public:
  static constexpr float kWaveReadyTime = 60;  // seconds of the ready countdown
  static constexpr float kBannerMove = 0.3f;   // seconds of each banner slide
  static constexpr float kBannerOffX = 1200;   // local x of a banner off screen

  /// The start button's action; also run when the countdown runs out (then without a bonus).
  void OnClick_Start_Wave();
  /// Shows the start button and runs the countdown from 60 seconds.
  virtual void Start_WaveReadyTickTime();
  virtual void Enable_MonsterAppearanceInfo();
  void Disable_MonsterAppearanceInfo();
  void Enable_FrontLine() { Show_FrontLine(true); }
  void Disable_FrontLine() { Show_FrontLine(false); }
  /// Advances the wave index and pays the clear reward; true when the cleared wave was the last one.
  virtual bool Clear_Wave();
  void Get_ClearWave_Reward();
  void Move_WaveStart_Text();
  void Move_WaveClear_Text();
  void Complete_Move_WaveStart_Center();
  void Complete_Move_WaveStart_Right();
  /// Prepares the next wave: its lists, its preview buttons and its countdown.
  void Complete_Move_WaveClaer_Right();

  /// The index of the wave being played or readied; past the last index once the last wave is cleared.
  int Get_Curr_Wave() const { return m_nCurr_Wave; }
  int Get_Last_Wave() const { return m_nLast_Wave; }
  virtual void Set_Last_Wave(int lastWave);
  bool Get_IsWaveReadyTime() const { return m_isWaveReadyTime; }
  float Get_WaveReadyTime() const { return m_fWaveReadyTime; }
  bool Get_IsTickWaveTime() const { return m_isTickWaveTime; }
  float Get_TickWaveTime() const { return m_fTickWaveTime; }

  /// The wave clock's text: whole minutes and the seconds left over, each at least two digits.
  static std::string Format_WaveTime(float seconds);

  // Screen elements, set with the scene; each may be absent.
  engine::Object* m_waveImgObj = nullptr;
  engine::Text* m_startWaveNumText = nullptr;
  engine::Text* m_waveReadyWaveText = nullptr;
  engine::Text* m_waveReadyTimeText = nullptr;
  engine::Text* m_waveNumText = nullptr;
  engine::Text* m_waveTimeText = nullptr;
  engine::Object* m_waveStartBtnObj = nullptr;
  /// Index 0 previews the E_LEFT list, 1 the E_RIGHT list.
  std::array<engine::Object*, 2> m_arrEnemyAppearanceInfoBtnObj{};
  std::array<engine::Object*, 2> m_arrFrontLineBtnObj{};
  BossWarningPanel* m_bossWarningPanel = nullptr;

 protected:
  void Update() override;
  int m_nCurr_Wave = 0;
  int m_nLast_Wave = 0;

 private:
  void Tick_ReadyTime();
  void Refresh_ReadyWaveText();
  void Show_FrontLine(bool on);
  /// The countdown, its wave and the start button, shown between waves only.
  void Show_Ready(bool on);
  void Pay_EarlyStartBonus();
  void Report_ClearReward(int amount, const char* item, GetItemController::eItemType kind);
  void Report_TutorialStep();
  engine::Routine Banner(bool isClear);
  void Set_NumberStyle(bool moving);

  bool m_isWaveReadyTime = false;
  float m_fWaveReadyTime = kWaveReadyTime;
  bool m_isTickWaveTime = false;
  float m_fTickWaveTime = 0;
};
