// The frame every battle mission kind shares: its chart row, progress towards the objective, the red
// jelly range and jelly pieces it pays (grown every five cleared waves), its three texts and the success
// that pays the reward. The kinds differ only in what they count (InGameMission_Kinds.h).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

class InGameMissionObject;

class InGameMission_Base {
 public:
  virtual ~InGameMission_Base() = default;

  /// Reads the objective of the chart row and sets the rewards for the waves cleared so far.
  virtual void Init(const nlohmann::json* _jd, int _nRow, InGameMissionObject* _obj);
  /// Recomputes the rewards from the row's values, so the growth never compounds.
  virtual void Increase_Reward();
  /// One reported event with its amount.
  virtual void Check_Mission(int /*_nAddNum*/) {}
  /// The end of a cleared wave.
  virtual void Check_Wave_End() {}
  /// Refreshes the slot's progress text, then succeeds once progress reaches the objective.
  virtual void Check_Progress(bool _isWaveEnd);
  /// Pays the reward and reports the success through the slot.
  virtual void Success_Mission(bool _isWaveEnd);
  /// Per-frame time.
  virtual void Tick_Time() {}

  virtual std::string Get_RedJellyToString() const;
  virtual std::string Get_JellyPieceToString() const;
  virtual std::string Get_ObjectiveToString() const;

  int Get_Progress() const { return m_nProgress; }
  int Get_Objective() const { return m_nObjective; }
  int Get_MinRedJelly() const { return m_nMinRedJelly; }
  int Get_MaxRedJelly() const { return m_nMaxRedJelly; }
  int Get_JP() const { return m_nJP; }

 protected:
  const nlohmann::json* m_jd = nullptr;
  int m_nRow = 0;
  InGameMissionObject* m_missionObj = nullptr;
  int m_nProgress = 0;
  int m_nObjective = 0;
  int m_nMinRedJelly = 0;
  int m_nMaxRedJelly = 0;
  int m_nJP = 0;
  float m_fElapsedTime = 0;  // seconds of battle time, used by the time mission
  bool m_isSuccess = false;
};
