// The reward-string grant: the popup entries and the save section of each kind, the extra that only gold
// and rainbow jelly take, counts of 0 or less, unknown and unreadable strings, the random stone kind and
// the analytics event of a grant.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/data/ItemCodeManager.h"
#include "shop/ShopFixture.h"
#include "social/QuestController.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using eItem = RewardPopup::eItem;
using Entry = hgtest::RecordingPopup::Entry;

// Feeds reward strings to Insert_Reward of a QuestController built on its own and checks the three
// places a grant shows up: the entries in the recording popup, the save section the window keeps,
// and the recorded analytics. Grant also expects the call to succeed and hands back a copy of the
// popup's entries. Get_Reward acts on what the last Insert_Reward left behind, so a grant has to
// come before it.
class QuestRewardTest : public hgtest::PlayerTestBase {
 protected:
  void SetUp() override {
    PlayerTestBase::SetUp();
    window_ = Make<QuestController>();
  }
  /// Grants the reward as the daily quest 3 would.
  std::vector<Entry> Grant(const std::string& reward, int extra = 0) {
    // Starts non-empty so that the check for "" proves Insert_Reward clears the text itself, also
    // when the reward is unknown.
    std::string error = "untouched";
    EXPECT_TRUE(window_->Insert_Reward("Quest", "E_DAILY", 3, reward, error, extra));
    EXPECT_EQ(error, "");
    return popup_.entries;
  }
  hgtest::RecordingPopup popup_;
  QuestController* window_ = nullptr;
};

TEST_F(QuestRewardTest, EachKindAddsItsEntriesAndRecordsItsSection) {
  // A box entry carries the current defence stage level in its third field, where the reward
  // string has the count. Taking it from the same function keeps the test independent of the
  // level's value.
  const std::string box = "1/2/" + std::to_string(ItemCodeManager::Get_Box_LevelOfDefenseStage());
  struct Case {
    const char* reward;
    int extra;
    std::vector<Entry> entries;
    const char* section;
  };
  // Gold shows the extra added in, 100 + 50 = 150, while a stone given the same 50 stays at 5. For
  // tickets, boxes and keys the count becomes the number of entries: TICKET/CARD/10/2 gives
  // CARD/10 twice.
  const Case cases[] = {
      {"GOLD/100", 50, {{eItem::E_GOLD, "150"}}, "Money"},
      {"RBJ/30", 20, {{eItem::E_RAINBOW_JELLY, "50"}}, "Money"},
      {"STONE/1/5", 50, {{eItem::E_REINFORCE_STONE, "1/5"}}, "Money"},
      {"TICKET/CARD/10/2", 50, {{eItem::E_TICKET, "CARD/10"}, {eItem::E_TICKET, "CARD/10"}}, "Inventory"},
      {"BOX/1/2/3", 0, {{eItem::E_BOX, box}, {eItem::E_BOX, box}, {eItem::E_BOX, box}}, "Inventory"},
      {"BOXKEY/4/2", 9, {{eItem::E_BOXKEY, "4"}, {eItem::E_BOXKEY, "4"}}, "Box"},
      {"ENERGYDRINK/2/1", 0, {{eItem::E_ENERGYDRINK, "2"}}, "Inventory"},
      // A count of 0 or less adds nothing but still names the section.
      {"BOX/1/2/0", 0, {}, "Inventory"},
      {"BOXKEY/3/-1", 0, {}, "Box"},
      {"GOLD/0", 0, {}, "Money"},
      // Unknown kinds and strings whose fields do not read grant nothing and name no section.
      {"CARD/1002/5", 100, {}, ""},
      {"", 0, {}, ""},
      {"BOX/x/2/1", 0, {}, ""},
      {"STONE/7/5", 0, {}, ""},
      {"GOLD", 0, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    // The stale entry shows that a grant replaces the popup's list, even when it adds nothing.
    popup_.entries = {{eItem::E_STAMINA, "left from the last grant"}};
    EXPECT_EQ(Grant(c.reward, c.extra), c.entries);
    // The rows that name no section follow one that named "Money", so a section left over from an
    // earlier grant would fail here.
    EXPECT_EQ(window_->Get_SaveColumn(), c.section);
  }
}

TEST_F(QuestRewardTest, TheSaveNamesTheRewardsSectionWithQuestAndThenOpensThePopup) {
  for (const auto& [reward, save] : {std::pair{"GOLD/10", "SaveTime/Money/Quest"},
                                     std::pair{"CARD/1002/5", "SaveTime/Quest"}}) {
    // The unknown kind is still saved and still opens the popup; its save just has no section
    // part.
    SCOPED_TRACE(reward);
    server_.saves.clear();
    popup_.opens = 0;
    Grant(reward);
    window_->Get_Reward();
    EXPECT_EQ(Saves(), std::vector<std::string>{save});
    EXPECT_EQ(popup_.opens, 1);
    EXPECT_TRUE(popup_.isStart);
    EXPECT_TRUE(popup_.escape == UtilManager::void_void(window_, &QuestController::OnClick_Close));
  }
}

TEST_F(QuestRewardTest, ARandomStoneDrawsItsKindAtEachGrantAndIsReportedAsWritten) {
  hgtest::RecordedAnalytics analytics;
  // With a fixed seed the 30 draws come out the same on each run, so finding all three kinds does
  // not depend on luck.
  engine::Random::InitState(7);
  std::set<std::string> kinds;
  for (int i = 0; i < 30; ++i) {
    const std::vector<Entry> entries = Grant("STONE/RANDOM/5");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].item, eItem::E_REINFORCE_STONE);
    kinds.insert(entries[0].data);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"0/5", "1/5", "2/5"}));
  const nlohmann::json event = analytics.Recorded().back();
  EXPECT_EQ(event["event"], "item get");
  // The event keeps the word from the reward string, not the kind that was drawn.
  EXPECT_EQ(event["values"][2], "ReinforceStone_RANDOM");
  EXPECT_EQ(event["values"][3], 5);
}

TEST_F(QuestRewardTest, AGrantIsReportedOnceWithItsSourceAndTheBalanceAfterIt) {
  hgtest::RecordedAnalytics analytics;
  // Gives the balance a start: 1000 + 100 + the extra 50 is the 1150 reported below. This direct
  // change adds no event of its own.
  P().Add_Gold(1000);
  Grant("GOLD/100", 50);
  std::string error;
  window_->Insert_Reward("Achievement", "E_BATTLE", 106, "BOX/1/2/3", error, 0);
  window_->Insert_Reward("Quest", "E_DAILY", 4, "CARD/1002/5", error, 0);
  const std::vector<nlohmann::json> events = analytics.Recorded();
  // Three grants but two events, since the unknown CARD kind reports nothing. The box grant is one
  // event with the amount 3, although it fills three popup entries.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "currency get");
  EXPECT_EQ(events[0]["values"], nlohmann::json({"test-player", "Gold", 150.0, 1150.0,
                                                 static_cast<int>(platform::ReferenceKind::Quests), "E_DAILY",
                                                 "Quest_3"}));
  EXPECT_EQ(events[1]["event"], "item get");
  EXPECT_EQ(events[1]["values"], nlohmann::json({"test-player", static_cast<int>(platform::ItemCategory::RandomBox),
                                                 "Inventory_Box_1", 3.0,
                                                 static_cast<int>(platform::ReferenceKind::Quests), "E_BATTLE",
                                                 "Achievement_106"}));
}

}  // namespace
