// The sections keyed by chart code (quests and achievements, synergies, the store): their readers walk the
// charts, fall back per entry, and give every store record a readable expiry.
#include <gtest/gtest.h>

#include <chrono>

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "server/save/StorePeriod.h"
#include "support/SaveFixture.h"
#include "support/SaveSectionFixture.h"

namespace {

using hgtest::FirstTime;
using hgtest::Read;
using hgtest::Written;
using nlohmann::json;

Player& P() { return Player::Instance(); }

// The parse result is dereferenced unchecked, so only moments that Parse_DateTime can read may be
// passed.
TimeManager::DateTime At(const char* text) { return *TimeManager::Parse_DateTime(text); }

// Counts captured log lines that contain the text; a line counts once however often the text
// occurs in it. Captured lines pile up across reads, so the tests that count call ClearCaptured
// first.
int Lines(const std::string& text) {
  int n = 0;
  for (const auto& line : engine::Log::Captured()) n += line.find(text) != std::string::npos;
  return n;
}

/// Sections whose readers and first-time writers ask the server's time.
class ProgressSectionTest : public hgtest::SaveTest {
 protected:
  /// Moves the server's clock to within a second after the moment, and the day clock with it.
  void ServerAt(const char* text) {
    // Rounding up matters: the offset is never smaller than the true difference, so the server's
    // clock cannot land before the moment. With a real time of 12:00:00.4 and a wanted 10:00:00 on
    // the same day, the difference of -7200.4 s becomes -7200 s and the server reads 10:00:00.4;
    // rounding down would give 09:59:59.4.
    S().Service().SetTimeOffset(std::chrono::ceil<std::chrono::seconds>(At(text) - std::chrono::system_clock::now()));
    S().SyncClock();
  }
};

// Builds the plain form of the quest section. By default a single expiration date is given, which
// is fewer than the periods there are and still loads.
json Quests(json quests, json achievements, json dates = json::array({"2024-02-01 00:00:00"})) {
  return {{"DicQuest", quests}, {"QuestExpirationTimes", dates}, {"DicAchievement", achievements}};
}

// The chart decides which records exist: a stored record is used if it is in the chart and reads
// whole, and a chart entry without such a record starts new and is logged. The save holds quests
// 0, 1 and 9, the chart 0 to 3, so the player ends with four quests, of which just quest 0 has
// saved progress.
TEST_F(ProgressSectionTest, QuestsAndAchievementsFallBackPerEntryAndFollowTheChart) {
  engine::Log::ClearCaptured();
  json stored = Quests({{"Quest_0", {{"Code", 0}, {"Progress", 4}, {"IsComplete", true}}},
                        {"Quest_1", {{"Code", 1}, {"Progress", 9}}},  // no IsComplete: the whole record falls back
                        {"Quest_9", {{"Code", 9}, {"Progress", 1}, {"IsComplete", false}}}},  // left the chart
                       {{"Achievement_1", {{"Code", 1}, {"Progress", 30}, {"Level", 2}}}});
  ASSERT_EQ(Read("Quest", stored), "");
  ASSERT_EQ(P().Get_Quest_Dictionary().size(), 4u);
  EXPECT_EQ(P().Find_Quest(0)->Get_Progress(), 4);
  EXPECT_TRUE(P().Find_Quest(0)->Get_IsComplete());
  EXPECT_EQ(P().Find_Quest(1)->Get_Progress(), 0) << "not the saved progress";
  EXPECT_EQ(P().Find_Quest(1)->Get_Period(), QuestController::ePeriod::E_WEEKLY) << "\"WEEKLY/Event\"";
  EXPECT_EQ(P().Find_Quest(2)->Get_Period(), QuestController::ePeriod::E_MONTHLY);
  EXPECT_EQ(P().Find_Quest(3)->Get_Period(), QuestController::ePeriod::E_DAILY) << "an unknown type";
  EXPECT_EQ(P().Find_Quest(9), nullptr);
  EXPECT_EQ(Lines("New Quest"), 3) << "quests 1, 2 and 3";
  EXPECT_EQ(P().Find_Achievement(1)->Get_Level(), 2);
  EXPECT_EQ(P().Find_Achievement(1)->Get_Type(), QuestController::eAchievementType::E_BATTLE);
  EXPECT_EQ(P().Find_Achievement(5)->Get_Type(), QuestController::eAchievementType::E_NORMAL);
  // Achievement 1 was read from the save, so these two lines come from chart entries that had no
  // stored record.
  EXPECT_EQ(Lines("New Achievement"), 2);
  EXPECT_EQ(P().Get_Quest_Expiration_Array()[0], "2024-02-01 00:00:00");
  // The writer works from the player's quests, and quest 9 never became one of them.
  EXPECT_FALSE(Written("Quest")["DicQuest"].contains("Quest_9")) << "dropped at the next save";

  EXPECT_NE(Read("Quest", Quests({}, {}, {"a", "b", "c", "d"})), "") << "more dates than periods";
  // There is no DicAchievement here. The fallback covers single entries, not the shape of the
  // section.
  EXPECT_NE(Read("Quest", {{"DicQuest", json::object()}, {"QuestExpirationTimes", json::array()}}), "");
}

// Lengths are counted in days from the current date, not from the time of day: from January 31, 1
// day gives February 1, 7 days give February 7 and 28 days give February 28. A monthly period is
// thus 28 days, not a calendar month.
TEST_F(ProgressSectionTest, ANewPlayersQuestPeriodsResetAtTheMidnightsAfterTheirLengths) {
  // One minute before midnight, so the daily reset is only a minute away; counting 24 hours from
  // the clock would show up as a different date.
  ServerAt("2023-01-31 23:59:00");
  json first = FirstTime("Quest");
  EXPECT_EQ(first["QuestExpirationTimes"],
            json({"2023-02-01 00:00:00", "2023-02-07 00:00:00", "2023-02-28 00:00:00"}));
  EXPECT_EQ(first["DicQuest"].size(), 4u);
  EXPECT_EQ(first["DicAchievement"]["Achievement_5"], (json{{"Code", 5}, {"Progress", 0}, {"Level", 0}}));
}

// Three rows are in the chart: 0, 1 and 7. Synergy 1 is read, 7 has a flag that is no truth value
// and 0 is not stored, so two are logged as new; the stored 4 has no row and is ignored.
TEST_F(ProgressSectionTest, SynergiesAreReadPerChartRow) {
  engine::Log::ClearCaptured();
  ASSERT_EQ(Read("Synergy", {{"DicSynergy", {{"Synergy_1", {{"Code", 1}, {"IsOpen", true}}},
                                             {"Synergy_7", {{"Code", 7}, {"IsOpen", "maybe"}}},
                                             {"Synergy_4", {{"Code", 4}, {"IsOpen", true}}}}}}),
            "");
  EXPECT_TRUE(P().Get_Synergy(1)->Get_IsOpen());
  EXPECT_FALSE(P().Get_Synergy(7)->Get_IsOpen()) << "unreadable: starts undiscovered";
  EXPECT_FALSE(P().Get_Synergy(0)->Get_IsOpen());
  EXPECT_EQ(P().Get_Synergy(4), nullptr) << "not in the chart";
  EXPECT_EQ(Lines("New Synergy"), 2);
  EXPECT_EQ(FirstTime("Synergy")["DicSynergy"].size(), 3u);
  // The map itself is required; only entries within it have a fallback.
  EXPECT_NE(Read("Synergy", json::object()), "");
}

// A reset is a whole number of periods after the standard date, and a moment exactly on a reset
// returns that same reset. MONTHLY counts 28 days: January 29, February 26, March 25. TWOWEEK
// counts 14: January 15, January 29. A moment before the standard date gets the first reset after
// it, and ONCE and NONE have no expiry, given as an empty text.
TEST(StorePeriodTest, ResetsFallOnMidnightsCountedFromTheStandardDate) {
  const auto standard = At("2024-01-01 00:00:00");
  struct Case {
    const char* now;
    const char* period;
    const char* expiry;
  };
  for (const Case& c : std::vector<Case>{{"2024-03-05 10:00:00", "DAILY", "2024-03-06 00:00:00"},
                                         {"2023-12-01 10:00:00", "WEEKLY", "2024-01-08 00:00:00"},
                                         {"2024-01-08 00:00:00", "WEEKLY", "2024-01-08 00:00:00"},
                                         {"2024-01-08 00:00:01", "WEEKLY", "2024-01-15 00:00:00"},
                                         {"2024-01-20 12:00:00", "TWOWEEK", "2024-01-29 00:00:00"},
                                         {"2024-03-01 00:00:00", "MONTHLY", "2024-03-25 00:00:00"},
                                         {"2024-03-01 00:00:00", "ONCE", ""},
                                         {"2024-03-01 00:00:00", "NONE", ""}})
    EXPECT_EQ(TimeManager::Get_ExpirationDate(standard, At(c.now), c.period), c.expiry) << c.now << " " << c.period;
  // Slashes and single digits are accepted, and a time of day is dropped, so both texts give the
  // midnight of January 1. An impossible month or plain words give no date.
  EXPECT_EQ(StorePeriod::ParseStandardDate("2024/1/1"), standard);
  EXPECT_EQ(StorePeriod::ParseStandardDate("2024-01-01 13:00:00"), standard);
  EXPECT_FALSE(StorePeriod::ParseStandardDate("2024/13/1"));
  EXPECT_FALSE(StorePeriod::ParseStandardDate("soon"));
}

// Passing null as the count leaves PurchaseCount out of the record, which is how a test makes a
// count that cannot be read.
json Item(int uuid, const char* expiry, json count = 1) {
  json item = {{"UUID", uuid}, {"ExpirationDate", expiry}};
  if (!count.is_null()) item["PurchaseCount"] = count;
  return item;
}

// March 11 is 70 days after 2024-01-01, a multiple of both 7 and 14, so a weekly and a two week
// product share that reset; March 25 is 84 days after, three times 28.
TEST_F(ProgressSectionTest, ANewPlayersStoreRecordsCarryTheirPeriodsResets) {
  ServerAt("2024-03-05 10:00:00");
  json first = FirstTime("Store");
  EXPECT_EQ(first["DicNormal"], (json{{"Item_20", Item(20, "2024-03-06 00:00:00", 0)},
                                      {"Item_22", Item(22, "2024-03-11 00:00:00", 0)},
                                      {"Item_23", Item(23, "2024-03-11 00:00:00", 0)},
                                      {"Item_24", Item(24, "2024-03-25 00:00:00", 0)}}))
      << "no record for NONE, nor for ONCE among the normal products";
  EXPECT_EQ(first["DicPackage"], (json{{"Item_1000", Item(1000, "2024-01-01 00:00:00", 0)},
                                       {"Item_1010", Item(1010, "2024-03-11 00:00:00", 0)},
                                       {"Item_1020", Item(1020, "2024-03-06 00:00:00", 0)}}));
  // Subscriptions expire at the clock's own second instead of at a midnight, so the expected text
  // depends on ServerAt not landing before 10:00:00.
  EXPECT_EQ(first["DicSubscribe"], (json{{"Item_2000", Item(2000, "2024-03-05 10:00:00", 0)},
                                         {"Item_2001", Item(2001, "2024-03-05 10:00:00", 0)}}))
      << "every subscription, whatever its period";
  EXPECT_EQ(first["PurchaseBounus"], 0);
}

// A product the save lacks (new to the chart) gets a record with a readable expiry: the next reset of its
// period for a normal product or package, now for a subscription; a record whose count cannot be read
// keeps the expiry it saved.
TEST_F(ProgressSectionTest, StoreRecordsTheSaveLacksGetAReadableExpiry) {
  ServerAt("2024-03-05 10:00:00");
  // Item_22 is saved with March 10, a date its period would not produce (that would be March 11),
  // so a kept expiry can be told from a computed one. Item_20 has already expired at the set time,
  // yet its count of 2 must survive: reading does not reset purchases.
  json stored = {{"DicNormal", {{"Item_20", Item(20, "2024-03-05 00:00:00", 2)},
                                {"Item_22", Item(22, "2024-03-10 00:00:00", nullptr)}}},
                 {"DicPackage", {{"Item_1000", Item(1000, "2024-01-01 00:00:00", 1)}}},
                 {"DicSubscribe", {{"Item_2001", Item(2001, "2024-03-01 00:00:00", 1)}}},
                 {"PurchaseBounus", 3},
                 {"IsEnable_PurchseBonus", true}};
  ASSERT_EQ(Read("Store", stored), "");
  // Looks up with find, so asking for an absent product neither throws nor adds a record to the
  // player's map.
  auto expiry = [](std::map<int, Store_Item>& records, int uuid) {
    auto it = records.find(uuid);
    return it == records.end() ? std::string("no record") : it->second.Get_ExpirationDate();
  };
  auto& normal = P().Get_StoreItem_Normal_Dictionary();
  EXPECT_EQ(normal.at(20).Get_PurchaseCount(), 2);
  EXPECT_EQ(expiry(normal, 22), "2024-03-10 00:00:00") << "no count: the saved expiry stays";
  EXPECT_EQ(normal.at(22).Get_PurchaseCount(), 0);
  EXPECT_EQ(expiry(normal, 23), "2024-03-11 00:00:00") << "new to the chart";
  EXPECT_EQ(expiry(normal, 24), "2024-03-25 00:00:00");
  EXPECT_EQ(expiry(normal, 0), "no record") << "NONE";
  auto& packages = P().Get_StoreItem_Package_Dictionary();
  EXPECT_EQ(expiry(packages, 1010), "2024-03-11 00:00:00");
  EXPECT_EQ(expiry(packages, 1020), "2024-03-06 00:00:00");
  EXPECT_EQ(packages.count(1001), 0u);
  auto& subscriptions = P().Get_StoreItem_Subscribe_Dictionary();
  EXPECT_EQ(expiry(subscriptions, 2000), "2024-03-05 10:00:00") << "a subscription new to the chart ends now";
  // The save holds a record for 2001, and the first-time writer makes one too, but the reader does
  // not take it over.
  EXPECT_EQ(subscriptions.count(2001), 0u) << "a subscription whose period is NONE is skipped at every load";
  EXPECT_EQ(P().Get_PurchaseBounus(), 3);
  EXPECT_TRUE(P().Get_IsEnablePurchaseBounus());
  for (auto* records : {&normal, &packages, &subscriptions})
    for (auto& [uuid, item] : *records) {
      // A ONCE product has no next reset, so its expiry need not be a readable date.
      if (ItemCodeManager::Get_Store_PeriodOfUUID(uuid) != TimeManager::ePeriod::E_ONCE) {
        EXPECT_TRUE(TimeManager::Parse_DateTime(item.Get_ExpirationDate())) << uuid << " " << item.Get_ExpirationDate();
      }
    }

  // The first read left the flag true, so the player must start over for the default to be
  // visible. The charts are loaded again after the reset because the reader walks them.
  engine::Engine::Reset();
  hgtest::LoadChartFolder(hgtest::SaveChartFolder());
  // The stored flag is still true; it is not taken over because the value before it cannot be
  // read, while the load as a whole succeeds.
  stored.erase("PurchaseBounus");
  ASSERT_EQ(Read("Store", stored), "");
  EXPECT_FALSE(P().Get_IsEnablePurchaseBounus()) << "the flag after an unreadable version stays at its default";
  stored.erase("DicPackage");
  EXPECT_NE(Read("Store", stored), "");
}

}  // namespace
