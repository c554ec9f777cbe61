// Store records: the period end with its catch-up after a long absence, products without a period,
// and a subscription's countdown ending it with a "Store" save.
#include "core/player/records/Store_Item.h"

#include "core/player/Player.h"
#include "support/ItemCodeManagerFixture.h"
#include "support/RecordingServerLink.h"

namespace {

// The parsed result is used without a check, so pass only texts that Parse_DateTime accepts.
TimeManager::DateTime At(const std::string& text) { return *TimeManager::Parse_DateTime(text); }

class Store_ItemTest : public hgtest::ItemCodeManagerTest {
 protected:
  // The period is looked up by UUID, and the products are spread over the three store charts so
  // that each of them is read.
  void SetUp() override {
    ItemCodeManagerTest::SetUp();
    SetChart("Store_Normal", {{{"UUID", "1"}, {"Period", "DAILY"}},
                              {{"UUID", "2"}, {"Period", "WEEKLY"}},
                              {{"UUID", "3"}, {"Period", "ONCE"}},
                              {{"UUID", "4"}, {"Period", "NONE"}}});
    SetChart("Store_Package", {{{"UUID", "100"}, {"Period", "MONTHLY"}}});
    SetChart("Store_Subscribe", {{{"UUID", "2000"}, {"Period", "TWOWEEK"}}});
  }
  const std::vector<std::string>& Saves() const { return server_.saves; }
  // Keeps the save requests made during a test, so that they can be compared and counted.
  RecordingServerLink server_;
};

TEST_F(Store_ItemTest, AnEndedPeriodResetsOnceAndCatchesUpToTheCurrentPeriod) {
  // The new expiry is the old one moved on by whole periods until it lies after now, so the time
  // of day is kept. Weekly: March 1 plus five times 7 days is April 5. MONTHLY counts 28 days, not
  // a calendar month: January 1 leads to January 29, passed by one second, and so to February 26.
  // An expiry equal to now counts as ended.
  struct Case {
    int uuid;
    const char* expiry;
    const char* now;
    const char* expiryAfter;
  } cases[] = {
      {1, "2026-03-03 10:00:00", "2026-03-05 12:00:00", "2026-03-06 10:00:00"},  // two days behind
      {1, "2026-03-05 12:00:00", "2026-03-05 12:00:00", "2026-03-06 12:00:00"},  // ends exactly now
      {2, "2026-03-01 00:00:00", "2026-03-31 08:00:00", "2026-04-05 00:00:00"},  // five weeks on
      {100, "2026-01-01 00:00:00", "2026-01-29 00:00:01", "2026-02-26 00:00:00"},
      {2000, "2026-03-01 06:00:00", "2026-03-29 06:00:00", "2026-04-12 06:00:00"},  // two weeks, ends now
      {1, "1970-01-01 00:00:00", "2200-12-30 23:59:59", "2200-12-31 00:00:00"},     // the whole clock range
  };
  for (const Case& c : cases) {
    // The count starts at 2, so the 0 below can only come from a reset.
    Store_Item item(c.uuid, c.expiry, 2);
    item.Check_Reset_Purchase_Count(At(c.now));
    EXPECT_EQ(item.Get_PurchaseCount(), 0) << c.uuid << " " << c.expiry;
    EXPECT_EQ(item.Get_ExpirationDate(), c.expiryAfter) << c.uuid << " " << c.expiry;

    // A purchase in the new period is not reset again by a later check in that period.
    item.Add_PurchaseCount(1);
    item.Check_Reset_Purchase_Count(At(c.now));
    EXPECT_EQ(item.Get_PurchaseCount(), 1) << c.uuid << " " << c.expiry;
  }

  // The running clock carries fractions of a second: an expiry less than a second ahead counts as ended
  // and moves on with the reset, so the next check does not reset the new period's purchase again.
  Store_Item item(1, "2026-03-05 12:00:00", 2);
  // At 11:59:59.5 no whole second is left, so the reset runs. If the date stayed where it was, the
  // check at 12:00:00.5 would find it ended again and wipe the purchase made in between.
  const TimeManager::DateTime now = At("2026-03-05 12:00:00") - std::chrono::milliseconds(500);
  item.Check_Reset_Purchase_Count(now);
  EXPECT_EQ(item.Get_PurchaseCount(), 0);
  EXPECT_EQ(item.Get_ExpirationDate(), "2026-03-06 12:00:00");
  item.Add_PurchaseCount(1);
  item.Check_Reset_Purchase_Count(now + std::chrono::seconds(1));
  EXPECT_EQ(item.Get_PurchaseCount(), 1);
}

TEST_F(Store_ItemTest, APeriodStillRunningOnlyRecomputesTheSecondsLeft) {
  Store_Item item(1, "2026-03-06 00:00:00", 1);
  item.Check_Reset_Purchase_Count(At("2026-03-05 23:00:00"));
  EXPECT_EQ(item.Get_PurchaseCount(), 1);
  // One hour is left, 3600 seconds; the count and the stored date stay as they were.
  EXPECT_EQ(item.Get_Reset_RemainTime(), 3600.0);
  EXPECT_EQ(item.Get_ExpirationDate(), "2026-03-06 00:00:00");
}

TEST_F(Store_ItemTest, ProductsWithoutAPeriodOrAReadableExpiryAreLeftAlone) {
  // UUID 3 is ONCE, 4 is NONE and 999 is in no chart. Their expiry is years past, so it is the
  // lack of a repeating period that protects the count.
  for (int uuid : {3, 4, 999}) {
    Store_Item item(uuid, "2020-01-01 00:00:00", 1);
    item.Check_Reset_Purchase_Count(At("2026-03-05 00:00:00"));
    EXPECT_EQ(item.Get_PurchaseCount(), 1) << uuid;
    EXPECT_EQ(item.Get_ExpirationDate(), "2020-01-01 00:00:00") << uuid;
  }
  // The product is a daily one, but without a readable date there is nothing to count from, so the
  // count stays and the text is kept as it is.
  Store_Item broken(1, "yesterday", 1);
  broken.Check_Reset_Purchase_Count(At("2026-03-05 00:00:00"));
  EXPECT_EQ(broken.Get_PurchaseCount(), 1);
  EXPECT_EQ(broken.Get_ExpirationDate(), "yesterday");
}

TEST_F(Store_ItemTest, ASubscriptionEndsWhenItsCountdownRunsOutAndAsksAStoreSave) {
  Player& player = Player::Instance();
  player.Add_StoreItem_Subscribe(Store_Item(2000, "2026-03-05 00:00:02", 1));
  // This second subscription has the same expiry but a purchase count of 0, and the list below
  // still holds a single save.
  player.Add_StoreItem_Subscribe(Store_Item(2001, "2026-03-05 00:00:02", 0));
  // Turns the stored dates into seconds left, which the countdown then works on, so it has to come
  // before the frames.
  player.GapTime_Store(At("2026-03-05 00:00:00"));
  Store_Item& active = *player.Get_StoreItem_Subscribe(2000);
  EXPECT_EQ(active.Get_Reset_RemainTime(), 2.0);

  Frames(4, 0.5f);  // the countdown waits for the day clock
  EXPECT_EQ(active.Get_Reset_RemainTime(), 2.0);
  player.Set_IsTickTime_Subscribe(true);
  // Three frames take 1.5 of the 2 seconds, so the subscription still holds and nothing is saved.
  // The fourth reaches zero, ends it and asks for the save.
  Frames(3, 0.5f);
  EXPECT_TRUE(player.Enable_Subscribe(2000));
  EXPECT_TRUE(Saves().empty());
  Frames(1, 0.5f);
  EXPECT_FALSE(player.Enable_Subscribe(2000));
  EXPECT_EQ(active.Get_Reset_RemainTime(), 0.0);
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Store"});
  // More frames after the end must not ask again: the save belongs to the moment the countdown
  // runs out, not to the state of being ended.
  Frames(4, 0.5f);
  EXPECT_EQ(Saves().size(), 1u);
}

TEST_F(Store_ItemTest, TheStartOfTheClockChecksEveryStoreMap) {
  // One ended product goes into each of the three maps, so a map that GapTime_Store skipped would
  // keep its count of 1.
  Player& player = Player::Instance();
  player.Add_StoreItem_Normal(Store_Item(1, "2026-03-01 00:00:00", 1));
  player.Add_StoreItem_Package(Store_Item(100, "2026-03-01 00:00:00", 1));
  player.Add_StoreItem_Subscribe(Store_Item(2000, "2026-03-01 00:00:00", 1));
  player.GapTime_Store(At("2026-03-02 00:00:01"));
  EXPECT_EQ(player.Get_StoreItem_Normal(1)->Get_PurchaseCount(), 0);
  EXPECT_EQ(player.Get_StoreItem_Package(100)->Get_PurchaseCount(), 0);
  EXPECT_EQ(player.Get_StoreItem_Subscribe(2000)->Get_PurchaseCount(), 0);
}

// Works on text and dates alone, so it needs neither the charts nor the engine fixture.
TEST(TimeManagerText, StoredDateTimesRoundTripAndMalformedTextsAreRefused) {
  EXPECT_EQ(TimeManager::DateTime_ToString(At("2026-02-28 23:59:59")), "2026-02-28 23:59:59");
  // The form with T, a fraction and Z is read as well, but written back in the plain form with the
  // fraction dropped. February 29 is valid here because 2024 is a leap year.
  EXPECT_EQ(TimeManager::DateTime_ToString(At("2024-02-29T07:08:09.125Z")), "2024-02-29 07:08:09");
  // Besides broken shapes, this covers dates that do not exist, an hour of 24, trailing text after
  // a good date, and years before 1970 or after 2200.
  for (const char* bad : {"", "null", "2026-02-30 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00",
                          "2026-01-01 00:00:00 extra", "26-01-01 00:00:00",
                          "0001-01-01 00:00:00", "1969-12-31 23:59:59", "2201-01-01 00:00:00"})
    EXPECT_FALSE(TimeManager::Parse_DateTime(bad).has_value()) << bad;
  // The earlier time comes first and gives a positive result: one day of 86400 seconds plus 1.
  EXPECT_EQ(TimeManager::SecondsBetween(At("2026-03-01 00:00:00"), At("2026-03-02 00:00:01")), 86401);
}

}  // namespace
