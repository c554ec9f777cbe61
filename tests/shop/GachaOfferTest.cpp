// Gacha offers: the daily state, payment, storage, the ad path with its quests, and the saves.
#include <gtest/gtest.h>

#include "GachaFixture.h"
#include "platform/Ads.h"
#include "server/AdsManager.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {
namespace {

// Returns the values of each matching event as JSON text in recorded order, so that tests can
// search for neighbouring fields with one substring.
std::vector<std::string> EventsNamed(const RecordedAnalytics& analytics, const std::string& name) {
  std::vector<std::string> out;
  for (const nlohmann::json& e : analytics.Recorded())
    if (e["event"] == name) out.push_back(e["values"].dump());
  return out;
}

TEST_F(GachaStripTest, FivePressesADayWithTenMinutesRestThenUsedUpAndNoLimitNeverBlocks) {
  // The last two arguments are the daily limit and the rest in seconds: 5 presses with 600 seconds
  // between them, and a second row where 0 stands for no limit.
  SetChart("Card_Gacha", {Offer("Gold", 10, 1, 5, 600), Offer("Gold", 10, 1, 0, 0)});
  P().Add_Gold(1000);
  P().Set_IsTickTime_Gacha(true);
  CardBox& strip = Strip_<CardBox>();
  GachaOfferObject& limited = At(strip, 0);
  GachaOfferObject& unlimited = At(strip, 1);
  // Taken once the strip is filled, since filling it creates missing daily records. The reference
  // lets the test shorten the rest directly.
  Gacha& record = P().Get_Gacha_List(Type::E_CARD).at(0);
  EXPECT_EQ(TextOf(limited.m_remainNumText), "0 / 5");
  EXPECT_TRUE(Usable(limited));

  limited.OnClick_Gacha();
  EXPECT_EQ(TextOf(limited.m_remainNumText), "1 / 5");
  EXPECT_FALSE(Usable(limited));
  EXPECT_TRUE(Shown(limited.m_remainTimeText));
  EXPECT_EQ(TextOf(limited.m_remainTimeText), "10 : 00");
  // Two frames of half a second take the rest from 600 to 599 seconds.
  Frames(2, 0.5f);
  EXPECT_EQ(TextOf(limited.m_remainTimeText), "09 : 59");
  // One frame leaves 0.25 seconds, which already reads 00 : 00 but still blocks. Whether the offer
  // is usable depends on the remaining time and not on the text.
  record.m_fRemainTime = 0.75f;
  Frames(1, 0.5f);
  EXPECT_EQ(TextOf(limited.m_remainTimeText), "00 : 00");
  EXPECT_FALSE(Usable(limited)) << "still resting";
  Frames(2, 0.5f);
  EXPECT_TRUE(Usable(limited)) << "the rest has run out";
  EXPECT_FALSE(limited.m_isTickTime);

  for (int press = 2; press <= 5; ++press) {
    limited.OnClick_Gacha();
    // Skips the ten minutes; the frames that follow let the offer notice that its rest is over.
    record.m_fRemainTime = 0;
    Frames(2, 0.5f);
  }
  EXPECT_EQ(TextOf(limited.m_remainNumText), "5 / 5");
  // The record counts the presses left, down to 0, while the text counts the presses used, up to
  // 5.
  EXPECT_EQ(record.Get_OnedayLimit(), 0);
  EXPECT_FALSE(Usable(limited)) << "used up for the day";
  EXPECT_FALSE(Shown(limited.m_remainTimeText));
  EXPECT_FALSE(limited.m_isTickTime);

  for (int press = 0; press < 6; ++press) unlimited.OnClick_Gacha();
  EXPECT_EQ(TextOf(unlimited.m_remainNumText), "");
  EXPECT_TRUE(Usable(unlimited));
  EXPECT_FALSE(Shown(unlimited.m_remainTimeText));
  // 5 limited and 6 unlimited presses of one draw each feed the same family count.
  EXPECT_EQ(P().Get_TotalGachaCount(Type::E_CARD), 11);
}

TEST_F(GachaStripTest, TooLittleGoldOrJellyChangesNothingAndTheNextPressPays) {
  struct Case {
    const char* money;
    int price;
    int textCode;
    // Member pointers let one body check both currencies. Each pass starts with one unit less than
    // the price, for example 2999 Gold for an offer of 3000.
    int (Player::*held)() const;
    void (Player::*add)(int);
  };
  const Case cases[] = {{"Gold", 3000, 156, &Player::Get_Gold, &Player::Add_Gold},
                        {"RBJ", 300, 157, &Player::Get_RainbowJelly, &Player::Add_RainbowJelly}};
  RecordedAnalytics analytics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    SetChart("Card_Gacha", {Offer(c.money, c.price, 1, 5)});
    (P().*c.add)(c.price - 1 - (P().*c.held)());
    server_.saves.clear();
    CardBox& strip = Strip_<CardBox>(c.money);
    GachaOfferObject& offer = At(strip, 0);
    const int count = P().Get_TotalGachaCount(Type::E_CARD);
    const int left = P().Get_Gacha_List(Type::E_CARD)[0].Get_OnedayLimit();
    popup_.entries.clear();

    offer.OnClick_Gacha();
    EXPECT_EQ(LastToast(), Text(c.textCode));
    EXPECT_EQ((P().*c.held)(), c.price - 1);
    EXPECT_TRUE(popup_.entries.empty());
    EXPECT_TRUE(Saves().empty());
    EXPECT_EQ(P().Get_TotalGachaCount(Type::E_CARD), count);
    EXPECT_EQ(P().Get_Gacha_List(Type::E_CARD)[0].Get_OnedayLimit(), left);
    // A refused press must not leave the offer marked as busy, since the same offer is pressed
    // again below.
    EXPECT_FALSE(offer.m_isGacha);

    (P().*c.add)(1);
    offer.OnClick_Gacha();
    EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Money/Ant/Box"});
    EXPECT_EQ(P().Get_TotalGachaCount(Type::E_CARD), count + 1);
    EXPECT_EQ(popup_.opens, 1);
    EXPECT_TRUE(popup_.isStart);
    EXPECT_EQ(links_.waitOpens, links_.waitCloses);
    popup_.escape();
    EXPECT_EQ(closes_, 1) << "the popup returns to the card window's close";
    // The popup and the close counter live across both passes, so they start again from zero.
    popup_.opens = 0, closes_ = 0;
  }
  const auto uses = EventsNamed(analytics, "currency use");
  // One event per currency: the refused presses record no use, and the events follow the order of
  // the cases.
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_NE(uses[0].find("\"Gold\",3000.0,0.0"), std::string::npos) << uses[0];
  EXPECT_NE(uses[1].find("\"RBJ\",300.0,0.0"), std::string::npos) << uses[1];
  EXPECT_NE(uses[1].find("\"Gacha Card Soul\",\"Random Gacha Card Soul\""), std::string::npos) << uses[1];
}

