// The rules of a stage ranking, apart from the panel that shows it: where a player's best time of a
// sub-stage sits in a row of the public table, which rows a page adds, and the sort that cuts the list
// to the top three and finds the player's own place. The rows are other players' saves: every read is
// total, and a row that cannot be read is left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/BackendResult.h"
#include "core/services/UtilManager.h"

class StageInformationRanking {
 public:
  using stRankInfo = UtilManager::stRankInfo;

  /// The public table that holds every player's saved battle section.
  static constexpr const char* kTable = "content";
  /// The page size asked of the service: 0 takes the service's own.
  static constexpr int kPageSize = 0;
  /// Rows kept after sorting.
  static constexpr int kTopNum = 3;

  /// What a page answer gave: whether it could be read, and the start key of the next page ("" at the end).
  struct stPage {
    bool isRead = false;
    std::string sNextKey;
  };

  /// The ranking row of one public row for the stage: nickname, best time and its commander (as text,
  /// "0" when the row names none); nullopt when the row has no best time there or has not won it.
  static std::optional<stRankInfo> Read_Row(const nlohmann::json& row, int nMainStage, int nSubStage);
  /// Adds the ranking rows of a page answer in order, leaving out the operator's.
  static stPage Add_Page(const backend::BackendResult& answer, int nMainStage, int nSubStage,
                         const std::string& sOperatorName, std::vector<stRankInfo>& list);
  /// Sorts by best time, shortest first; answers the 0-based place of the first row with the nickname
  /// among all rows (-1 when none), then keeps the top rows.
  static int Sort_RankData(std::vector<stRankInfo>& list, const std::string& sMyName);
};
