// Analytics events carry the player id first; the holder's join and login events.
#include "server/AnalyticsManager.h"

#include "server/BackendManager.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

// Sends analytics events through the manager and the event object it hands out, then reads them
// back from the recorder in sending order, checking values by position. A separate case checks the
// game mode mapping.
class AnalyticsManagerTest : public hgtest::EngineTest {
 protected:
  hgtest::RecordedAnalytics analytics_;
};

TEST_F(AnalyticsManagerTest, JoinAndLoginCarryThePlayerIdFirst) {
  // Join and PlayerLogin take no id, so it has to be in place before they run; CurrencyGet is
  // handed it as an argument.
  BackendManager::Instance().m_sUserIndate = "2024-05-01T10:20:30.123456Z";
  AnalyticsManager::Instance().Join();
  AnalyticsManager::Instance().PlayerLogin();
  AnalyticsManager::Get_Event().CurrencyGet(BackendManager::Instance().m_sUserIndate, "Gold", 120.0f, std::nullopt,
                                            platform::ReferenceKind::Bonuses, "Post", "Mail");
  const auto events = analytics_.Recorded();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"], "join");
  EXPECT_EQ(events[0]["values"], nlohmann::json::array({"2024-05-01T10:20:30.123456Z"}));
  EXPECT_EQ(events[1]["event"], "login");
  EXPECT_EQ(events[1]["values"][1], "1.1.10");
  EXPECT_EQ(events[2]["values"][0], "2024-05-01T10:20:30.123456Z");
  // The omitted optional still takes its slot as null, which keeps the reference kind at index 4.
  EXPECT_TRUE(events[2]["values"][3].is_null());
  EXPECT_EQ(events[2]["values"][4], 2);  // bonuses in the service's numbering
}

TEST_F(AnalyticsManagerTest, EveryGameModeMapsToStages) {
  // A scoped enum local to this test converts to no other type, so the mapping must accept any
  // mode type as a template.
  enum class eGameMode { E_NONE, E_STAGE, E_OTHER };
  for (auto mode : {eGameMode::E_NONE, eGameMode::E_STAGE, eGameMode::E_OTHER})
    EXPECT_EQ(AnalyticsManager::Get_GameMode_To_Entity(mode), platform::ReferenceKind::Stages);
}

}  // namespace
