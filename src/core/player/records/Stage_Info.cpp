// Stage progress arrays: element reads with defaults, writes that create a missing array.
#include "core/player/records/Stage_Info.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"

namespace {

// Keeps per-sub-stage results in optional arrays that come into being on the first write. Reads go
// through ReadAt or OrEmpty and never create an array, writes go through WriteAt, and additions
// through AddAt. Array lengths come from the stage's chart row, except for the clear rewards,
// which use a constant.
template <class T>
T ReadAt(const std::optional<std::vector<T>>& values, int index, T fallback) {
  if (!values || index < 0 || index >= static_cast<int>(values->size())) return fallback;
  return (*values)[index];
}

// The array is created before the index is checked, so a write outside the range still leaves a
// filled array behind. The size matters only at creation; a later call never resizes.
template <class T>
void WriteAt(std::optional<std::vector<T>>& values, int index, T value, int size, T fill) {
  if (!values) values = std::vector<T>(size > 0 ? size : 0, fill);
  if (index < 0 || index >= static_cast<int>(values->size())) return;
  (*values)[index] = value;
}

// Unlike WriteAt, this creates nothing: an addition is dropped until a setter has made the array.
void AddAt(std::optional<std::vector<int>>& values, int index, int n) {
  if (!values || index < 0 || index >= static_cast<int>(values->size())) return;
  (*values)[index] += n;
}

template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& values) {
  // One empty vector per element type lives for the whole program, so the returned reference stays
  // valid when the array is absent.
  static const std::vector<T> empty;
  return values ? *values : empty;
}

}  // namespace

// The fallback equals the fill value in Set_Best_PlayTime, so an unplayed sub-stage reads the same
// before and after the array exists.
int Stage_Info::Get_Best_PlayTime(int subStage) const { return ReadAt(m_nArrBest_PlayTime, subStage, kNoBestTime); }
int Stage_Info::Get_Best_PlayTime_Commander(int subStage) const {
  return ReadAt(m_nArrBest_PlayTime_Commander, subStage, 0);
}
int Stage_Info::Get_Accumulate_PlayTime(int subStage) const { return ReadAt(m_nArrAccumulate_PlayTime, subStage, 0); }
int Stage_Info::Get_ClearCount(int subStage) const { return ReadAt(m_nArrClearCount, subStage, 0); }
bool Stage_Info::Get_IsClearReward(int index) const { return ReadAt(m_isArrClearReward, index, false); }

const std::vector<int>& Stage_Info::Get_Best_PlayTime_Array() const { return OrEmpty(m_nArrBest_PlayTime); }
const std::vector<int>& Stage_Info::Get_Best_PlayTime_Commander_Array() const {
  return OrEmpty(m_nArrBest_PlayTime_Commander);
}
const std::vector<int>& Stage_Info::Get_Accumulate_PlayTime_Array() const { return OrEmpty(m_nArrAccumulate_PlayTime); }
const std::vector<int>& Stage_Info::Get_ClearCount_Array() const { return OrEmpty(m_nArrClearCount); }
const std::vector<bool>& Stage_Info::Get_IsClearReward_Array() const { return OrEmpty(m_isArrClearReward); }

void Stage_Info::Set_Best_PlayTime(int subStage, int seconds) {
  WriteAt(m_nArrBest_PlayTime, subStage, seconds, Get_StageNum(), kNoBestTime);
}
void Stage_Info::Set_Best_PlayTime_Commander(int subStage, int commander) {
  WriteAt(m_nArrBest_PlayTime_Commander, subStage, commander, Get_StageNum(), 0);
}
void Stage_Info::Set_Accumulate_PlayTime(int subStage, int seconds) {
  WriteAt(m_nArrAccumulate_PlayTime, subStage, seconds, Get_StageNum(), 0);
}
void Stage_Info::Set_ClearCount(int subStage, int count) {
  // With a StageNum of 10, the first call with sub-stage 3 and count 1 makes ten zeros and sets
  // the fourth to 1.
  WriteAt(m_nArrClearCount, subStage, count, Get_StageNum(), 0);
}
void Stage_Info::Set_IsClearReward(int index, bool is) {
  WriteAt(m_isArrClearReward, index, is, kClearRewardNum, false);
}

void Stage_Info::Add_Accumulate_PlayTime(int subStage, int seconds) { AddAt(m_nArrAccumulate_PlayTime, subStage, seconds); }
void Stage_Info::Add_ClearCount(int subStage, int n) { AddAt(m_nArrClearCount, subStage, n); }

// m_nStage is used directly as the chart row, so it must be set before the first write fixes an
// array's length.
int Stage_Info::Get_StageNum() const {
  return ChartCell::Int(ChartManager::Instance().GetChart("Stage_Info"), m_nStage, "StageNum");
}
