// The reward box model: unlock timing on the day clock, the price of opening at once, gold and rainbow
// jelly by level and grade, the items of each box type, the supply odds and the order of opening.
#include <algorithm>
#include <map>
#include <set>

#include "core/services/ServerLink.h"
#include "shop/BoxFactory.h"
#include "shop/GachaManager.h"
#include "support/RecordingAnalyticsSink.h"
#include "ShopFixture.h"

namespace {

using hgtest::GradeOf;
using hgtest::RecordingPopup;
using Item = RewardPopup::eItem;
using Type = BoxController::eType;
using namespace std::chrono_literals;

const TimeManager::DateTime kT0 = TimeManager::Parse_DateTime("2026-05-01 10:00:00").value();

// Tests the box model without a scene: the clock is pinned, and rewards are read from the
// recording popup rather than from any panel.
class BoxTest : public hgtest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    TimeManager::Instance().m_dateTime = kT0;
  }
  /// A waiting box of the type, stored in the player.
  static Box_Base& Stored(Type type, int grade, int level = 0) {
    // Follows on from the last UUID, so several boxes can be stored in one test without clashing.
    const int uuid = P().Get_LastBoxUUID() + 1;
    std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(type));
    box->Init(type, uuid, level, grade, false, kT0);
    // Open_Box makes the player release the box, so the reference must not be used after that
    // call.
    Box_Base& ref = *box;
    P().Add_Box(std::move(box));
    return ref;
  }
  // The caller owns this box and the player never sees it. It suits calls to the reward methods,
  // which leave the box alive, and its odds can be replaced freely.
  static std::unique_ptr<Box_SUPPLY> Supply(int grade, int level = 0) {
    auto box = std::make_unique<Box_SUPPLY>();
    box->Init(Type::SUPPLY, -1, level, grade, true, kT0);
    return box;
  }
  RecordingPopup popup_;
};

// ---------------- Unlock timing ----------------

TEST_F(BoxTest, UnlockingRunsOnTheDayClockAndTheFrameTime) {
  // The finish time equals the current time, yet neither call may make the box ready: a box that
  // was never started ignores its finish time.
  Box_Base& box = Stored(Type::CARD, 2);
  box.Tick_Time();
  box.Check_Open();
  EXPECT_FALSE(box.Get_IsOpening()) << "a waiting box does not count down";

  box.StartOpen(3600.7f);
  EXPECT_TRUE(box.Get_IsOpening());
  EXPECT_EQ(box.Get_RemainOpenTime(), 3600.0f) << "whole seconds, truncated";
  EXPECT_EQ(box.Get_FinishTimeToString(), "2026-05-01 11:00:00");
  // Sets the frame time that Tick_Time takes off: 3600 - 0.25.
  Frames(1, 0.25f);
  box.Tick_Time();
  EXPECT_FLOAT_EQ(box.Get_RemainOpenTime(), 3599.75f) << "fractions of frames are kept";

  // Check_Open works the time out afresh from the clock: 3600 - 1800 replaces the 3599.75 counted
  // by frames, so drift in the ticking is corrected.
  TimeManager::Instance().m_dateTime = kT0 + 1800s;
  box.Check_Open();
  EXPECT_EQ(box.Get_RemainOpenTime(), 1800.0f);
  EXPECT_FALSE(box.Get_IsSuccessOpen());

  // One second past the finish. Ready and unlocking exclude each other, so both flags are checked.
  TimeManager::Instance().m_dateTime = kT0 + 3601s;
  box.Check_Open();
  EXPECT_TRUE(box.Get_IsSuccessOpen());
  EXPECT_FALSE(box.Get_IsOpening());
}

