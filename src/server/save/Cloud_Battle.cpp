// The stage record and its reader.
#include "server/save/Cloud_Battle.h"

#include <algorithm>
#include <optional>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "server/save/SaveFormat.h"

namespace {

// Saves and restores the per-stage results, keyed by stage code. Refresh copies the Player's
// stages and FirstTimeUser builds untouched ones from the chart; ToParam writes either as JSON. On
// load, LoadToBattle walks the chart rows and ReadStage rebuilds each stage through ReadList, with
// FillMissingArrays supplying what was not stored. An absent stage gets defaults, while a damaged
// one stops the load.
constexpr const char* kPrefix = "Stage";

int StageNumOfRow(int row) { return ChartCell::Int(ChartManager::Instance().GetChart("Stage_Info"), row, "StageNum"); }

/// Arrays that no stored element wrote get the defaults of a stage never played.
void FillMissingArrays(Stage_Info& stage) {
  // Clamped before the cast, because a negative count turned into size_t would ask for an enormous
  // vector.
  const auto n = static_cast<size_t>(std::max(0, stage.Get_StageNum()));
  // The arrays are optionals, and an unset one means nothing was written. A best time starts at
  // the no-time marker, since 0 would read as a real and unbeatable time.
  if (!stage.m_nArrBest_PlayTime) stage.m_nArrBest_PlayTime = std::vector<int>(n, Stage_Info::kNoBestTime);
  if (!stage.m_nArrBest_PlayTime_Commander) stage.m_nArrBest_PlayTime_Commander = std::vector<int>(n, 0);
  if (!stage.m_nArrAccumulate_PlayTime) stage.m_nArrAccumulate_PlayTime = std::vector<int>(n, 0);
  if (!stage.m_nArrClearCount) stage.m_nArrClearCount = std::vector<int>(n, 0);
  if (!stage.m_isArrClearReward) stage.m_isArrClearReward = std::vector<bool>(Stage_Info::kClearRewardNum, false);
}

/// Writes every element of a stored list through the record's setter; a failure for an element that is
/// not read or has no sub stage.
template <class Read, class Write>
void ReadList(SectionReader& stage, const char* field, size_t capacity, Read read, Write write) {
  // Returns without a value; the caller learns of a failure from the section reader after all
  // lists have been read.
  const nlohmann::json* list = stage.List(field);
  if (!list) return;
  // For a stage with 10 sub stages, 11 elements fail and 10 pass. An empty list passes too and
  // writes nothing, which leaves its array to FillMissingArrays.
  if (list->size() > capacity) return stage.Fail(field, "is longer than the stage's sub stages");
  for (size_t i = 0; i < list->size(); ++i) {
    auto value = read((*list)[i]);
    if (!value) return stage.Fail(field, "holds an element that cannot be read");
    write(static_cast<int>(i), *value);
  }
}

/// The stage's record as stored; nullopt when no entry is stored for it (a stage added to the chart since
/// the last save) or when the entry fails the load: it holds another stage or a value that cannot be read.
/// A damaged entry is never reset to a stage never played, since the next save would make that loss stay.
std::optional<Stage_Info> ReadStage(SectionReader& in, const nlohmann::json* stages, int index) {
  const std::string key = SaveFormat::EntryKey(kPrefix, index);
  if (!stages->contains(key)) return std::nullopt;
  SectionReader stored = in.Entry(stages, key);
  const int code = stored.Int("StageCode");
  // A failed read must be caught before the code is compared or used to set up the stage.
  if (!in.Ok()) return std::nullopt;
  // The key and the content have to agree: the entry for index 3 must hold StageCode 3, or one
  // stage's results would be loaded as another's.
  if (code != index) {
    stored.Fail("StageCode", "names another stage");
    return std::nullopt;
  }
  Stage_Info stage;
  // Set first, because the sub stage count asked for next depends on the stage.
  stage.Set_Stage(code);
  const auto subStages = static_cast<size_t>(std::max(0, stage.Get_StageNum()));
  auto number = &SectionReader::ToInt;
  ReadList(stored, "BestPlayTimes", subStages, number, [&](int i, int v) { stage.Set_Best_PlayTime(i, v); });
  ReadList(stored, "BestPlayTimes_Commander", subStages, number,
           [&](int i, int v) { stage.Set_Best_PlayTime_Commander(i, v); });
  ReadList(stored, "AccumulatePlayTimes", subStages, number,
           [&](int i, int v) { stage.Set_Accumulate_PlayTime(i, v); });
  ReadList(stored, "ClearCounts", subStages, number, [&](int i, int v) { stage.Set_ClearCount(i, v); });
  // The reward flags belong to the stage as a whole, so their limit is the fixed number of rewards
  // and not the sub stage count.
  ReadList(stored, "IsClearRewards", Stage_Info::kClearRewardNum, &SectionReader::ToBool,
           [&](int i, bool v) { stage.Set_IsClearReward(i, v); });
  // Defaults are filled in only after every list was read without failure, so they cannot hide a
  // damaged list.
  if (!in.Ok()) return std::nullopt;
  FillMissingArrays(stage);
  return stage;
}

}  // namespace