TEST_F(GachaStripTest, AGearPressNeedsRoomForEveryDrawBeforeItPays) {
  SetChart("Equipment_Gacha", {Offer("RBJ", 10, 11)});
  P().Add_RainbowJelly(100);
  // The fixed grade makes every draw an item, so exactly 195 are held, with ids from 0. A press of
  // 11 would need 206 places.
  GachaManager::Instance().Gacha_Equipment(195, {}, {}, 0, false);
  EquipmentBox& strip = Strip_<EquipmentBox>();
  EXPECT_EQ(TextOf(strip.m_storageText), Text(54) + " : 195 / 200");

  At(strip, 0).OnClick_Gacha();
  EXPECT_EQ(LastToast(), Text(55));
  EXPECT_EQ(P().Get_RainbowJelly(), 100);
  EXPECT_TRUE(Saves().empty());
  EXPECT_EQ(P().Get_TotalGachaCount(Type::E_EQUIPMENT), 0);

  // Removing ids 0 to 5 leaves 189, and 189 + 11 = 200 just fits. Room is needed for all 11 draws,
  // even though some may turn out to be stones.
  for (int id = 0; id < 6; ++id) P().Remove_Equipment(id);
  At(strip, 0).OnClick_Gacha();
  EXPECT_EQ(P().Get_RainbowJelly(), 90);
  EXPECT_EQ(P().Get_TotalGachaCount(Type::E_EQUIPMENT), 11) << "every draw counts, stones too";
  // How many of the 11 draws became items depends on the rolls, so the storage checks work from
  // the entries shown.
  const int items = static_cast<int>(popup_.Of(Item::E_EQUIPMENT).size());
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), 189 + items);
  EXPECT_LE(popup_.Of(Item::E_REINFORCE_STONE).size(), 1u);
  EXPECT_EQ(TextOf(strip.m_storageText), Text(54) + " : " + std::to_string(189 + items) + " / 200");
}