TEST_F(BoxTest, TheLastTickReachingZeroMakesTheBoxReady) {
  Box_Base& box = Stored(Type::RUNE, 0);
  box.StartOpen(1.0f);
  // 1.0 falls to 0.6 and then 0.2, so the box must still be unlocking after both ticks.
  for (int i = 0; i < 2; ++i) {
    Frames(1, 0.4f);
    box.Tick_Time();
    EXPECT_FALSE(box.Get_IsSuccessOpen()) << i;
  }
  // 0.2 - 0.4 goes below zero. The tick itself ends the unlock; Check_Open is not called.
  Frames(1, 0.4f);
  box.Tick_Time();
  EXPECT_TRUE(box.Get_IsSuccessOpen());
  EXPECT_FALSE(box.Get_IsOpening());
}

TEST_F(BoxTest, ALoadedBoxWhoseFinishHasPassedIsReadyWhenTheClockStartsWithoutTicking) {
  auto box = BoxFactory::Create("Box_EQUIPMENT");
  // The true marks a box that was already unlocking, as one loaded from a save is; its finish lies
  // 10 s back.
  box->Init(Type::EQUIPMENT, 3, 1, 1, true, kT0 - 10s);
  box->Check_Open();
  EXPECT_TRUE(box->Get_IsSuccessOpen());
  EXPECT_FALSE(box->Get_IsOpening());
}

// ---------------- The price of opening at once ----------------

