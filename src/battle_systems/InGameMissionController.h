// The battle's missions: a few random missions of chart "BattleMission" are live at a time, each in a
// mission slot of the battle screen. Battle events reach the live mission of their code as (code,
// amount); a mission that reaches its objective pays red jelly and jelly pieces. The first mission comes
// with the opening hand; every fifth cleared wave raises the rewards and adds one more. A mission that
// succeeds while the live missions are walked leaves them only after that pass. Nothing is saved.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class InGameMissionObject;

class InGameMissionController : public engine::Behaviour, public engine::SceneSingleton<InGameMissionController> {
 public:
  static constexpr int m_nInterval_Wave = 5;
  static constexpr float m_fIncrease_RJ_Percent = 50;
  static constexpr int m_nIncrease_JP_Const = 5;

  /// Takes the chart and adds the opening mission; called when the opening hand has landed.
  virtual void Init();
  /// The event entry: the live mission of the code counts the amount; otherwise the event is dropped.
  virtual void Check_Mission(int _nCode, int _nAddNum);
  /// Every live mission reacts to a cleared wave; those that finished leave afterwards.
  virtual void Check_Wave_End();
  /// Counts one more cleared wave; every fifth raises the rewards and adds a mission.
  virtual void Check_Add_Mission();

  /// Adds at most one mission to the first free slot; every added mission is announced unless the
  /// flag asks otherwise.
  void Add_Mission(bool _isInit);
  void Increase_Reward();
  /// A slot's mission succeeded: it leaves the live missions (after a running pass), and the success
  /// counts for the achievement and the analytics.
  void Success_Mission(int _nCode, bool _isWaveEnd, int _nReward_RJ, int _nReward_JP);

  int Get_CurrWave() const { return m_nCurrWave; }
  int Get_IntervalWave() const { return m_nInterval_Wave; }
  float Get_Increase_RJ_Percent() const { return m_fIncrease_RJ_Percent; }
  int Get_Increase_JP_Const() const { return m_nIncrease_JP_Const; }
  /// The live missions by code; empty before the opening.
  std::map<int, InGameMissionObject*> Get_LiveMissions() const;

  /// The mission slots in slot order, set with the scene.
  std::vector<InGameMissionObject*> m_arrMissionObj;

 protected:
  void Update() override;

 private:
  /// Runs the step on every live mission; removals asked for during the pass happen after it.
  template <class Step>
  void Walk_LiveMissions(Step step);
  std::vector<int> Get_Candidates() const;

  const nlohmann::json* m_jd_BattleMission = nullptr;
  std::optional<std::map<int, InGameMissionObject*>> m_dicMissionObj;
  int m_nCurrWave = 0;
  std::vector<int> m_listRemoveMissionCode;
  bool m_isWalking = false;
};
