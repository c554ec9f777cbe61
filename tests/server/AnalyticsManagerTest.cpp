// Analytics events carry the player id first; the holder's join and login events.
#include "server/AnalyticsManager.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/DataFolder.h"

#include "server/BackendManager.h"
#include "support/EngineTest.h"

namespace {

class AnalyticsManagerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Analytics::SetFileEnabled(false);
    platform::Analytics::ClearRecorded();
  }
};

TEST_F(AnalyticsManagerTest, JoinAndLoginCarryThePlayerIdFirst) {
  BackendManager::Instance().m_sUserIndate = "2024-05-01T10:20:30.123456Z";
  AnalyticsManager::Instance().Join();
  AnalyticsManager::Instance().PlayerLogin();
  AnalyticsManager::Get_Event().CurrencyGet(BackendManager::Instance().m_sUserIndate, "Gold", 120.0f, std::nullopt,
                                            platform::ReferenceKind::Bonuses, "Post", "Mail");
  const auto& events = platform::Analytics::Recorded();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"], "join");
  EXPECT_EQ(events[0]["values"], nlohmann::json::array({"2024-05-01T10:20:30.123456Z"}));
  EXPECT_EQ(events[1]["event"], "login");
  EXPECT_EQ(events[1]["values"][1], "1.1.10");
  EXPECT_EQ(events[2]["values"][0], "2024-05-01T10:20:30.123456Z");
  EXPECT_TRUE(events[2]["values"][3].is_null());
  EXPECT_EQ(events[2]["values"][4], 2);  // bonuses in the service's numbering
}

TEST_F(AnalyticsManagerTest, EveryGameModeMapsToStages) {
  enum class eGameMode { E_NONE, E_STAGE, E_OTHER };
  for (auto mode : {eGameMode::E_NONE, eGameMode::E_STAGE, eGameMode::E_OTHER})
    EXPECT_EQ(AnalyticsManager::Get_GameMode_To_Entity(mode), platform::ReferenceKind::Stages);
}

TEST_F(AnalyticsManagerTest, EventsAreAppendedAsJsonLinesEvenWithBrokenText) {
  auto folder = std::filesystem::temp_directory_path() / ("hg_analytics_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  platform::DataFolder::SetOverride(folder.string());
  platform::Analytics::SetFileEnabled(true);
  BackendManager::Instance().m_sUserIndate = "id-1";
  AnalyticsManager::Instance().Join();
  AnalyticsManager::Get_Event().ItemGet("id-1", platform::ItemCategory::Equipment, std::string("Gear\xff"), 1.0f,
                                        platform::ReferenceKind::Mailboxes, "Post", "Mail");
  platform::Analytics::SetFileEnabled(false);
  platform::DataFolder::SetOverride("");

  std::ifstream in(folder / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  std::filesystem::remove_all(folder);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "join");
  EXPECT_EQ(lines[1]["event"], "item get");
  EXPECT_EQ(lines[1]["values"][0], "id-1");
  EXPECT_EQ(lines[1]["values"][1], 0);  // equipment
  EXPECT_EQ(lines[1]["values"][4], 6);  // mailboxes
}

}  // namespace