TEST_F(BoxTest, TheImmediatePriceDropsByTheWholeShareOfTheUnlockTimeGone) {
  struct Case {
    int price, unlock, remain, expected;
  };
  // The price is price - floor(E / 100 x price), where E = (unlock - remain) / (unlock / 100) in
  // whole numbers. E has no upper limit: with -40 s remaining it is 3640 / 36 = 101, and 100 - 101
  // gives -1. Callers must therefore read zero or less as nothing to pay. An unlock under 100 s
  // would divide by zero, so it keeps the full price.
  const Case cases[] = {
      {100, 3600, 1800, 50},   // E = 1800 / 36 = 50
      {101, 3600, 1800, 51},   // 101 - floor(0.5 x 101)
      {150, 3600, 3599, 150},  // under one percent gone: E = 1 / 36 = 0
      {30, 60, 10, 30},        // under 100 s the divisor is 0: the full price
      {30, 99, 0, 30},         // still under 100 s
      {100, 100, 0, 0},        // all of it gone
      {100, 3600, 0, 0},       // the same on a longer unlock
      {100, 3600, -40, -1},    // past the end: nothing left to pay
      {7, 3600, 3348, 7},      // E = 7: 0.07 x 7 = 0.49, floored to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(Box_Base::Calc_ImmediatePrice(c.price, c.unlock, c.remain), c.expected)
        << c.price << " " << c.unlock << " " << c.remain;

  Box_Base& box = Stored(Type::CARD, 2);  // 3600 s, 30 rainbow jelly
  box.StartOpen(3600.0f);
  box.m_fRemainOpenTime = 1800.9f;  // rounded down to 1800
  // The whole 1800 s make E = 50, and 30 - 15 leaves 15.
  EXPECT_EQ(box.Get_ImmediatePrice(), 15);
}

// ---------------- Gold and rainbow jelly ----------------

TEST_F(BoxTest, GoldAndRainbowJellyComeFromTheLevelsRowAtTheGradesElementWithBothEndsReachable) {
  struct Case {
    int level, grade, minGold, maxGold, minRbj, maxRbj;
  };
  // Level picks the row and grade the element, and the triples differ in both, so swapping the two
  // would show.
  const Case cases[] = {{2, 4, 304, 608, 6, 8}, {0, 5, 105, 210, 5, 7}, {1, 0, 200, 400, 1, 3}};
  for (const Case& c : cases) {
    Box_Base& box = Stored(Type::CARD, c.grade, c.level);
    std::set<int> gold, rbj;
    // The widest range, 304 to 608, has 305 values. If they are equally likely, 3000 draws miss a
    // given end about once in 19,000 runs.
    for (int i = 0; i < 3000; ++i) {
      // Without this the entries would pile up and the indexes below would read the first draw
      // again.
      popup_.Clear();
      box.Get_Reward_Gold();
      box.Get_Reward_RBJ();
      ASSERT_EQ(popup_.entries.size(), 2u);
      EXPECT_EQ(popup_.entries[0].item, Item::E_GOLD);
      EXPECT_EQ(popup_.entries[1].item, Item::E_RAINBOW_JELLY);
      gold.insert(std::stoi(popup_.entries[0].data));
      rbj.insert(std::stoi(popup_.entries[1].data));
    }
    // The set is sorted, so its first and last elements are the smallest and largest amounts
    // drawn.
    EXPECT_EQ(*gold.begin(), c.minGold);
    EXPECT_EQ(*gold.rbegin(), c.maxGold);
    // Each range spans three values, so the whole set can be compared, for example 6, 7 and 8.
    EXPECT_EQ(rbj, (std::set<int>{c.minRbj, c.minRbj + 1, c.maxRbj}));
  }
}

// ---------------- Items of the single-kind boxes ----------------

/// The card entries as (ant code, pieces), in order.
std::vector<std::pair<int, int>> Cards(const RecordingPopup& popup) {
  std::vector<std::pair<int, int>> out;
  for (const std::string& data : popup.Of(Item::E_CARD)) {
    // An entry such as "12/5" becomes the pair (12, 5); the slash must be there.
    const size_t slash = data.find('/');
    out.emplace_back(std::stoi(data.substr(0, slash)), std::stoi(data.substr(slash + 1)));
  }
  return out;
}

TEST_F(BoxTest, AMasterCardBoxGivesOneLegendCardAndSevenRolledOfTenPiecesThenGoldThenRainbowJelly) {
  Stored(Type::CARD, 5).Open_Box(false);  // grade 5's item odds: all grade 0
  const auto cards = Cards(popup_);
  // Repeated ants share one entry, so the seven rolled cards may fill fewer than seven entries.
  // That is why the pieces are summed below instead of counting entries.
  ASSERT_GE(cards.size(), 2u);
  EXPECT_EQ(GradeOf(cards[0].first), 3);
  EXPECT_EQ(cards[0].second, 10);
  // The pieces are with the player already, so the box credits cards itself and the popup only
  // shows them. The rolled cards are grade 0 and cannot add to this ant.
  EXPECT_EQ(Pieces(cards[0].first), 10);
  int rolled = 0;
  for (size_t i = 1; i < cards.size(); ++i) {
    EXPECT_EQ(GradeOf(cards[i].first), 0);
    rolled += cards[i].second;
  }
  // 7 cards x 10 pieces.
  EXPECT_EQ(rolled, 70);
  // The cards come first, then exactly one gold and one rainbow jelly entry.
  ASSERT_EQ(popup_.entries.size(), cards.size() + 2);
  EXPECT_EQ(popup_.entries[cards.size()].item, Item::E_GOLD);
  EXPECT_EQ(popup_.entries.back().item, Item::E_RAINBOW_JELLY);
  EXPECT_EQ(P().Get_Box_Num(), 0) << "opened and released";
}

TEST_F(BoxTest, ALegendCardBoxGivesEightRolledCardsOfFivePiecesAndMaxedCardsGiveGold) {
  Stored(Type::CARD, 3).Open_Box(false);  // grade 3's item odds: half grade 0, half grade 1
  int pieces = 0;
  for (auto [code, n] : Cards(popup_)) {
    EXPECT_LE(GradeOf(code), 1);
    // Cards come in fives and merge by ant: two of the same ant read 10.
    EXPECT_EQ(n % 5, 0);
    pieces += n;
  }
  // 8 cards x 5 pieces, with no guaranteed card in a grade 3 box.
  EXPECT_EQ(pieces, 40);

  // With the whole grade at its maximum, the guaranteed card has no ant to go to and turns into
  // gold.
  MaxOutGrade(3);
  popup_.Clear();
  Stored(Type::CARD, 5).Open_Box(false);
  ASSERT_FALSE(popup_.entries.empty());
  EXPECT_EQ(popup_.entries[0], (RecordingPopup::Entry{Item::E_GOLD, "1000"})) << "the legend card's gold comes first";
  // One from the guaranteed card and one from the box's own gold; the rolled cards are grade 0 and
  // still give pieces.
  EXPECT_EQ(popup_.Of(Item::E_GOLD).size(), 2u);
}

TEST_F(BoxTest, GearBoxesGiveEightItemsAndNeverStonesAMasterBoxOneOfGradeThreeFirst) {
  struct Case {
    Type type;
    Item item;
    // A plain function pointer, so the lambdas below can capture nothing and reach the player
    // through its instance.
    int (*grade)(int uuid);
  };
  const Case cases[] = {
      {Type::EQUIPMENT, Item::E_EQUIPMENT,
       [](int id) { return Player::Instance().Get_EquipmentOfUUID(id)->Get_Grade(); }},
      {Type::RELIC, Item::E_RELIC, [](int id) { return Player::Instance().Get_RelicOfUUID(id)->Get_Grade(); }},
      {Type::RUNE, Item::E_RUNE, [](int id) { return Player::Instance().Get_RuneOfUUID(id)->Get_Grade(); }},
  };
  for (const Case& c : cases) {
    // Grade 5 takes the path with a guaranteed item, grade 2 the path where all eight are rolled.
    for (int boxGrade : {5, 2}) {
      popup_.Clear();
      Stored(c.type, boxGrade).Open_Box(false);
      // For gear an entry holds the UUID of an item the player has already stored, which is how
      // its grade can be looked up.
      const std::vector<std::string> ids = popup_.Of(c.item);
      ASSERT_EQ(ids.size(), 8u);
      EXPECT_EQ(popup_.entries.size(), 10u) << "items, gold, rainbow jelly; no stones";
      for (size_t i = 0; i < ids.size(); ++i) {
        // Only the first item of a master box is guaranteed; its other seven follow the odds,
        // which give grade 0.
        const int expected = boxGrade == 5 ? (i == 0 ? 3 : 0) : 2;  // grade 2's item odds: all grade 2
        EXPECT_EQ(c.grade(std::stoi(ids[i])), expected) << static_cast<int>(c.type) << " " << i;
      }
    }
  }
}

// ---------------- Supply boxes ----------------

TEST_F(BoxTest, SupplyRoundsFollowTheKindOdds) {
  std::map<Item, int> kinds;
  for (int i = 0; i < 1500; ++i) {
    popup_.Clear();
    Supply(0)->Get_Reward_Private();
    EXPECT_EQ(popup_.entries.size(), 8u);
    for (const auto& e : popup_.entries) ++kinds[e.item];
  }
  // 12,000 rounds. At 0.246 the standard deviation is about 0.004 and at 0.016 about 0.001, so
  // both tolerances leave close to four deviations or more.
  const double rounds = 1500.0 * 8.0;
  for (Item item : {Item::E_CARD, Item::E_EQUIPMENT, Item::E_RELIC, Item::E_RUNE})
    EXPECT_NEAR(kinds[item] / rounds, 0.246, 0.015) << static_cast<int>(item);
  EXPECT_NEAR(kinds[Item::E_REINFORCE_STONE] / rounds, 0.016, 0.005);
  EXPECT_EQ(P().Get_ReinforceStone_Array(), (std::array<int, 3>{})) << "the popup credits the stones";

  // Opens a fresh box with replaced odds and returns a copy of the entries, so a result survives
  // the next Clear.
  auto onlyKind = [&](std::vector<float> odds) {
    popup_.Clear();
    auto box = Supply(1);
    box->m_fProbability_ItemType = std::move(odds);
    box->Get_Reward_Private();
    return popup_.entries;
  };
  // The odds stand in the order card, equipment, relic, rune, stone; the last takes everything.
  const auto stones = onlyKind({0.0f, 0.0f, 0.0f, 0.0f, 100.0f});
  ASSERT_EQ(stones.size(), 8u);
  for (const auto& e : stones) {
    EXPECT_EQ(e.item, Item::E_REINFORCE_STONE);
    // Stone entries read kind/amount: three kinds, one stone a round.
    EXPECT_TRUE(e.data == "0/1" || e.data == "1/1" || e.data == "2/1") << e.data;
  }
  EXPECT_TRUE(onlyKind({0.0f, 0.0f, 0.0f, 0.0f, 0.0f}).empty()) << "a round that matches no kind gives nothing";
  popup_.Clear();
  // The first argument is the kind, 0 to 4, so both 5 and -1 fall outside. A fixed grade does not
  // rescue the second call.
  Supply(0)->Get_Reward_Supply(5, -1);
  Supply(0)->Get_Reward_Supply(-1, 3);
  EXPECT_TRUE(popup_.entries.empty());
}

/// The grade of the card's ant or of the stored item an entry names; -1 for other kinds.
int ItemGrade(const RecordingPopup::Entry& e) {
  // Gear must still be in the player's storage, because the entry names it by UUID alone.
  Player& p = Player::Instance();
  switch (e.item) {
    // stoi stops at the slash, so "12/10" gives ant 12.
    case Item::E_CARD: return GradeOf(std::stoi(e.data));
    case Item::E_EQUIPMENT: return p.Get_EquipmentOfUUID(std::stoi(e.data))->Get_Grade();
    case Item::E_RELIC: return p.Get_RelicOfUUID(std::stoi(e.data))->Get_Grade();
    case Item::E_RUNE: return p.Get_RuneOfUUID(std::stoi(e.data))->Get_Grade();
    default: return -1;
  }
}

TEST_F(BoxTest, AMasterSupplyBoxGuaranteesOneLegendItemThatIsNeverStones) {
  std::set<Item> guaranteed;
  // If the four kinds are equally likely, the chance that 40 boxes miss one of them is about 4 x
  // 0.75^40, or 1 in 25,000.
  for (int i = 0; i < 40; ++i) {
    popup_.Clear();
    auto box = Supply(5);
    box->m_fProbability_ItemType = {0.0f, 0.0f, 0.0f, 0.0f, 100.0f};  // the seven rounds: stones only
    box->Get_Reward_Private();
    ASSERT_EQ(popup_.entries.size(), 8u);
    // The guaranteed item ignores the odds set above; had it followed them, it would be stones.
    const auto& first = popup_.entries[0];
    guaranteed.insert(first.item);
    EXPECT_EQ(ItemGrade(first), 3);
    if (first.item == Item::E_CARD) {
      // A guaranteed card is worth ten pieces, as in a master card box.
      EXPECT_EQ(first.data.substr(first.data.find('/')), "/10");
    }
    for (size_t j = 1; j < 8; ++j) EXPECT_EQ(popup_.entries[j].item, Item::E_REINFORCE_STONE);
  }
  EXPECT_EQ(guaranteed, (std::set<Item>{Item::E_CARD, Item::E_EQUIPMENT, Item::E_RELIC, Item::E_RUNE}));
}

TEST_F(BoxTest, SupplyRewardsAreReportedWithTheBoxAsTheirSource) {
  hgtest::RecordedAnalytics analytics;
  // Grade 0 is full, so a grade 0 card must turn into gold. Grade 3 is left alone for the last
  // call.
  MaxOutGrade(0);
  auto box = Supply(1, 2);
  // Pins rolled grades to 0; a second argument of -1 below means roll by these odds, and 3
  // overrides them.
  box->m_fProbability_ItemGrade = {100.0f, 0.0f, 0.0f, 0.0f};
  box->Get_Reward_Supply(4, -1);
  box->Get_Reward_Supply(0, -1);  // a maxed grade-0 card: gold
  box->Get_Reward_Supply(1, -1);
  box->Get_Reward_Supply(0, 3);  // a grade-3 card: pieces
  // Built from type, grade and level, so the analytics can tell which box a reward came from.
  const std::string source = "BOX/SUPPLY/Grade_1/Level_2";
  const auto events = analytics.Recorded();
  ASSERT_EQ(events.size(), 4u);
  // The first character of the stone entry is its kind, which picks the expected name below.
  const std::string stone = popup_.entries[0].data.substr(0, 1);
  const char* stoneNames[] = {"Stone_E_EQUIPMENTS", "Stone_E_RELIC", "Stone_E_RUNE"};
  EXPECT_EQ(events[0]["event"], "item get");
  EXPECT_EQ(events[0]["values"][1], static_cast<int>(platform::ItemCategory::Material));
  EXPECT_EQ(events[0]["values"][2], stoneNames[std::stoi(stone)]);
  EXPECT_EQ(events[0]["values"][6], source);
  EXPECT_EQ(events[1]["event"], "currency get");
  EXPECT_EQ(events[1]["values"][1], "Gold");
  EXPECT_EQ(events[1]["values"][2], 50.0);
  // Equal to the amount, because the player started without gold.
  EXPECT_EQ(events[1]["values"][3], 50.0) << "the balance after the credit";
  const Equipment* item = P().Get_EquipmentOfUUID(std::stoi(popup_.entries[2].data));
  // The name ends in the grade, 0 by the pinned odds.
  EXPECT_EQ(events[2]["values"][2], "Equipment_" + std::to_string(item->Get_AntCode()) + "_0");
  EXPECT_EQ(events[2]["values"][1], static_cast<int>(platform::ItemCategory::Equipment));
  EXPECT_EQ(events[3]["event"], "character get");
  // Takes two characters, so it relies on ant codes of two digits.
  EXPECT_EQ(events[3]["values"][1], "Ant_" + popup_.entries[3].data.substr(0, 2));
  // The source sits at index 5 in a character event but at 6 in an item event.
  EXPECT_EQ(events[3]["values"][5], source);
  for (const auto& e : events) EXPECT_EQ(e["values"][0], "test-player");
}

// ---------------- Opening ----------------

/// A server link, quest window and box panel that note into one log, to show the order of opening.
struct OrderLink final : ServerLink {
  std::vector<std::string>* log;
  // Becomes the installed server link for its own lifetime. The log is borrowed and must outlive
  // it.
  explicit OrderLink(std::vector<std::string>* log) : log(log) { Install(this); }
  ~OrderLink() override { Uninstall(this); }
  void Async_Start_DataSave(const std::string& sections, void_void done, bool withSaveTime) override {
    // Notes whether the player still holds a box at the moment of the save, which is what proves
    // that the release comes after it.
    log->push_back(std::string("Save ") + (withSaveTime ? "SaveTime/" : "") + sections +
                   (Player::Instance().Get_Box_Num() ? " (box still held)" : " (box gone)") +
                   (done ? " with action" : ""));
  }
  void Start_DataSave(const std::string&, void_void) override {}
  void Async_Insert_Log(const std::string&, nlohmann::json) override {}
  // A default time point; the order tests do not look at server time.
  TimePoint Get_ServerTime() override { return {}; }
  std::string Get_UserIndate() const override { return "test-player"; }
  platform::AnalyticsEvent& Get_AnalyticsEvent() override { return event; }
  platform::AnalyticsEvent event;
};

struct OrderQuestWindow : QuestController {
  // Null until SetUp points it at the shared log, so nothing may refresh a quest before then.
  std::vector<std::string>* log = nullptr;
  // Notes the call in place of the real refresh; the progress itself is checked on the player.
  void Refresh_Quest_Progress(int code) override { log->push_back("Quest " + std::to_string(code)); }
  void Refresh_Achievement_Progress(int code) override { log->push_back("Achievement " + std::to_string(code)); }
};

struct RecordingBoxPanel : BoxController {
  int closes = 0;
  // Counts instead of closing, so the popup's back action can be tested without a window.
  void OnClick_Close_Panel() override { ++closes; }
};

class BoxOpenTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    // Popup, quest window and server link write to one log, so their order relative to each other
    // can be compared.
    popup_.log = &log_;
    Make<OrderQuestWindow>()->log = &log_;
    // A maximum of 5 keeps a single opening short of completing the achievement.
    SetChart("Achievement_Info", {{{"Code", "4"}, {"Max", "5"}}});
  }
  // Called only where quests should count. Without it an opening changes no quest and there is
  // nothing to save.
  static void HoldOpenQuests() {
    for (int code : {5, 105, 205}) {
      Quest_Info quest;
      quest.Set_Code(code);
      P().Add_Quest(quest);
    }
    Achievement_Info achievement;
    achievement.Set_Code(4);
    P().Add_Achievement(achievement);
  }
  std::vector<std::string> log_;
  // Declared after log_, so it is destroyed first and never points at a dead log.
  OrderLink link_{&log_};
};

