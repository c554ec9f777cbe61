// The progress record of one main stage: per sub stage the best winning time with its commander, the
// seconds played and the clear count, and the stage's three clear-reward flags.
#pragma once

#include <climits>
#include <optional>
#include <vector>

class Stage_Info {
 public:
  /// A best time of this value means the sub stage has not been won yet.
  static constexpr int kNoBestTime = INT_MAX;

  void Set_Stage(int stage) { m_nStage = stage; }
  int Get_Stage() const { return m_nStage; }

  // Element reads answer the default (no best time, 0, false) for a missing array or index.
  int Get_Best_PlayTime(int subStage) const;
  int Get_Best_PlayTime_Commander(int subStage) const;
  int Get_Accumulate_PlayTime(int subStage) const;
  int Get_ClearCount(int subStage) const;
  bool Get_IsClearReward(int index) const;

  // Whole arrays, empty when absent.
  const std::vector<int>& Get_Best_PlayTime_Array() const;
  const std::vector<int>& Get_Best_PlayTime_Commander_Array() const;
  const std::vector<int>& Get_Accumulate_PlayTime_Array() const;
  const std::vector<int>& Get_ClearCount_Array() const;
  const std::vector<bool>& Get_IsClearReward_Array() const;

  // Element writes create a missing array (sub stage count from chart "Stage_Info"); an index outside
  // the array changes nothing.
  void Set_Best_PlayTime(int subStage, int seconds);
  void Set_Best_PlayTime_Commander(int subStage, int commander);
  void Set_Accumulate_PlayTime(int subStage, int seconds);
  void Set_ClearCount(int subStage, int count);
  void Set_IsClearReward(int index, bool is);

  void Set_Best_PlayTime_Array(const std::vector<int>& values) { m_nArrBest_PlayTime = values; }
  void Set_Best_PlayTime_Commadner_Array(const std::vector<int>& values) { m_nArrBest_PlayTime_Commander = values; }
  void Set_Accumulate_PlayTime_Array(const std::vector<int>& values) { m_nArrAccumulate_PlayTime = values; }
  void Set_ClearCount_Array(const std::vector<int>& values) { m_nArrClearCount = values; }
  void Set_IsClearReward_Array(const std::vector<bool>& values) { m_isArrClearReward = values; }

  // Adders only touch an existing array.
  void Add_Accumulate_PlayTime(int subStage, int seconds);
  void Add_ClearCount(int subStage, int n);

  /// The "StageNum" cell of row m_nStage of chart "Stage_Info".
  int Get_StageNum() const;

  int m_nStage = 0;
  std::optional<std::vector<int>> m_nArrBest_PlayTime;
  std::optional<std::vector<int>> m_nArrBest_PlayTime_Commander;
  std::optional<std::vector<int>> m_nArrAccumulate_PlayTime;
  std::optional<std::vector<int>> m_nArrClearCount;
  std::optional<std::vector<bool>> m_isArrClearReward;

  static constexpr int kClearRewardNum = 3;
};