// Each family draws into its own entries and saves its own sections, and its strip counts its draws.
TEST_F(GachaStripTest, EachFamilyDrawsItsEntriesAndSavesItsSections) {
  struct Case {
    Type type;
    const char* chart;
    std::vector<Item> kinds;
    // The save sections in the order they are written, joined by slashes. Only the third differs
    // between the families.
    const char* sections;
    const char* itemEvent;
  };
  const Case cases[] = {
      {Type::E_CARD, "Card_Gacha",
       {Item::E_CARD, Item::E_GOLD}, "SaveTime/Money/Ant/Box", "\"Ant_"},
      {Type::E_EQUIPMENT, "Equipment_Gacha",
       {Item::E_EQUIPMENT, Item::E_REINFORCE_STONE}, "SaveTime/Money/Equipment/Box", "\"Equipment_"},
      {Type::E_RELIC, "Relic_Gacha",
       {Item::E_RELIC, Item::E_REINFORCE_STONE}, "SaveTime/Money/Relic/Box", "\"Relic_"},
      {Type::E_RUNE, "Rune_Gacha",
       {Item::E_RUNE, Item::E_REINFORCE_STONE}, "SaveTime/Money/Rune/Box", "\"Rune_E_"},
  };
  P().Add_RainbowJelly(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart);
    // Made anew for each family, so the first item event below belongs to this press.
    RecordedAnalytics analytics;
    SetChart(c.chart, {Offer("RBJ", 10, 3)});
    GachaStrip& strip = StripOf(c.type, c.chart);
    // Cards take no storage places, so only the gear strips show the line.
    EXPECT_EQ(Shown(strip.m_storageText), c.type != Type::E_CARD);
    At(strip, 0).OnClick_Gacha();
    ASSERT_FALSE(popup_.entries.empty());
    for (const auto& entry : popup_.entries)
      EXPECT_TRUE(entry.item == c.kinds[0] || entry.item == c.kinds[1]) << static_cast<int>(entry.item);
    // Saves pile up over the families, so only the latest one belongs to this press.
    EXPECT_EQ(Saves().back(), c.sections);
    EXPECT_EQ(P().Get_TotalGachaCount(c.type), 3);
    strip.m_boxFreeRegend->Refresh();  // the engine redraws it itself in the lobby scene only
    EXPECT_EQ(TextOf(strip.m_boxFreeRegend->m_progressText), "3 / 300");
    const auto gets = EventsNamed(analytics, "item get");
    ASSERT_FALSE(gets.empty());
    EXPECT_NE(gets[0].find(c.itemEvent), std::string::npos) << gets[0];
  }
}

class GachaStripAdsTest : public GachaStripTest {
 protected:
  void SetUp() override {
    GachaStripTest::SetUp();
    // The ad settings are shared by the whole process. They are kept here and put back in
    // TearDown, so a changed setting does not reach other tests.
    saved_ = platform::RewardedAd::Defaults();
    SetChart("Achievement_Info", {{{"Code", "0"}, {"Max", "5"}}});
    // Each ad quest has to exist before a test runs, because Quests() uses the result of
    // Find_Quest without a null check.
    for (int code : GachaOfferObject::kAdQuests) {
      Quest_Info quest;
      quest.Set_Code(code);
      P().Add_Quest(quest);
    }
    Achievement_Info achievement;
    achievement.Set_Code(0);
    P().Add_Achievement(achievement);
  }
  void TearDown() override {
    platform::RewardedAd::Defaults() = saved_;
    GachaStripTest::TearDown();
  }
  static void Watch() { Frames(100, 0.1f); }  // loading, the video and the wait after its reward
  static int Quests() {
    int sum = 0;
    for (int code : GachaOfferObject::kAdQuests) sum += P().Find_Quest(code)->Get_Progress();
    return sum;
  }
  platform::RewardedAd::Settings saved_;
};

