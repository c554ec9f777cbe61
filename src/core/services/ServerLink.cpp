/*
 * Keeps the installed link in a plain pointer and answers with a refusing one while there is none.
 * Get checks the pointer at each call, so a link installed later serves the calls that follow. The
 * pointer does not own the link.
 */
#include "core/services/ServerLink.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "platform/Analytics.h"

namespace {

class NoServerLink final : public ServerLink {
 public:
  void Async_Start_DataSave(const std::string& _sColumnName, void_void _successEvent, bool) override {
    engine::Log::Warning("No server: the save of \"{0}\" is refused", _sColumnName);
    // The completion is due whatever the outcome, so a caller waiting for it can go on;
    // Start_DataSave leaves its action uncalled because that one stands for success.
    if (_successEvent) _successEvent();
  }
  void Start_DataSave(const std::string& _sColumnName, void_void) override {
    engine::Log::Warning("No server: the save of \"{0}\" is refused", _sColumnName);
  }
  void Async_Insert_Log(const std::string& _sLogType, nlohmann::json) override {
    engine::Log::Warning("No server: the log record \"{0}\" is dropped", _sLogType);
  }
  TimePoint Get_ServerTime() override { return engine::WallClock::Now(); }
  std::string Get_UserIndate() const override { return ""; }
  platform::AnalyticsEvent& Get_AnalyticsEvent() override { return m_event; }

 private:
  platform::AnalyticsEvent m_event;
};

ServerLink* g_link = nullptr;

}  // namespace

ServerLink& ServerLink::Get() {
  static NoServerLink none;
  return g_link ? *g_link : none;
}

void ServerLink::Install(ServerLink* link) { g_link = link; }

void ServerLink::Uninstall(ServerLink* link) {
  // The comparison keeps a link that is removed late from taking out one installed after it.
  if (g_link == link) g_link = nullptr;
}