Cloud_Battle::CloudSave_Stage::CloudSave_Stage(int _nCode, int, std::vector<int> _nArrBestPT,
                                               std::vector<int> _nArrBestPTCommander,
                                               std::vector<int> _nArrAccuPlayTimes, std::vector<int> _nArrClearCounts)
    : StageCode(_nCode),
      BestPlayTimes(std::move(_nArrBestPT)),
      BestPlayTimes_Commander(std::move(_nArrBestPTCommander)),
      AccumulatePlayTimes(std::move(_nArrAccuPlayTimes)),
      ClearCounts(std::move(_nArrClearCounts)),
      IsClearRewards(Stage_Info::kClearRewardNum, false) {}

Cloud_Battle::CloudSave_Stage::CloudSave_Stage(const Stage_Info& _stageInfo)
    : StageCode(_stageInfo.Get_Stage()),
      BestPlayTimes(_stageInfo.Get_Best_PlayTime_Array()),
      BestPlayTimes_Commander(_stageInfo.Get_Best_PlayTime_Commander_Array()),
      AccumulatePlayTimes(_stageInfo.Get_Accumulate_PlayTime_Array()),
      ClearCounts(_stageInfo.Get_ClearCount_Array()),
      IsClearRewards(_stageInfo.Get_IsClearReward_Array()) {}

void Cloud_Battle::Refresh() {
  // Cleared first so that stages no longer held by the Player do not stay in the record.
  DicStage.clear();
  for (const auto& [code, stage] : Player::Instance().Get_Dic_StageInfo())
    DicStage[SaveFormat::EntryKey(kPrefix, code)] = CloudSave_Stage(stage);
}

void Cloud_Battle::FirstTimeUser() {
  DicStage.clear();
  const int rows = ChartCell::RowCount(ChartManager::Instance().GetChart("Stage_Info"));
  for (int row = 0; row < rows; ++row) {
    // The row number serves as the stage code, and the row's StageNum gives the length of the four
    // lists.
    const auto n = static_cast<size_t>(std::max(0, StageNumOfRow(row)));
    DicStage[SaveFormat::EntryKey(kPrefix, row)] =
        CloudSave_Stage(row, 0, std::vector<int>(n, Stage_Info::kNoBestTime), std::vector<int>(n, 0),
                        std::vector<int>(n, 0), std::vector<int>(n, 0));
  }
}

nlohmann::json Cloud_Battle::ToParam() const {
  nlohmann::json stages = nlohmann::json::object();
  for (const auto& [key, s] : DicStage)
    stages[key] = {{"StageCode", s.StageCode},
                   {"BestPlayTimes", s.BestPlayTimes},
                   {"BestPlayTimes_Commander", s.BestPlayTimes_Commander},
                   {"AccumulatePlayTimes", s.AccumulatePlayTimes},
                   {"ClearCounts", s.ClearCounts},
                   {"IsClearRewards", s.IsClearRewards}};
  return {{"DicStage", stages}};
}

void Cloud_Battle::LoadToBattle(SectionReader& in) {
  const nlohmann::json* stages = in.Map("DicStage");
  if (!in.Ok()) return;
  const int rows = ChartCell::RowCount(ChartManager::Instance().GetChart("Stage_Info"));
  for (int i = 0; i < rows; ++i) {
    // An empty result has two meanings, not stored or failed; the check that follows tells them
    // apart.
    std::optional<Stage_Info> stage = ReadStage(in, stages, i);
    // Must come before the default is built, otherwise a damaged entry would be replaced by an
    // unplayed stage.
    if (!in.Ok()) return;
    if (!stage) {
      // Reached only for a stage without a stored entry: the stage is set first because the
      // default arrays take their length from it.
      stage.emplace();
      stage->Set_Stage(i);
      FillMissingArrays(*stage);
    }
    Player::Instance().Add_StageInfo(*stage);
  }
}

SaveSection Cloud_Battle::Section() {
  return SaveSections::Of<Cloud_Battle>("Battle", "Battle", "Battle", &Cloud_Battle::LoadToBattle);
}