TEST_F(GachaStripAdsTest, AnAdDrawsOnlyOnItsRewardOnTheAdTableAndFeedsTheQuests) {
  SetChart("Card_Gacha", {Offer("Ads", 0, 2, 5, 600), Offer("Gold", 10, 1)});
  P().Add_Gold(100);
  // Set before the ads manager is made, so that the first ad it loads already closes early.
  platform::RewardedAd::Defaults().closeBeforeReward = true;
  Make<AdsManager>();
  CardBox& strip = Strip_<CardBox>();
  GachaOfferObject& ad = At(strip, 0);
  EXPECT_EQ(ad.m_fArrGradeProb, ItemCodeManager::Get_Gacha_GradeProbability_OnlyAds());
  EXPECT_NE(TextOf(ad.m_probabilityText).find(Text(103) + " : 0%"), std::string::npos) << TextOf(ad.m_probabilityText);
  EXPECT_TRUE(Shown(ad.m_adsPanelObj));
  EXPECT_FALSE(Shown(ad.m_pricePanelObj));
  // Gives the manager one second of frames to get its first ad ready before the press.
  Frames(10, 0.1f);

  ad.OnClick_Gacha();  // closed half-way: nothing drawn, counted or used
  // The ad on show keeps its early close, as the unchanged state below proves, so this switch
  // takes effect for the next press.
  platform::RewardedAd::Defaults().closeBeforeReward = false;
  Watch();
  EXPECT_TRUE(popup_.entries.empty());
  EXPECT_TRUE(Saves().empty());
  EXPECT_EQ(P().Get_TotalGachaCount(Type::E_CARD), 0);
  EXPECT_EQ(P().Get_Gacha_List(Type::E_CARD)[0].Get_OnedayLimit(), 5);

  ad.OnClick_Gacha();
  EXPECT_TRUE(popup_.entries.empty()) << "the draw waits for the reward";
  Watch();
  EXPECT_EQ(P().Get_TotalGachaCount(Type::E_CARD), 2);
  EXPECT_EQ(P().Get_Gacha_List(Type::E_CARD)[0].Get_OnedayLimit(), 4);
  // Quest and achievement progress follows the watched ad and not its draws: the ad gave two
  // draws, but the achievement moved by 1.
  EXPECT_EQ(Quests(), 3);
  EXPECT_EQ(P().Find_Achievement(0)->Get_Progress(), 1);
  // An ad press also saves the quests, which the gold press at the end leaves out.
  EXPECT_EQ(Saves(), std::vector<std::string>{"SaveTime/Money/Ant/Box/Quest"});
  EXPECT_EQ(popup_.opens, 1);

  At(strip, 1).OnClick_Gacha();
  EXPECT_EQ(Quests(), 3) << "a gold press feeds no ad quest";
  EXPECT_EQ(Saves().back(), "SaveTime/Money/Ant/Box");
}

TEST_F(GachaStripTest, OffersReadBadChartCellsSafely) {
  // A payment outside the chart's words is logged and offered as gold; a row the save has no daily
  // record of (a chart grown since) gets a fresh allowance.
  P().Add_Gacha(Type::E_CARD, Gacha(3, 1, 0, 0));
  // The chart has two rows but the save only one record, with one of its three presses left. That
  // gives 2 / 3 for the first row, while the second starts at 0 / 4.
  SetChart("Card_Gacha", {Offer("Gold", 10, 1, 3), Offer("Coins", 10, 1, 4)});
  engine::Log::ClearCaptured();
  CardBox& strip = Strip_<CardBox>();
  EXPECT_TRUE(engine::Log::CapturedContains("Coins"));
  EXPECT_EQ(At(strip, 1).m_eMoneyType, ItemCodeManager::eGacha_MoneyType::E_GOLD);
  EXPECT_EQ(TextOf(At(strip, 0).m_remainNumText), "2 / 3");
  EXPECT_EQ(TextOf(At(strip, 1).m_remainNumText), "0 / 4");
  // Filling the strip added the second record to the player's list, so later presses have an
  // allowance to count down.
  EXPECT_EQ(P().Get_Gacha_List(Type::E_CARD).size(), 2u);
}

}  // namespace
}  // namespace hgtest
