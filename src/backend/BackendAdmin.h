// The operator's calls, which every backend answers: the embedded one on its file, the shared server to
// a holder of its operator key. hillguard-admin and the tests use either through this interface.
#pragma once

#include <string>

#include "backend/BackendResult.h"

namespace backend {

class BackendAdmin {
 public:
  virtual ~BackendAdmin() = default;
  /// A mail to one player (by nickname) or, with an empty nickname, to every player, for 1 to kMaxMailDays.
  virtual BackendResult AdminPostMail(const std::string& nickname, const std::string& itemType, long long itemCount,
                                      const std::string& title, const std::string& content, int expireDays) = 0;
  virtual BackendResult AdminPostNotice(const std::string& title, const std::string& content) = 0;
  /// Dates as "YYYY-MM-DDTHH:MM:SSZ"; an empty start is now.
  virtual BackendResult AdminPostEvent(const std::string& title, const std::string& content,
                                       const std::string& startDate, const std::string& endDate) = 0;
  /// Every account, oldest first: "rows" of {"inDate", "nickname" (null when none yet), "blocked" (bool),
  /// "blockUntil" (ISO date, "" for a block for good or none)}.
  virtual BackendResult AdminListAccounts() = 0;
  /// Blocks the account for the seconds given (0 or less: for good; a block is clamped to end by the year
  /// 2200); the period text is shown to the player.
  virtual BackendResult AdminBlockAccount(const std::string& nickname, const std::string& reason,
                                          const std::string& period, long long seconds) = 0;
  virtual BackendResult AdminUnblockAccount(const std::string& nickname) = 0;
  /// Every stored row of the player with the nickname, read only: "rows" of {"table", "row"}.
  virtual BackendResult AdminReadPlayerRows(const std::string& nickname) = 0;
  virtual BackendResult AdminSetSetting(const std::string& key, const std::string& value) = 0;
  /// A line to every channel from the operator, seen as a notification.
  virtual BackendResult AdminNotify(const std::string& subject, const std::string& message) = 0;
};

}  // namespace backend
