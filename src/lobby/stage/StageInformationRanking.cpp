// The ranking's row reader, page reader and sort.
#include "lobby/stage/StageInformationRanking.h"

#include <algorithm>

#include "core/player/records/Stage_Info.h"
#include "server/save/SaveFormat.h"
#include "server/save/SectionReader.h"

using nlohmann::json;

namespace {

/// The typed map entry `key` of a typed map, as its map; nullptr when either is not there.
const json* MapEntry(const json* typedMap, const std::string& key) {
  // A null map is passed through as null, so lookups can be nested without a check at each level.
  const json* fields = typedMap ? SectionReader::ToMap(*typedMap) : nullptr;
  if (!fields || !fields->is_object()) return nullptr;
  auto it = fields->find(key);
  return it == fields->end() ? nullptr : &*it;
}

/// Element `index` of the typed list `key` of a typed map, as a whole number.
std::optional<int> ListNumber(const json* typedMap, const std::string& key, int index) {
  const json* typed = MapEntry(typedMap, key);
  const json* list = typed ? SectionReader::ToList(*typed) : nullptr;
  // The list may be shorter than the sub-stage index; such a row has no value rather than a zero.
  if (!list || !list->is_array() || index < 0 || index >= static_cast<int>(list->size())) return std::nullopt;
  return SectionReader::ToInt((*list)[index]);
}

/// The row's stored record of the main stage: Battle → Battle → DicStage → "Stage_{0}".
const json* StageRecord(const json& row, int nMainStage) {
  if (!row.is_object()) return nullptr;
  auto column = row.find("Battle");
  if (column == row.end()) return nullptr;
  const json* section = MapEntry(&*column, "Battle");
  // If the section or DicStage is absent, the inner call gives nullptr and the outer one returns
  // it unchanged.
  return MapEntry(MapEntry(section, "DicStage"), SaveFormat::EntryKey("Stage", nMainStage));
}

}  // namespace

std::optional<StageInformationRanking::stRankInfo> StageInformationRanking::Read_Row(const json& row, int nMainStage,
                                                                                     int nSubStage) {
  const json* stage = StageRecord(row, nMainStage);
  std::optional<int> best = ListNumber(stage, "BestPlayTimes", nSubStage);
  // This check must come before the nickname is read: a best time exists only if the row is an
  // object, and json's value() throws on anything else.
  if (!best || *best == Stage_Info::kNoBestTime) return std::nullopt;
  std::optional<std::string> name = SectionReader::ToText(row.value("nickname", json()));
  if (!name) return std::nullopt;
  stRankInfo info;
  info.sName = *name;
  info.nScore = *best;
  // A missing commander does not drop the row; it counts as 0, which the row's picture shows as
  // "Commander_0".
  info.sEtc = std::to_string(ListNumber(stage, "BestPlayTimes_Commander", nSubStage).value_or(0));
  return info;
}

StageInformationRanking::stPage StageInformationRanking::Add_Page(const backend::BackendResult& answer,
                                                                  int nMainStage, int nSubStage,
                                                                  const std::string& sOperatorName,
                                                                  std::vector<stRankInfo>& list) {
  const json& value = answer.returnValue;
  if (!answer.isSuccess || !value.is_object()) return {};
  auto rows = value.find("rows");
  if (rows == value.end() || !rows->is_array()) return {};
  for (const json& row : *rows) {
    std::optional<stRankInfo> info = Read_Row(row, nMainStage, nSubStage);
    // Rows without a usable time or name are skipped one by one, and the operator's own rows are
    // left out of the ranking.
    if (info && info->sName != sOperatorName) list.push_back(std::move(*info));
  }
  auto next = value.find("LastEvaluatedKey");
  // A next key that is absent or no text becomes "", which the caller takes as the end of the
  // table.
  return {true, next != value.end() && next->is_string() ? next->get<std::string>() : ""};
}

int StageInformationRanking::Sort_RankData(std::vector<stRankInfo>& list, const std::string& sMyName) {
  // Lower times come first, and the stable sort keeps equal times in the order they were gathered:
  // 70, 58, 61 becomes 58, 61, 70.
  std::stable_sort(list.begin(), list.end(),
                   [](const stRankInfo& a, const stRankInfo& b) { return a.nScore < b.nScore; });
  auto mine = std::find_if(list.begin(), list.end(), [&](const stRankInfo& r) { return r.sName == sMyName; });
  // The place is taken before the list is cut, so a player behind the top rows still learns it:
  // with six faster rows it is 6, although the own row is then dropped.
  const int place = mine == list.end() ? -1 : static_cast<int>(mine - list.begin());
  if (list.size() > static_cast<size_t>(kTopNum)) list.resize(kTopNum);
  return place;
}