TEST_F(BoxOpenTest, OpeningGrantsItemsGoldAndRainbowJellyThenOpensThePopupCountsTheQuestsSavesAndReleases) {
  HoldOpenQuests();
  // Has to exist before the opening, since the popup takes its back action from the panel present
  // then.
  RecordingBoxPanel* panel = Make<RecordingBoxPanel>();
  Box_Base& box = Stored(Type::RUNE, 0);
  box.Open_Box(true);

  // The popup is emptied before the first reward, so nothing from an earlier opening is shown
  // again.
  std::vector<std::string> expected = {"Clear"};
  // 5 is the number of the rune kind, and the ids run from 0 to 7 because the player held no runes
  // before.
  for (int id = 0; id < 8; ++id) expected.push_back("Add 5 " + std::to_string(id));
  expected.push_back("Add 0 " + popup_.Of(Item::E_GOLD).at(0));
  expected.push_back("Add 1 " + popup_.Of(Item::E_RAINBOW_JELLY).at(0));
  // The save comes after the progress has been counted and while the box is still held, and it
  // carries no completion action. Moving the release ahead of it would change the last entry.
  expected.insert(expected.end(), {"Open", "Quest 5", "Quest 105", "Quest 205", "Achievement 4",
                                   "Save SaveTime/Quest (box still held)"});
  EXPECT_EQ(log_, expected);
  EXPECT_EQ(P().Get_Box_Num(), 0);
  // One opening counts once for each quest and for the achievement.
  EXPECT_EQ(P().Find_Quest(105)->Get_Progress(), 1);
  EXPECT_EQ(P().Find_Achievement(4)->Get_Progress(), 1);

  EXPECT_TRUE(popup_.isStart) << "with confetti";
  // Called by hand, as the back key would do.
  popup_.escape();
  EXPECT_EQ(panel->closes, 1) << "the popup's back action closes the box panel";
}

TEST_F(BoxOpenTest, ThePanelsOwnOpeningLeavesThePopupClosedAndNoQuestChangeSavesNothing) {
  // Takes UUID 0, so the relic box after it is UUID 1, the number used below.
  Box_Base& box = Stored(Type::CARD, 0);
  Stored(Type::RELIC, 1);
  box.Open_Box(false);
  // With false the caller opens the popup itself; the rewards are still added to it.
  EXPECT_EQ(popup_.opens, 0);
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(), [](auto& l) { return l.rfind("Save", 0) == 0; }), 0);
  EXPECT_EQ(P().Get_Box_Num(), 1) << "only the opened box goes";
  EXPECT_NE(P().Get_Box_OfUUID(1), nullptr);

  // Without a box panel the popup opens with no back action.
  P().Get_Box_OfUUID(1)->Open_Box(true);
  EXPECT_EQ(popup_.opens, 1);
  // An empty action, not one bound to a null panel.
  EXPECT_FALSE(static_cast<bool>(popup_.escape));
}

}  // namespace
