// A server link for game tests: records every save and log request and installs itself while it lives.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ServerLink.h"
#include "platform/Analytics.h"

class RecordingServerLink final : public ServerLink {
 public:
  RecordingServerLink() { Install(this); }
  ~RecordingServerLink() override { Uninstall(this); }
  RecordingServerLink(const RecordingServerLink&) = delete;
  RecordingServerLink& operator=(const RecordingServerLink&) = delete;

  /// Each save as "SaveTime/<sections>" when the save time was asked, else "<sections>".
  std::vector<std::string> saves;
  /// The sections of the blocking saves alone, in order.
  std::vector<std::string> blockingSaves;
  std::vector<std::pair<std::string, nlohmann::json>> logs;
  TimePoint serverTime{};
  std::string userIndate = "test-player";
  /// What Get_SaveRecord answers by section; null for a section not named here.
  std::map<std::string, nlohmann::json> records;
  /// When set, an asynchronous save's completion waits in `held` until the test runs it (an answer that
  /// comes late); else it runs at once.
  bool holdCompletions = false;
  std::vector<void_void> held;

  void Async_Start_DataSave(const std::string& sections, void_void done, bool withSaveTime) override {
    saves.push_back(withSaveTime ? "SaveTime/" + sections : sections);
    if (holdCompletions) held.push_back(std::move(done));
    else if (done) done();
  }
  void Start_DataSave(const std::string& sections, void_void done) override {
    saves.push_back("SaveTime/" + sections);
    blockingSaves.push_back(sections);
    if (done) done();
  }
  void Async_Insert_Log(const std::string& type, nlohmann::json param) override {
    logs.emplace_back(type, std::move(param));
  }
  TimePoint Get_ServerTime() override { return serverTime; }
  std::string Get_UserIndate() const override { return userIndate; }
  platform::AnalyticsEvent& Get_AnalyticsEvent() override { return event; }
  nlohmann::json Get_SaveRecord(const std::string& section) override {
    auto it = records.find(section);
    return it == records.end() ? nlohmann::json() : it->second;
  }

  platform::AnalyticsEvent event;
};
