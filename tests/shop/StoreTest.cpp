// The store: the product grammar and its grant, price and period words, and the window built from the
// shipped templates, driven by clicks: purchases with rainbow jelly and gold, cash purchases through
// the local payment provider, limits, locks, notices, resets, passes and the deep links.
#include <memory>
#include <optional>
#include <set>

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/LocalPayment.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "shop/StoreController.h"
#include "shop/StoreProduct.h"
#include "shop/Store_AntPassPanel.h"
#include "shop/Store_Normal.h"
#include "shop/Store_Package.h"
#include "shop/Store_Subscribe.h"
#include "shop/Store_Terms.h"
#include "shop/Store_Tower.h"
#include "shop/Store_TowerObject.h"
#include "social/CloudEventController.h"
#include "support/Files.h"
#include "support/FuzzInputs.h"
#include "shop/ShopFixture.h"

namespace {

using eItem = RewardPopup::eItem;
using Entry = hgtest::RecordingPopup::Entry;
using Period = TimeManager::ePeriod;

std::string Text(int code) { return LanguageManager::Get_Text(code); }

// Runs item strings through the store's static grant function without building a window. The
// recording popup is a member, so it is the popup in use for the whole test and every entry the
// grant adds lands in it.
class StoreGrantTest : public hgtest::PlayerTestBase {
 protected:
  // Clears the popup first, so the result holds just this string's entries, and returns a copy
  // that a later call cannot change. Gold entries are also credited to the player by the popup;
  // clearing does not take that back.
  std::vector<Entry> Grant(const std::string& item) {
    popup_.Clear();
    StoreController::Insert_StoreItemToGetItemController(item);
    return popup_.entries;
  }
  hgtest::RecordingPopup popup_;
};

TEST_F(StoreGrantTest, ItemStringsBecomePopupEntriesInStringOrder) {
  // A box entry's data ends in a level that the item string does not carry, so it is asked from
  // the same function here instead of being written down. "BOX,0,2,3" then means three entries of
  // "0/2/<level>".
  const std::string level = std::to_string(ItemCodeManager::Get_Box_LevelOfDefenseStage());
  const std::string box = "0/2/" + level;
  struct Case {
    const char* item;
    std::vector<Entry> entries;
  };
  // A slash separates entries and commas separate an entry's fields. For keys, boxes, drinks and
  // tickets the last field repeats the entry: "BOXKEY,3,2" gives two entries of "3", while
  // "Gold,5000" gives one. "Tower/3" is the exception, where the slash joins the kind to its
  // number. Negative amounts are dropped, but zero is kept, as "RBJ,0" shows.
  const std::vector<Case> cases = {
      {"Gold,5000/BOXKEY,3,2", {{eItem::E_GOLD, "5000"}, {eItem::E_BOXKEY, "3"}, {eItem::E_BOXKEY, "3"}}},
      {"BOX,0,2,3", {{eItem::E_BOX, box}, {eItem::E_BOX, box}, {eItem::E_BOX, box}}},
      {"ENERGYDRINK,1,5", std::vector<Entry>(5, Entry{eItem::E_ENERGYDRINK, "1"})},
      {"RS,RELIC,50", {{eItem::E_REINFORCE_STONE, "1/50"}}},
      {"RS,GEM,50", {{eItem::E_REINFORCE_STONE, "0/50"}}},
      {"RBJ,100/Stamina,30", {{eItem::E_RAINBOW_JELLY, "100"}, {eItem::E_STAMINA, "30"}}},
      {"TICKET,RUNE,10,2", {{eItem::E_TICKET, "RUNE/10"}, {eItem::E_TICKET, "RUNE/10"}}},
      {"ANTPASS,2001", {{eItem::E_ANTPASS, "2001"}}},
      {"Tower/3", {{eItem::E_TOWER, "3"}}},
      // Unknown kinds, bare numbers and unreadable numbers give nothing; the rest still counts.
      {"Diamond,5/7/Gold,abc/Gold,12", {{eItem::E_GOLD, "12"}}},
      {"Gold,-5/RS,RUNE,-1/RBJ,0", {{eItem::E_RAINBOW_JELLY, "0"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Grant(c.item), c.entries) << c.item;
}

// Kept item strings: broken fields, bytes and counts too large to grant one by one give at most the
// capped number of entries per entry, each with its data, and never stall the game.
TEST_F(StoreGrantTest, KeptItemStringsGrantBoundedEntries) {
  // The inputs come from outside the test, so an empty list must fail here; otherwise the loop
  // below would pass without checking anything.
  const auto inputs = hgtest::FuzzInputs("store_item");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) {
    const std::vector<Entry> entries = Grant(input.text);
    // Slashes plus one is the largest number of entries a string can hold: "Gold,5/RBJ,1" has one
    // slash, so two parts and a limit of 2000 popup entries. A "Tower/3" counts as two parts,
    // which merely loosens the limit.
    const size_t parts = std::count(input.text.begin(), input.text.end(), '/') + 1;
    EXPECT_LE(entries.size(), parts * 1000) << input.name;
    for (const Entry& e : entries) EXPECT_FALSE(e.data.empty()) << input.name;
  }
  // The largest 32-bit count is cut to the cap of exactly 1000 entries, so the grant still happens
  // but stays short.
  EXPECT_EQ(Grant("ENERGYDRINK,1,2147483647").size(), 1000u);
}

TEST_F(StoreGrantTest, RandomTicketsDrawTheirKindsOneByOne) {
  const std::set<std::string> kinds = {"CARD/1", "EQUIPMENT/1", "RELIC/1", "RUNE/1"};
  std::set<std::string> seen;
  // The fixed seed makes the 60 draws (20 rounds of 3) the same on every run, so the final check
  // that each of the four kinds turned up cannot fail by chance now and then.
  engine::Random::InitState(7);
  for (int round = 0; round < 20; ++round) {
    const std::vector<Entry> entries = Grant("TICKET,RANDOM,1,3");
    ASSERT_EQ(entries.size(), 3u);
    for (const Entry& e : entries) {
      EXPECT_EQ(e.item, eItem::E_TICKET);
      // The amount 1 from the item string must follow the drawn kind, and "RANDOM" itself must
      // never reach the popup. Each of the three tickets is checked alone, as one grant may mix
      // kinds.
      EXPECT_TRUE(kinds.count(e.data)) << e.data;
      seen.insert(e.data);
    }
  }
  EXPECT_EQ(seen, kinds) << "every kind is drawn now and then";
}

TEST_F(StoreGrantTest, BoostsSetThePlayersFlagsWithoutAnEntry) {
  EXPECT_TRUE(Grant("ACCOUNT_BOOST").empty());
  EXPECT_TRUE(P().Get_Account_IsEnableLevelUpReaward_Boost());
  // Checked between the two grants: the account boost must leave the commander's flag alone. After
  // the second grant this could no longer be seen.
  EXPECT_FALSE(P().Get_Commander_IsEnableLevelUpReaward_Boost());
  EXPECT_TRUE(Grant("COMMANDER_BOOST").empty());
  EXPECT_TRUE(P().Get_Commander_IsEnableLevelUpReaward_Boost());
}

TEST(StoreWordsTest, PriceTypesPeriodsPricesAndContents) {
  // Matching is exact and case-sensitive, and whatever is not recognised becomes a cash price:
  // "Gold" is gold, but "gold" and an empty word are WON. A misspelt price type in a chart
  // therefore turns the row into a cash product.
  for (auto [text, type] : std::vector<std::pair<std::string, StoreController::ePriceType>>{
           {"WON", StoreController::ePriceType::E_WON},
           {"Gold", StoreController::ePriceType::E_GOLD},
           {"RBJ", StoreController::ePriceType::E_RBJ},
           {"gold", StoreController::ePriceType::E_WON},
           {"", StoreController::ePriceType::E_WON}})
    EXPECT_EQ(StoreController::Get_StringToPriceType(text), type) << text;
  StoreProduct product;
  // The row uses the chart's wrapped form, each value inside an "S" object. An unknown period such
  // as "YEARLY" reads as no period instead of failing.
  product.Set_Row({{"UUID", {{"S", "7"}}}, {"Period", {{"S", "YEARLY"}}}, {"Price", {{"S", "12000"}}},
                   {"Price_Type", {{"S", "WON"}}}});
  EXPECT_EQ(product.Get_Period(), Period::E_NONE);
  EXPECT_EQ(product.Get_PriceText(), "₩ 12,000");
  EXPECT_EQ(product.Get_ItemSprite(), "Store_7");
  // The same product takes a second row, so period, price and price type must be replaced. A price
  // that is not a number reads as 0, and jelly prices carry no won sign.
  product.Set_Row({{"Period", {{"S", "TWOWEEK"}}}, {"Price", {{"S", "lots"}}}, {"Price_Type", {{"S", "RBJ"}}}});
  EXPECT_EQ(product.Get_Period(), Period::E_TWO_WEEK);
  EXPECT_EQ(product.Get_PriceToInt(), 0);
  EXPECT_EQ(product.Get_PriceText(), "0");
  // Hyphens separate the lines of a product's contents, so a hyphen cannot be part of an item's
  // own text. In id lists, parts that are not numbers and the empty part after a closing slash are
  // skipped.
  EXPECT_EQ(StoreProduct::Get_IncludeLines("Gold 5-Key 1-Box"), "Gold 5\nKey 1\nBox");
  EXPECT_EQ(StoreProduct::Get_IdList("2001/x/2002/"), (std::vector<int>{2001, 2002}));
}

// ---------------- The window ----------------

struct RecordingPurchaseBonus : CloudEvent_PurchaseBonusController {
  // Counts the calls and does nothing else, so tests can compare it with the number of completed
  // cash purchases.
  int checks = 0;
  void Check_PurchaseBonus() override { ++checks; }
};

// Builds one chart row with the columns the store pages share. Both languages get the same name
// and contents, so expected texts do not depend on the language chosen. The contents "a-b" appear
// as two lines, and the last argument names the columns to be saved after a purchase.
hgtest::ChartRow Product(const std::string& uuid, const std::string& tab, const std::string& priceType,
                         const std::string& price, const std::string& period, const std::string& limit,
                         const std::string& item, const std::string& saves = "Money/Store") {
  return {{"UUID", uuid},         {"Tab", tab},    {"Price_Type", priceType},   {"Price", price},
          {"Period", period},     {"Purchase_Count", limit}, {"Item", item}, {"Save_Column", saves},
          {"Name_Eng", "P" + uuid}, {"Name_Kor", "P" + uuid}, {"IncludeItem_Eng", "a-b"}, {"IncludeItem_Kor", "a-b"}};
}

class StoreWindowTest : public hgtest::PlayerTestBase {
 protected:
  // The order matters: the resource root is set before the language pack is loaded, and charts,
  // player records, server time and the event controller are in place before the window is built.
  // A new step that the store reads while building belongs above Build.
  void SetUp() override {
    PlayerTestBase::SetUp();
    RegisterServiceBehaviours();
    platform::Prefs::UseMemory();
    platform::Resources::SetRoot(std::string(HG_SOURCE_DIR) + "/data");
    LanguageManager::Set_LanguageCode(1);
    LanguageManager::Instance().Load_LanguagePack();
    // Stops the setup when the language pack did not load, because many later checks compare what
    // is shown with these texts.
    ASSERT_FALSE(Text(412).empty());
    engine::Log::ClearCaptured();
    SetCharts();
    // Pairs each chart with the player method that stores its records, then adds a record for
    // every row that has a period. Normal rows 0 and 10 have the period NONE and so get no record;
    // row 22, the packages and the passes start unbought with the expiry kExpiry.
    for (auto [chart, add] : std::vector<std::pair<const char*, void (Player::*)(const Store_Item&)>>{
             {"Store_Normal", &Player::Add_StoreItem_Normal},
             {"Store_Package", &Player::Add_StoreItem_Package},
             {"Store_Subscribe", &Player::Add_StoreItem_Subscribe}}) {
      for (const auto& row : (*ChartManager::Instance().GetChart(chart))["rows"])
        if (row["Period"]["S"] != "NONE") (P().*add)(Store_Item(std::stoi(row["UUID"]["S"].get<std::string>()), kExpiry, 0));
    }
    server_.serverTime = *TimeManager::Parse_DateTime("2026-03-01 10:00:00");
    TimeManager::Instance().Sync_To_Server(server_.serverTime);  // the lobby's day clock shows it
    UtilManager::Instance().Set_FinalEscape([] {});
    events_ = Make<CloudEventController>();
    // The controller points at a member of the fixture, so completed cash purchases are counted by
    // bonus_ instead of running the real bonus check.
    events_->m_purchaseBonusController = &bonus_;
    canvas_ = engine::UI::CreateCanvas("Canvas");
    store_ = Make<StoreController>();
    // The window is built from the shipped template files, read by name. Paths clicked in the
    // tests, such as "Box/Purchase", are object names in those templates, so renaming an object
    // there breaks the tests.
    ASSERT_TRUE(store_->Build(canvas_, [](const std::string& name) {
      return engine::ObjectTemplate::Parse(
          hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/assets/GameObject/" + name + ".json"));
    }));
    SetPayment("approve");
  }
  // The payment provider and the resource root are static and would outlive the test, so both are
  // cleared before the base fixture is torn down.
  void TearDown() override {
    platform::PaymentProvider::Install(nullptr);
    platform::Resources::SetRoot("");
    PlayerTestBase::TearDown();
  }
  static void SetCharts() {
    ChartManager& charts = ChartManager::Instance();
    charts.SetChart("Store_Normal", hgtest::MakeChart({Product("0", "0", "WON", "1200", "NONE", "0", "RBJ,100"),
                                                       Product("10", "1", "RBJ", "100", "NONE", "0", "Gold,10000"),
                                                       Product("22", "2", "Gold", "5000", "WEEKLY", "3", "Stamina,5")}));
    // Package 1001 requires both 1000 and 1002. One of these costs cash and the other jelly, so a
    // test can buy them one after the other and see the row open after the second.
    auto pre = Product("1001", "0", "WON", "9900", "ONCE", "1", "RBJ,1500");
    pre["Pre_Purchase"] = "1000/1002";
    auto first = Product("1000", "0", "WON", "3300", "ONCE", "1", "RBJ,500/Gold,30000");
    first["Standard_Date"] = "2024/1/1";
    charts.SetChart("Store_Package", hgtest::MakeChart({first, pre, Product("1002", "0", "RBJ", "10", "ONCE", "1", "Gold,1"),
                                                        Product("1020", "3", "Gold", "100", "DAILY", "1", "Stamina,60")}));
    // Each pass links to the other two, so holding one must lock both others. Passes save just the
    // "Store" column, as they change no money, which is why their expected save is
    // "SaveTime/Store".
    auto pass = [](const std::string& uuid, const std::string& link) {
      auto row = Product(uuid, "0", "WON", "5500", "MONTHLY", "1", "ANTPASS," + uuid, "Store");
      row["Link"] = link;
      return row;
    };
    charts.SetChart("Store_Subscribe", hgtest::MakeChart({pass("2000", "2001/2002"), pass("2001", "2000/2002"),
                                                          pass("2002", "2000/2001")}));
    auto castle = [](const std::string& name) {
      return hgtest::ChartRow{{"Castle_Name_Eng", name}, {"Castle_Name_Kor", name}, {"Barrier_Name_Eng", name + " wall"},
                              {"Barrier_Name_Kor", name + " wall"}};
    };
    // A castle's code is its position in this list: Home is 0, Stone 1 and Steel 2. Changing the
    // order changes the codes the castle tests use.
    charts.SetChart("Castle_Info", hgtest::MakeChart({castle("Home"), castle("Stone"), castle("Steel")}));
  }
  // Installs a new provider that gives this answer to each payment until the next call. The answer
  // is captured by value because the provider outlives this function.
  static void SetPayment(const std::string& answer) {
    platform::PaymentProvider::Install(
        std::make_shared<platform::LocalPaymentProvider>([answer] { return std::optional<std::string>(answer); }));
  }
  engine::Object* Part(const std::string& path) const {
    engine::Object* part = canvas_->FindChild(path);
    EXPECT_TRUE(part) << path;
    return part;
  }
  // Presses the button the way a pointer would, so a button that is not interactable can refuse.
  // The assertion leaves just this helper: after a failure the calling test still goes on.
  static void Click(engine::Object* object, const std::string& path) {
    engine::Object* part = object->FindChild(path);
    ASSERT_TRUE(part && part->GetComponent<engine::Button>()) << path;
    part->GetComponent<engine::Button>()->OnPointerClick();
  }
  // Works for any page that has Find_Row. EXPECT is used because ASSERT may only return from
  // functions without a result; a missing row is reported by its id and the caller then gets null.
  template <class Page>
  static auto* Row(Page* page, int uuid) {
    auto* row = page->Find_Row(uuid);
    EXPECT_TRUE(row) << uuid;
    return row;
  }
  // Asks for the state in the whole hierarchy: an active row on a closed tab counts as not shown,
  // and so does a null object.
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  engine::Object* OtherPanel() const { return store_->m_terms_Other->gameObject(); }
  engine::Object* CashPanel() const { return store_->m_terms_WON->gameObject(); }
  /// Buys a cash row: its buy button, then the cash panel's purchase.
  template <class RowT>
  void BuyCash(RowT* row) {
    Click(row->gameObject(), "Buy");
    ASSERT_TRUE(Shown(CashPanel()));
    Click(CashPanel(), "Box/Purchase");
  }

  // The expiry given to each record at the start: midnight, seven days after the date the server
  // clock is set to.
  static constexpr const char* kExpiry = "2026-03-08 00:00:00";
  hgtest::RecordingPopup popup_;
  RecordingPurchaseBonus bonus_;
  CloudEventController* events_ = nullptr;
  engine::Object* canvas_ = nullptr;
  StoreController* store_ = nullptr;
};

TEST_F(StoreWindowTest, PassExpiryLineReadsDateTimeAndTheEndsText) {
  EXPECT_EQ(Store_AntPassPanel::Format_RemainTime("2024-03-05 07:08:09"), "2024/03/05  07:08:09  " + Text(198));
  EXPECT_EQ(Store_AntPassPanel::Format_RemainTime("soon"), "soon  " + Text(198));
}

// A person opens the store, picks the gold sub-tab, buys gold with rainbow jelly and sees the grant.
TEST_F(StoreWindowTest, BuyingGoldWithRainbowJellySpendsGrantsSavesAndShowsThePopup) {
  // Enough for one purchase at 100 but not for two: the first leaves 50, and the second, further
  // down, must be refused.
  P().Add_RainbowJelly(150);
  store_->OnClick_Open();
  ASSERT_TRUE(Shown(store_->m_storePanel));
  Click(store_->m_storePanel, "Pages/Normal/SubTabs/Tab1");
  Store_NormalObject* gold = Row(store_->m_store_Normal, 10);
  ASSERT_TRUE(Shown(gold->gameObject()));
  EXPECT_FALSE(Shown(Row(store_->m_store_Normal, 0)->gameObject())) << "rows of another sub-tab are hidden";
  EXPECT_FALSE(Shown(gold->m_remainNumText->gameObject())) << "no period, no count";
  EXPECT_EQ(gold->m_priceText_Other->text, "100");
  EXPECT_EQ(gold->m_priceImage_Other->sprite, "RBJ");

  Click(gold->gameObject(), "Buy");
  ASSERT_TRUE(Shown(OtherPanel()));
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Shown(OtherPanel())) << "the back key cancels the confirmation";
  EXPECT_TRUE(Shown(store_->m_storePanel));
  // The confirmation puts its own action on the back key while it is open. Cancelling must hand
  // the key back to the store, or the next press would not close the window.
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape, UtilManager::void_void(store_, &StoreController::Close));

  Click(gold->gameObject(), "Buy");
  ASSERT_TRUE(Shown(OtherPanel()));
  EXPECT_EQ(store_->m_terms_Other->m_includeItemText->text, "a\nb");
  EXPECT_EQ(store_->m_terms_Other->m_priceText->text, "100");
  Click(OtherPanel(), "Box/Purchase");

  EXPECT_FALSE(Shown(OtherPanel()));
  EXPECT_EQ(P().Get_RainbowJelly(), 50);
  // The gold arrives through the popup: the recording popup credits it when the entry is added, as
  // the lobby's does. A grant that skipped the popup would leave the balance at 0.
  EXPECT_EQ(P().Get_Gold(), 10000);
  EXPECT_EQ(popup_.entries, (std::vector<Entry>{{eItem::E_GOLD, "10000"}}));
  EXPECT_EQ(Saves().back(), "SaveTime/Money/Store");
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_FALSE(popup_.isStart) << "the store's popup opens without confetti";
  EXPECT_EQ(popup_.escape, UtilManager::void_void(store_, &StoreController::Close));
  EXPECT_FALSE(store_->Get_IsWaiting());
  EXPECT_EQ(bonus_.checks, 0) << "only cash purchases arm the purchase bonus";

  // The second attempt has 50 jelly against a price of 100. The balance and the popup count must
  // stay as they were, and the notice appears in the log.
  Click(gold->gameObject(), "Buy");
  Click(OtherPanel(), "Box/Purchase");
  EXPECT_TRUE(Shown(OtherPanel())) << "with too little the panel stays";
  EXPECT_EQ(P().Get_RainbowJelly(), 50);
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_TRUE(engine::Log::CapturedContains(Text(157)));
}

TEST_F(StoreWindowTest, APeriodRowCountsToItsLimitLocksAndOpensAgainAfterItsReset) {
  P().Add_Gold(100000);
  Store_NormalObject* row = Row(store_->m_store_Normal, 22);
  store_->OnClick_Open();
  store_->m_store_Normal->OnClick_Tab(2);
  EXPECT_EQ(row->m_remainNumText->text, "0 / 3");
  for (int bought = 1; bought <= 3; ++bought) {
    Click(row->gameObject(), "Buy");
    Click(OtherPanel(), "Box/Purchase");
    EXPECT_EQ(row->m_remainNumText->text, std::to_string(bought) + " / 3");
  }
  // The third purchase reaches the limit, so the button is disabled and the lock panel covers the
  // row. 3 x 5000 gold has been spent, leaving 85000.
  EXPECT_FALSE(row->m_purchaseButton->interactable);
  EXPECT_TRUE(Shown(row->m_lockPanel));
  EXPECT_EQ(P().Get_Gold(), 100000 - 3 * 5000);
  Click(row->gameObject(), "Buy");
  EXPECT_FALSE(Shown(OtherPanel())) << "a locked row opens no confirmation";

  // Half a day before the expiry of March 8, 00:00, the day change must reset nothing. The store
  // is closed and opened again so that the row is drawn afresh from its record.
  P().NextDay_Store(*TimeManager::Parse_DateTime("2026-03-07 12:00:00"));
  store_->Close();
  store_->OnClick_Open();
  EXPECT_EQ(row->m_remainNumText->text, "3 / 3") << "locked until its expiry";
  // One second past the expiry the count returns to 0 and the row unlocks. The new expiry is seven
  // days after the old one, at midnight, and does not carry the extra second.
  P().NextDay_Store(*TimeManager::Parse_DateTime("2026-03-08 00:00:01"));
  store_->Close();
  store_->OnClick_Open();
  EXPECT_EQ(row->m_remainNumText->text, "0 / 3");
  EXPECT_TRUE(row->m_purchaseButton->interactable);
  EXPECT_EQ(P().Get_StoreItem_Normal(22)->Get_ExpirationDate(), "2026-03-15 00:00:00");
}

TEST_F(StoreWindowTest, PackagesShowOnceMarksPrePurchaseNoticesAndTheResetLine) {
  P().Add_RainbowJelly(100);
  store_->OnClick_Open();
  store_->OnClick_Tab(1);
  Store_PackageObject* first = Row(store_->m_store_Package, 1000);
  Store_PackageObject* needs = Row(store_->m_store_Package, 1001);
  Store_PackageObject* cheap = Row(store_->m_store_Package, 1002);
  // A once-only package shows a fixed text where a periodic row shows its count, and the reset
  // line of its sub-tab shows the same text.
  EXPECT_EQ(first->m_remainNumText->text, Text(412));
  EXPECT_EQ(first->m_includeItemText->text, "a\nb");
  EXPECT_EQ(store_->m_store_Package->m_resetText->text, Text(412));
  ASSERT_TRUE(Shown(needs->m_pre_PurchasePanel));
  // The panel names each required package on its own line, in the order of the "Pre_Purchase"
  // list, then leaves a blank line before the closing text.
  EXPECT_EQ(needs->m_pre_PurchaseText->text, "P1000\nP1002\n\n" + Text(411));

  Click(first->gameObject(), "Buy");
  EXPECT_EQ(store_->m_terms_WON->m_priceText->text, "₩ 3,300");
  EXPECT_FALSE(Shown(store_->m_terms_WON->m_priceImage->gameObject()));
  Click(CashPanel(), "Box/Purchase");
  EXPECT_EQ(popup_.entries, (std::vector<Entry>{{eItem::E_RAINBOW_JELLY, "500"}, {eItem::E_GOLD, "30000"}}));
  EXPECT_EQ(P().Get_Gold(), 30000);
  EXPECT_EQ(Saves().back(), "SaveTime/Money/Store");
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_FALSE(first->m_purchaseButton->interactable) << "a once-only package is bought once";
  EXPECT_TRUE(Shown(needs->m_pre_PurchasePanel)) << "one of two required packages bought";
  Click(cheap->gameObject(), "Buy");
  Click(OtherPanel(), "Box/Purchase");
  EXPECT_FALSE(Shown(needs->m_pre_PurchasePanel)) << "both bought: the row opens up";
  EXPECT_TRUE(needs->Is_Purchasable());

  // Sub-tab 3 holds the daily package, so the reset line changes from the fixed text to the expiry
  // of that package's record.
  store_->m_store_Package->OnClick_Tab(3);
  EXPECT_EQ(store_->m_store_Package->m_resetText->text, Text(505) + " : " + kExpiry);
}

// Cash products are granted only for a completed payment; each answer of the local provider.
TEST_F(StoreWindowTest, CashPurchasesAreGrantedOnlyWhenThePaymentCompletes) {
  struct Case {
    const char* answer;
    bool granted;
    int text;  // the notice, 0 for none
  };
  Store_NormalObject* cash = Row(store_->m_store_Normal, 0);
  store_->OnClick_Open();
  // Saves and bonus checks are compared with running totals, so a refused payment that still saved
  // or armed the bonus shows up at its own case. The row has no period and thus no limit, which
  // lets the loop buy it again and again.
  int saves = static_cast<int>(Saves().size()), checks = 0;
  for (const Case& c : {Case{"decline", false, 9101}, Case{"fail", false, 9102}, Case{"maybe", false, 9102},
                        Case{"approve", true, 0}}) {
    SetPayment(c.answer);
    // The log is emptied for each case, because "fail" and "maybe" expect the same notice: without
    // this, the text left by the first would satisfy the second.
    engine::Log::ClearCaptured();
    popup_.entries.clear();
    BuyCash(cash);
    if (c.granted) ++saves, ++checks;
    EXPECT_EQ(static_cast<int>(Saves().size()), saves) << c.answer;
    EXPECT_EQ(bonus_.checks, checks) << c.answer;
    const std::vector<Entry> granted = {{eItem::E_RAINBOW_JELLY, "100"}};
    EXPECT_EQ(popup_.entries, c.granted ? granted : std::vector<Entry>()) << c.answer;
    // The wait for the payment must end whatever the answer is, also for an answer the provider
    // does not know, such as "maybe".
    EXPECT_FALSE(store_->Get_IsWaiting()) << c.answer;
    if (c.text) {
      EXPECT_TRUE(engine::Log::CapturedContains(Text(c.text))) << c.answer;
    }
  }
}

TEST_F(StoreWindowTest, ABoughtPassLocksItsLinksRunsItsTimeAndShowsInThePanel) {
  Store_Subscribe* passes = store_->m_store_Subscribe;
  // With no pass held, the shortcut button shows pass 2002 and leads to the pass tab. Once a pass
  // is held it shows that pass and opens the pass panel instead.
  EXPECT_EQ(passes->m_antpass_DirectBtnImg->sprite, "Store_2002");
  passes->OnClick_Direct_Open_AntPass();
  EXPECT_TRUE(Shown(store_->m_arrTabPanelObj[2])) << "no pass held: the pass tab";

  BuyCash(Row(passes, 2001));
  const Store_Item* record = P().Get_StoreItem_Subscribe(2001);
  EXPECT_EQ(record->Get_PurchaseCount(), 1);
  // The pass runs 28 days from the moment of purchase: March 1, 10:00 becomes March 29, 10:00. The
  // expiry the record started with is replaced, and the remaining time is the same span in
  // seconds, 2,419,200.
  EXPECT_EQ(record->Get_ExpirationDate(), "2026-03-29 10:00:00");
  EXPECT_DOUBLE_EQ(record->Get_Reset_RemainTime(), 28.0 * 86400) << "time left from the purchase";
  EXPECT_EQ(Saves().back(), "SaveTime/Store");
  EXPECT_EQ(popup_.entries, (std::vector<Entry>{{eItem::E_ANTPASS, "2001"}}));
  // A pass locked through a link and a pass that is held show different texts, the first in red
  // and the second in green, so a player can tell why the row is closed.
  EXPECT_EQ(Row(passes, 2002)->m_lockPanelText->text, "<color=#FF3232>" + Text(414) + "</color>");
  EXPECT_EQ(Row(passes, 2001)->m_lockPanelText->text, "<color=#32FF32>" + Text(413) + "</color>");
  EXPECT_FALSE(Row(passes, 2002)->m_purchaseButton->interactable);
  EXPECT_EQ(passes->m_antpass_DirectBtnImg->sprite, "Store_2001");

  passes->OnClick_Direct_Open_AntPass();
  Store_AntPassPanel* panel = passes->m_antpassPanel;
  ASSERT_TRUE(panel->Get_IsOpen());
  EXPECT_EQ(panel->m_remainTimeText->text, "2026/03/29  10:00:00  " + Text(198));
  // Lets frames pass with the panel open: a purchase that left the remaining time at zero would
  // make the panel close itself here.
  Frames(2);
  EXPECT_TRUE(panel->Get_IsOpen()) << "a pass bought in this session has its time left";

  // The pass runs out in this session as one loaded at start would.
  P().Set_IsTickTime_Subscribe(true);
  // A hundredth of a second is left, so the countdown switched on above ends within the next two
  // frames. The player must then no longer hold the pass, and the open panel must close without a
  // click.
  P().Get_StoreItem_Subscribe(2001)->m_dReset_RemainTime = 0.01;
  Frames(2);
  EXPECT_FALSE(P().Enable_Subscribe(2001));
  EXPECT_FALSE(panel->Get_IsOpen());
}

TEST_F(StoreWindowTest, PassLinksRefuseHeldAndLinkedPasses) {
  // The purchase count is raised directly on the record, so the pass is held without any payment.
  // The link to 2001 is then refused as held and the link to 2002 as linked, each with its own
  // notice, and the store stays closed.
  P().Get_StoreItem_Subscribe(2001)->Add_PurchaseCount(1);
  store_->m_store_Subscribe->Open_TermsOfItemUUID(2001);
  EXPECT_TRUE(engine::Log::CapturedContains(Text(415)));
  store_->m_store_Subscribe->Open_TermsOfItemUUID(2002);
  EXPECT_TRUE(engine::Log::CapturedContains(Text(416)));
  EXPECT_FALSE(store_->Get_IsOpen());
  EXPECT_FALSE(Shown(CashPanel()));

  P().Get_StoreItem_Subscribe(2000)->Add_PurchaseCount(1);
  store_->m_store_Subscribe->Refresh_Direct_AntPass_Button();
  EXPECT_EQ(store_->m_store_Subscribe->m_antpass_DirectBtnImg->sprite, "Store_2000") << "2000 comes first";

  // With both counts back at zero nothing blocks 2002, so the same call that was refused above now
  // opens the store, its pass tab and the cash panel.
  P().Get_StoreItem_Subscribe(2000)->Reset_PurchaseCount();
  P().Get_StoreItem_Subscribe(2001)->Reset_PurchaseCount();
  store_->m_store_Subscribe->Open_TermsOfItemUUID(2002);
  EXPECT_TRUE(store_->Get_IsOpen());
  EXPECT_TRUE(Shown(store_->m_arrTabPanelObj[2]));
  EXPECT_TRUE(Shown(CashPanel()));
}

// A package link opens the purchase only when the row's own button would; otherwise the package's sub-tab.
TEST_F(StoreWindowTest, PackageLinksOpenThePurchaseOnlyForARowThatCanBeBought) {
  Store_Package* packages = store_->m_store_Package;
  packages->Open_TermsOfItemUUID(1001);  // its required packages are not bought
  EXPECT_TRUE(store_->Get_IsOpen());
  EXPECT_TRUE(Shown(store_->m_arrTabPanelObj[1]));
  EXPECT_FALSE(Shown(CashPanel()));

  // Package 1000 requires nothing, so its link goes straight to the cash panel. After the purchase
  // it is at its limit of one, and the same link must leave the panel closed.
  packages->Open_TermsOfItemUUID(1000);
  ASSERT_TRUE(Shown(CashPanel()));
  Click(CashPanel(), "Box/Purchase");
  packages->Open_TermsOfItemUUID(1000);  // bought up to its limit
  EXPECT_FALSE(Shown(CashPanel()));

  packages->OnClick_Direct_Open_Daily();
  EXPECT_TRUE(Shown(Row(packages, 1020)->gameObject()));
  EXPECT_FALSE(Shown(Row(packages, 1000)->gameObject()));

  // Called while the package page is open, so it has to change the main tab as well as the
  // sub-tab.
  store_->Open_NormalTab(2);
  EXPECT_TRUE(Shown(store_->m_arrTabPanelObj[0]));
  EXPECT_TRUE(Shown(Row(store_->m_store_Normal, 22)->gameObject()));
}

// ---------------- Castle skins ----------------

class StoreTowerTest : public StoreWindowTest {
 protected:
  Store_TowerObject* Tile(int code) const {
    Store_TowerObject* tile = store_->m_store_Tower->Find_Tile(code);
    EXPECT_TRUE(tile) << code;
    return tile;
  }
  // A castle has a cash and a jelly button for the same item, so they must lock together. A button
  // counts as locked when it is disabled and covered by its panel; if the two differ, the check
  // fails and the tile counts as open.
  static bool Locked(const Store_TowerObject* tile) {
    const bool cash = !tile->m_purchaseButton_Cash->interactable && Shown(tile->m_lockPanel_Cash);
    const bool rbj = !tile->m_purchaseButton_RBJ->interactable && Shown(tile->m_lockPanel_RBJ);
    EXPECT_EQ(cash, rbj) << "both buttons lock together";
    return cash && rbj;
  }
};

TEST_F(StoreTowerTest, TheTabListsEveryCastleButTheFirstWithPricesAndTheOwnershipBonus) {
  std::vector<int> codes;
  for (const Store_TowerObject* tile : store_->m_store_Tower->Get_Tiles()) codes.push_back(tile->Get_Castle_Code());
  // Castle 0 is in the chart but has no tile; the others follow in chart order.
  EXPECT_EQ(codes, (std::vector<int>{1, 2}));
  const Store_TowerObject* stone = Tile(1);
  EXPECT_EQ(stone->m_nameText->text, "Stone");
  EXPECT_EQ(stone->m_castleImage->sprite, "Castle_Center_1");
  EXPECT_EQ(stone->m_barrier_RightImage->sprite, "Castle_Barrier_1");
  // The castle rows in the chart hold names alone, so these prices and the bonus values below do
  // not come from it. Changing them in the store means changing them here.
  EXPECT_EQ(stone->m_priceText_Cash->text, "₩ 11,000");
  EXPECT_EQ(stone->m_priceText_RBJ->text, "5,000");
  const auto line = [](int code, int value) { return engine::Format(Text(code), value); };
  EXPECT_EQ(stone->m_expText->text, line(420, 10) + "\n" + line(421, 10) + "\n" + line(422, 10) + "\n" + line(423, 10));
  // The contents use the same hyphen-separated form as the other products, which the purchase
  // panel shows as one line for each part.
  EXPECT_EQ(stone->Get_IncludeItem(), "ㆍStone-ㆍStone wall");
  EXPECT_FALSE(Locked(stone));
}

// Exactly the price in rainbow jelly buys the castle: the balance goes to 0, the tile locks, the popup
// shows the one castle entry, and money and castles are saved together.
TEST_F(StoreTowerTest, BuyingWithRainbowJellyLocksTheTileGrantsTheCastleAndSavesMoneyAndCastles) {
  // One less than the price of 5,000, so the first attempt tests the limit from below and adding a
  // single jelly then tests it exactly.
  P().Add_RainbowJelly(4999);
  store_->OnClick_Open();
  store_->OnClick_Tab(3);
  Click(Tile(1)->gameObject(), "BuyRBJ");
  ASSERT_TRUE(Shown(OtherPanel()));
  EXPECT_EQ(store_->m_terms_Other->m_nameText->text, "Stone");
  EXPECT_EQ(store_->m_terms_Other->m_priceText->text, "5,000");
  EXPECT_EQ(store_->m_terms_Other->m_includeItemText->text, "ㆍStone\nㆍStone wall");
  EXPECT_EQ(store_->m_terms_Other->m_castleImage->sprite, "Castle_Center_1");
  Click(OtherPanel(), "Box/Purchase");
  EXPECT_TRUE(Shown(OtherPanel())) << "one short: the panel stays";
  EXPECT_TRUE(engine::Log::CapturedContains(Text(157)));
  EXPECT_FALSE(P().Get_Contains_Castle(1));
  EXPECT_TRUE(Saves().empty());

  P().Add_RainbowJelly(1);
  // The panel is still open from the refused attempt, so the purchase is pressed again without
  // going back to the tile.
  Click(OtherPanel(), "Box/Purchase");
  EXPECT_EQ(P().Get_RainbowJelly(), 0);
  EXPECT_TRUE(P().Get_Contains_Castle(1));
  EXPECT_TRUE(Locked(Tile(1)));
  EXPECT_FALSE(Locked(Tile(2))) << "the other tiles are unchanged";
  EXPECT_EQ(popup_.entries, (std::vector<Entry>{{eItem::E_TOWER, "1"}}));
  // Compares the whole list of saves, not just the last: the refused attempt saved nothing, and
  // the purchase saved money and castles in one call. Two separate saves would fail here.
  EXPECT_EQ(Saves(), (std::vector<std::string>{"SaveTime/Money/Castle"}));
  EXPECT_EQ(popup_.opens, 1);
  EXPECT_TRUE(popup_.isStart) << "the castle's popup celebrates";
  EXPECT_EQ(popup_.escape, UtilManager::void_void(store_, &StoreController::Close));
  EXPECT_FALSE(store_->Get_IsWaiting());

  // Both buttons are tried, because a castle bought with jelly must not be sold again for cash
  // either.
  Click(Tile(1)->gameObject(), "BuyRBJ");
  Click(Tile(1)->gameObject(), "BuyCash");
  EXPECT_FALSE(Shown(OtherPanel()) || Shown(CashPanel())) << "an owned castle opens no confirmation";
}

TEST_F(StoreTowerTest, TheCashPriceIsGrantedOnlyWhenThePaymentCompletes) {
  store_->OnClick_Open();
  store_->OnClick_Tab(3);
  SetPayment("decline");
  Click(Tile(2)->gameObject(), "BuyCash");
  ASSERT_TRUE(Shown(CashPanel()));
  EXPECT_EQ(store_->m_terms_WON->m_priceText->text, "₩ 11,000");
  Click(CashPanel(), "Box/Purchase");
  // A declined payment must leave no castle, no save and no wait behind, so that the approved
  // attempt below starts from a clean state.
  EXPECT_FALSE(P().Get_Contains_Castle(2));
  EXPECT_TRUE(Saves().empty());
  EXPECT_FALSE(store_->Get_IsWaiting());

  SetPayment("approve");
  Click(Tile(2)->gameObject(), "BuyCash");
  Click(CashPanel(), "Box/Purchase");
  EXPECT_TRUE(P().Get_Contains_Castle(2));
  EXPECT_TRUE(Locked(Tile(2)));
  EXPECT_EQ(popup_.entries, (std::vector<Entry>{{eItem::E_TOWER, "2"}}));
  // The single save belongs to the approved payment. Cash purchases save the same columns as jelly
  // purchases do.
  EXPECT_EQ(Saves(), (std::vector<std::string>{"SaveTime/Money/Castle"}));
}

}  // namespace
