// What the game core asks of the server wrapper: saves by section list, log records, the server time,
// the player id and the analytics event object. The wrapper implements it and installs itself when it
// is made; the core never includes the wrapper. With nothing installed, saves and logs are refused
// with a warning and the time is this machine's clock (engine::WallClock).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class AnalyticsEvent;
}

class ServerLink {
 public:
  using void_void = std::function<void()>;
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~ServerLink() = default;

  /// Saves the '/'-joined sections; the completion runs on the main thread whatever the outcome.
  virtual void Async_Start_DataSave(const std::string& _sColumnName, void_void _successEvent = nullptr,
                                    bool _isInCludeLastSaveTime = true) = 0;
  /// Saves the sections; the success action runs only when the save succeeded.
  virtual void Start_DataSave(const std::string& _sColumnName, void_void _successEvent = nullptr) = 0;
  /// A server log record of the type with its parameters.
  virtual void Async_Insert_Log(const std::string& _sLogType, nlohmann::json _param = nlohmann::json::object()) = 0;
  virtual TimePoint Get_ServerTime() = 0;
  using TimeHandler = std::function<void(std::optional<TimePoint>)>;
  /// Asks the server's time without waiting for it: the handler gets the answer on the main thread at a
  /// fixed step, nullopt when there is none. A link with nothing to wait for answers at the call.
  virtual void Async_Get_ServerTime(TimeHandler handler) { handler(Get_ServerTime()); }
  /// The player id; empty before sign-in.
  virtual std::string Get_UserIndate() const = 0;
  virtual platform::AnalyticsEvent& Get_AnalyticsEvent() = 0;
  /// The section's save record refreshed from the player, as a save would write it now; null when the
  /// link has none for that section.
  virtual nlohmann::json Get_SaveRecord(const std::string& /*_sColumnName*/) { return nullptr; }

  /// The installed link, or the refusing one.
  static ServerLink& Get();
  /// Installs a link (nullptr removes it); the caller keeps it alive while installed.
  static void Install(ServerLink* link);
  /// Removes the link only when it is the installed one.
  static void Uninstall(ServerLink* link);
};
