// The scroll inventory: stacked rows and the badge, the detail panel with use, sell and cancel, the
// random grants (grade draws, ant cards, one-shot codes), wave scrolls with their icons and pop-up, and
// the hand-off of a deck-editing scroll to the card picker.
#include "battle_systems/ScrollController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/GetItemController.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/ScrollScreen.h"
#include "battle_systems/Scroll_Shortly.h"
#include "battle_systems/Scroll_ShortlyInfoPanel.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "support/CardHandFixture.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingServerLink.h"

namespace {

using Kind = GetItemController::eItemType;

struct RecFeed : GetItemController {
  std::vector<std::pair<Kind, std::string>> notices;
  void Add_GetItemNotice(Kind kind, const std::string& data) override { notices.emplace_back(kind, data); }
};
// True for the current step and for -1; each End_Tutorial records the step and moves on by one, so
// ended shows which steps closed and in what order.
struct StepTutorial : InGameTutorialController {
  int step = 14;
  std::vector<int> ended;
  bool Get_IsTutorial(int s) const override { return s == -1 || s == step; }
  void End_Tutorial(const std::string&) override { ended.push_back(step++); }
};
// Opens nothing: mode, limit and caption are joined into one string and the other arguments are
// dropped. A copy request for two cards reads "1 2 pick two", 1 being the number of E_COPY.
struct RecPicker : RemoveAndCopyPanel {
  std::vector<std::string> opened;
  void Open(eMode mode, std::vector<CardInfoPtr>, int maxCount, const std::string& caption, float) override {
    opened.push_back(std::to_string(static_cast<int>(mode)) + " " + std::to_string(maxCount) + " " + caption);
  }
};

/// A scroll whose use, sale and wave count the test decides.
struct TestScroll : Scroll_Base {
  std::function<void(TestScroll&)> onUse;
  int uses = 0, sells = 0;
  int finishAt = 1;  // the wave end at which a running scroll is done
  std::vector<int> runningSeen;  // running scrolls at each of its wave ends
  void Use() override {
    ++uses;
    if (onUse) onUse(*this);
  }
  void Sell() override {
    ++sells;
    Release();
  }
  // Does what a wave scroll's use has to do, in this order: join the running list, take an icon,
  // leave the row. Check_Wave writes through m_scrollShortly without a null check, so a scroll
  // must have gone through Run before a wave end reaches it.
  void Run() {
    Scrolls()->Add_WaveScroll(this);
    m_scrollShortly = Scrolls()->Add_ScrollShortly(m_nGrade, this);
    Release();
  }
  // Counts the wave end first, so with finishAt = 2 the first call stops at 1 < 2 and the second
  // ends the scroll. The icon text is refreshed before the test for the end, and so also on the
  // last wave.
  void Check_Wave() override {
    ++m_nCurrWave;
    runningSeen.push_back(static_cast<int>(Scrolls()->Get_WaveScrolls().size()));
    m_scrollShortly->Refresh_Shortly_Information_WaveText();
    if (m_nCurrWave < finishAt) return;
    m_scrollShortly->Release();
    // The scroll asks to be removed instead of erasing itself, because the controller is still
    // walking the running list at this moment; the scrolls after it must see the same list.
    Scrolls()->Add_RemoveScroll(this);
  }
  Scroll_Shortly* Icon() const { return m_scrollShortly; }
  static ScrollController* Scrolls() { return GameManager::Instance()->m_scrollController; }
};

class ScrollTest : public hgtest::CardHandTest {
 protected:
  void SetUp() override {
    CardHandTest::SetUp();
    for (int grade = 0; grade < 4; ++grade) LanguageManager::m_dicLanguage["Eng"][100 + grade] = "grade " + std::to_string(grade);
    // Grade 0 has three codes, of which 2 is one-shot; grade 1 has the one-shot code 100 alone;
    // grades 2 and 3 have one code each. A draw limited to grade 1, 2 or 3 thus has a known
    // outcome.
    ChartManager::Instance().SetChart(
        "Scroll_Info",
        hgtest::MakeChart({
            {{"Code", "0"}, {"Grade", "0"}, {"Name_Eng", "Brood"}, {"Exp_Eng", "Cap +{0}."}, {"Ability", "1"}, {"Sell_Price", "1000"}},
            {{"Code", "1"}, {"Grade", "0"}, {"Name_Eng", "Cards"}, {"Ability", "2"}},
            {{"Code", "2"}, {"Grade", "0"}, {"Name_Eng", "Once"}, {"IsOneShot", "TRUE"}, {"Ability", "null"}},
            {{"Code", "100"}, {"Grade", "1"}, {"Name_Eng", "Rare once"}, {"IsOneShot", "TRUE"}},
            {{"Code", "200"}, {"Grade", "2"}, {"Name_Eng", "Hero"}, {"Option", "1"}, {"WaveOption", "AFTER"},
             {"WaveNum", "2"}, {"Duplicate", "TRUE"}, {"Ability", "1.5//2/"}},
            {{"Code", "300"}, {"Grade", "3"}, {"Name_Eng", "Legend"}, {"Option", "1"}, {"WaveOption", "LATER"},
             {"WaveNum", "1"}, {"PossibleUse", "7"}, {"Ability", "null"}},
        }));
    Own(100, 0, true);
    Own(1001, 1, true);
    Own(2002, 2, false);
    feed = hub->gameObject()->AddComponent<RecFeed>();
    hub->m_scrollController = scrolls = Build_ScrollScreen();
    scrolls->Init();
  }
  static void Own(int code, int grade, bool owned) {
    Ant_Info ant;
    ant.Init(code, grade, 1, 0, -1, owned);
    Player::Instance().Add_AntInfo(ant);
    Player::Instance().Get_AntInfo(code)->Set_IsPossession(owned);
  }
  /// Scroll objects from now on are test scrolls.
  void UseTestScrolls() {
    // The code is ignored. The made vector keeps a share of each scroll in order of creation, so
    // made[0] can still be read after it has been used, sold or finished.
    scrolls->Set_ScrollMaker([this](int) {
      auto scroll = std::make_shared<TestScroll>();
      made.push_back(scroll);
      return scroll;
    });
  }
  ScrollInfoContent* Row(size_t i) const { return scrolls->Get_ScrollInfoContents().at(i); }
  std::string Badge() const { return scrolls->m_alarmText->text; }
  // Walks the rows in list order, then the stack of each row. The last entry is therefore from the
  // last row, which need not be the last scroll granted.
  std::vector<int> HeldCodes() const {
    std::vector<int> codes;
    for (ScrollInfoContent* row : scrolls->Get_ScrollInfoContents())
      for (const auto& scroll : row->Get_Scrolls()) codes.push_back(scroll->Get_Code());
    return codes;
  }
  bool Click(const std::string& path) { return engine::UI::Click("ScrollCanvas/" + path); }
  bool Shown(const std::string& path) const { return engine::UI::FindObject("ScrollCanvas/" + path) != nullptr; }

  RecordingServerLink link;
  RecFeed* feed = nullptr;
  ScrollController* scrolls = nullptr;
  std::vector<std::shared_ptr<TestScroll>> made;
};

TEST_F(ScrollTest, ScrollsOfACodeStackInOneRowAndAFreedRowIsTakenFirst) {
  scrolls->Add_Scroll(0);
  scrolls->Add_Scroll(0);
  scrolls->Add_Scroll(100);
  ASSERT_EQ(scrolls->Get_ScrollInfoContents().size(), 2u);
  EXPECT_EQ(Row(0)->m_numText->text, "x2");
  EXPECT_EQ(Row(0)->m_nameText->text, "Brood");
  // Named after the grade, 1, not after the code, 100.
  EXPECT_EQ(Row(1)->m_scrollImage->sprite, "Scroll_1");
  EXPECT_EQ(Badge(), "3");
  // The data is grade, slash, code: code 100 of grade 1 arrives as 1/100.
  const std::vector<std::pair<Kind, std::string>> notices = {
      {Kind::E_SCROLL, "0/0"}, {Kind::E_SCROLL, "0/0"}, {Kind::E_SCROLL, "1/100"}};
  EXPECT_EQ(feed->notices, notices);

  Row(0)->Get_Scrolls().front()->Release();
  EXPECT_EQ(Row(0)->m_numText->text, "x1");
  EXPECT_EQ(Badge(), "2");
  Row(0)->Get_Scrolls().front()->Release();
  EXPECT_TRUE(Row(0)->Get_IsPool());
  EXPECT_FALSE(Row(0)->gameObject()->activeSelf());
  EXPECT_EQ(Badge(), "1");

  scrolls->Add_Scroll(200);  // any code takes the free row before a new one is made
  EXPECT_EQ(scrolls->Get_ScrollInfoContents().size(), 2u);
  EXPECT_EQ(Row(0)->Get_ScrollCode(), 200);
  scrolls->Add_Scroll(0);
  EXPECT_EQ(scrolls->Get_ScrollInfoContents().size(), 3u);
  EXPECT_EQ(Badge(), "3");
  scrolls->Add_Scroll(999);  // a code without a scroll class adds nothing
  EXPECT_EQ(Badge(), "3");
}

TEST_F(ScrollTest, TheChartGivesEachCodeItsRulesAndSharedAbilityValues) {
  using Option = Scroll_Base::eScrollOption;
  using Phase = Scroll_Base::ePossibleUse;
  using Wave = Scroll_Base::eWaveOption;
  EXPECT_EQ(scrolls->Get_ScrollOption(200), Option::E_WAVE);
  EXPECT_EQ(scrolls->Get_ScrollOption(0), Option::E_IMMEDIATLEY);
  EXPECT_EQ(scrolls->Get_WaveOption(200), Wave::E_AFTER);
  EXPECT_EQ(scrolls->Get_WaveOption(300), Wave::E_ING);  // any other text
  EXPECT_EQ(scrolls->Get_PossibleUse(300), Phase::E_ALL);
  EXPECT_TRUE(scrolls->Get_IsDuplicate(200));
  EXPECT_FALSE(scrolls->Get_IsDuplicate(0));
  EXPECT_EQ(scrolls->Get_WaveNum(200), 2);
  EXPECT_EQ(scrolls->Get_SellPrice(0), 1000);
  EXPECT_EQ(scrolls->Get_SellPrice(12345), 1000);  // a code the chart lacks reads row 0
  // Splitting 1.5//2/ at the slashes gives the pieces 1.5, empty, 2, empty. The empty ones at 1
  // and 3 are left out, and the 2 keeps key 2 instead of moving up to 1.
  const ScrollController::AbilityMap* values = scrolls->Get_ScrollAbility(200);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(*values, (ScrollController::AbilityMap{{0, 1.5f}, {2, 2.0f}}));  // empty pieces keep the keys
  // The same address comes back, so scrolls of one code share one map and have to treat it as
  // read-only.
  EXPECT_EQ(scrolls->Get_ScrollAbility(200), values);
  // A null ability gives no map at all, not an empty one, so a caller has to test the pointer.
  EXPECT_EQ(scrolls->Get_ScrollAbility(300), nullptr);
}

TEST_F(ScrollTest, TheDetailPanelUsesAScrollThenClosesWithTheTutorialSteps) {
  auto* tutorial = hub->gameObject()->AddComponent<StepTutorial>();
  UseTestScrolls();
  scrolls->Add_Scroll(0);
  EXPECT_EQ(tutorial->m_scrollContentInfoPanel, Row(0)->gameObject());
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/ScrollBtn"));
  Frames(30);
  EXPECT_FALSE(hub->m_moveCamera->m_isCanMove);
  ASSERT_TRUE(Click("ScrollInfoPanel/Box/List/ScrollInfoContent"));
  Frames(30);
  EXPECT_EQ(scrolls->m_scrollDetail_NameText->text, "Brood");
  EXPECT_EQ(scrolls->m_scrollDetail_GradeNameText->text, "grade 0");
  EXPECT_EQ(scrolls->m_scrollDetail_ExpText->text, "Cap +1.");
  EXPECT_EQ(scrolls->m_scrollDetail_SellPriceText->text, "+ 1,000");

  // Back handlers run from the newest: this press leaves the list open, and a second one closes
  // it.
  UtilManager::Instance().OnCurrEscape();  // the back key cancels the detail
  EXPECT_EQ(scrolls->Get_SelectScroll(), nullptr);
  EXPECT_FALSE(Shown("ScrollDetailPanel"));
  ASSERT_TRUE(Click("ScrollInfoPanel/Box/List/ScrollInfoContent"));
  Frames(30);
  ASSERT_TRUE(Click("ScrollDetailPanel/UseBtn"));
  EXPECT_EQ(made[0]->uses, 1);
  // TestScroll::Use neither releases the scroll nor touches the panel, so clearing the selection
  // and closing the detail is the controller's own work.
  EXPECT_EQ(scrolls->Get_SelectScroll(), nullptr);
  EXPECT_FALSE(Shown("ScrollDetailPanel"));
  UtilManager::Instance().OnCurrEscape();  // now the back key closes the list
  EXPECT_FALSE(Shown("ScrollInfoPanel"));
  EXPECT_TRUE(hub->m_moveCamera->m_isCanMove);
  EXPECT_EQ(tutorial->ended, (std::vector<int>{14, 15, 16, 17}));
}

TEST_F(ScrollTest, SellingSendsTheItemUseEventAndSellsTheSelectedScroll) {
  hgtest::RecordedAnalytics analytics;
  UseTestScrolls();
  scrolls->Add_Scroll(1);
  scrolls->OnClick_Open_ScrollInfo();
  Row(0)->OnClick_Open_Detail();
  scrolls->OnClick_Scroll_Sell();
  EXPECT_EQ(made[0]->sells, 1);
  EXPECT_TRUE(Row(0)->Get_IsPool());
  EXPECT_EQ(scrolls->Get_SelectScroll(), nullptr);
  // TestScroll::Sell just counts and releases, so this event comes from the sell button's handler.
  // The item name is Scroll_ and the code.
  ASSERT_EQ(analytics.Recorded().size(), 1u);
  const nlohmann::json values = analytics.Recorded()[0]["values"];
  EXPECT_EQ(values[0], "test-player");
  EXPECT_EQ(values[2], "Scroll_1");
  EXPECT_EQ(values[5], "Sell Scroll");
  EXPECT_EQ(values[6], "Scroll_1");
}

TEST_F(ScrollTest, AntGradeDrawsWalkTheTableAndFallToAnOwnedGrade) {
  struct Case {
    float roll;
    bool ownsGrade1;
    int grade;
  };
  // The weights are walked as running sums: up to 60 is grade 0, up to 90 grade 1, the rest grade
  // 2. A roll of 75 lands in grade 1, or in 0 when 1001 is not owned; 95 lands in grade 2, whose
  // ant is not owned, and falls to 1. Rolls 0 and 100 check both ends.
  const std::vector<float> table{60, 30, 10};
  for (const Case& c : std::vector<Case>{{20, true, 0}, {75, true, 1}, {75, false, 0}, {95, true, 1},
                                         {0, true, 0}, {100, true, 1}}) {
    Player::Instance().Get_AntInfo(1001)->Set_IsPossession(c.ownsGrade1);
    // The ownership table is built once per battle: each case asks a controller of its own.
    auto* fresh = engine::Object::Create("Scrolls")->AddComponent<ScrollController>();
    EXPECT_EQ(fresh->Get_AntGradeOfRoll(table, c.roll), c.grade) << "roll " << c.roll;
  }
}

TEST_F(ScrollTest, AntCardGrantsDrawOwnedAntsIntoTheDeck) {
  scrolls->m_fArrCardProbability = {0, 0, 100};  // always grade 2, which the player does not own
  scrolls->Add_RandomGrade_Ant_To_Deck(1, 0);
  scrolls->Add_RandomGrade_Ant_To_Deck(1, -1);
  EXPECT_EQ(hand->m_deck->Get_Count(), 0);
  scrolls->Add_RandomGrade_Ant_To_Deck(1, 2);
  ASSERT_EQ(hand->m_deck->Get_Count(), 2);
  for (const CardInfoPtr& card : hand->m_deck->Get_DeckList()) {
    EXPECT_EQ(card->m_nAntCode, 1001);
    EXPECT_EQ(card->m_nStar, 1);
    EXPECT_EQ(card->m_nPopulation, 2);
  }
  EXPECT_EQ(feed->notices.back(), std::make_pair(Kind::E_CARD, std::string("1/1/1001")));
  EXPECT_EQ(scrolls->Get_RandomAntCode(3), 1001);  // the next lower grade that has an owned ant

  // Ownership is taken away after the controller has already drawn. Get_RandomAntCode sees the
  // change at once and answers -1, and the grant logs a message and adds no card.
  for (int code : {100, 1001}) Player::Instance().Get_AntInfo(code)->Set_IsPossession(false);
  engine::Log::ClearCaptured();
  scrolls->Add_RandomGrade_Ant_To_Deck(0, 1);
  EXPECT_EQ(hand->m_deck->Get_Count(), 2);
  EXPECT_TRUE(engine::Log::CapturedContains("owns no ant card"));
  EXPECT_EQ(scrolls->Get_RandomAntCode(0), -1);
}

TEST_F(ScrollTest, AFixedGradeDrawNeverGivesAHeldOneShotCode) {
  scrolls->Add_Scroll(2);
  EXPECT_EQ(scrolls->Get_OneShotScrolls(), (std::vector<int>{2}));
  // With code 2 held, the draws can fall on 0 and 1 alone, and none of the 30 is lost to the
  // blocked code.
  scrolls->Get_FixedGrade_Scroll(0, 30);
  std::vector<int> held = HeldCodes();
  EXPECT_EQ(std::count(held.begin(), held.end(), 2), 1);
  EXPECT_EQ(held.size(), 31u);
  scrolls->Remove_OneShotScroll(2);  // as its sale does
  // Code 2 is open again although a scroll of it is still held. If the three codes are equally
  // likely, all 30 draws miss it about once in 190,000 runs.
  scrolls->Get_FixedGrade_Scroll(0, 30);
  held = HeldCodes();
  EXPECT_GT(std::count(held.begin(), held.end(), 2), 1);

  // Every code of grade 1 is a held one-shot code: the draw grants nothing instead of drawing forever.
  scrolls->Add_Scroll(100);
  const size_t before = HeldCodes().size();
  engine::Log::ClearCaptured();
  scrolls->Get_FixedGrade_Scroll(1, 2);
  EXPECT_EQ(HeldCodes().size(), before);
  EXPECT_TRUE(engine::Log::CapturedContains("Get OneShot Scroll"));

  // All the weight is on grade 2, whose one code is 200. Nothing was released in this test, so no
  // row is free and the new scroll sits in the last one.
  scrolls->m_fArrScrollProbability = {0, 0, 100};
  scrolls->Get_RandomGrade_Scroll(1);
  EXPECT_EQ(HeldCodes().back(), 200);
}

TEST_F(ScrollTest, WaveScrollsCountEveryWaveEndAndLeaveAfterThePass) {
  UseTestScrolls();
  for (int i = 0; i < 3; ++i) scrolls->Add_Scroll(200);
  made[0]->finishAt = 1;
  made[1]->finishAt = 2;
  made[2]->finishAt = 2;
  for (const auto& scroll : made) scroll->Run();
  EXPECT_EQ(Badge(), "0");
  // Check_Duplicate answers true when no scroll of the code is running. It is false here even
  // though the chart allows duplicates of 200; that permission is a separate question for
  // Get_IsDuplicate.
  EXPECT_FALSE(scrolls->Check_Duplicate(200));
  ASSERT_EQ(scrolls->Get_ScrollShortlys().size(), 3u);

  scrolls->Check_WaveScroll();
  // The first finished at this wave end, yet every running scroll counted it in the same list.
  for (const auto& scroll : made) EXPECT_EQ(scroll->runningSeen, (std::vector<int>{3}));
  EXPECT_EQ(scrolls->Get_WaveScrolls().size(), 2u);
  EXPECT_TRUE(made[0]->Icon()->Get_IsPool());

  scrolls->Add_Scroll(200);  // a new running scroll takes the freed icon
  made[3]->finishAt = 3;
  made[3]->Run();
  EXPECT_EQ(scrolls->Get_ScrollShortlys().size(), 3u);
  // The first scroll still points at the icon it gave back, which shows that the new one got the
  // same object, not a fourth.
  EXPECT_EQ(made[3]->Icon(), made[0]->Icon());

  scrolls->Check_WaveScroll();
  EXPECT_EQ(scrolls->Get_WaveScrolls(), (std::vector<ScrollController::ScrollPtr>{made[3]}));
  EXPECT_TRUE(scrolls->Check_Duplicate(300));
}

TEST_F(ScrollTest, TheRunningScrollPopUpClosesAtATouchAndWhenItsScrollEnds) {
  UseTestScrolls();
  scrolls->Add_Scroll(200);
  made[0]->finishAt = 2;
  made[0]->Run();
  Scroll_ShortlyInfoPanel* popup = scrolls->m_shortlyInfoPanel;
  made[0]->Icon()->OnClick_Information();
  EXPECT_TRUE(popup->Get_IsEnable());
  EXPECT_EQ(popup->m_nameText->text, "Hero");
  // The first number is the waves counted so far, the second is WaveNum from the chart; finishAt
  // is known to the test scroll alone.
  EXPECT_EQ(popup->m_waveText->text, "0 / 2");
  scrolls->Check_WaveScroll();
  EXPECT_EQ(popup->m_waveText->text, "1 / 2");
  Frames(1);
  EXPECT_TRUE(popup->Get_IsEnable());
  engine::Input::InjectMouseButton(0, true, {5, 5});
  Frames(1);
  EXPECT_FALSE(popup->Get_IsEnable());
  EXPECT_EQ(popup->Get_Scroll(), nullptr);
  engine::Input::InjectMouseButton(0, false, {5, 5});

  made[0]->Icon()->OnClick_Information();
  // Second of two wave ends: the scroll releases its icon, and the pop-up closes without a frame
  // or a touch.
  scrolls->Check_WaveScroll();
  EXPECT_FALSE(popup->Get_IsEnable());
}

TEST_F(ScrollTest, ThePickerKeepsItsScrollPendingUntilTheChoiceIsConfirmed) {
  auto* picker = hub->gameObject()->AddComponent<RecPicker>();
  scrolls->m_removeAndCopyPanel = picker;
  UseTestScrolls();
  scrolls->Add_Scroll(1);
  scrolls->Add_Scroll(1);
  made[0]->onUse = [this](TestScroll& self) {
    scrolls->Open_RemoveOrCopyCardPanel(&self, RemoveAndCopyPanel::eMode::E_COPY, {}, 2, "pick two", 0);
  };
  scrolls->OnClick_Open_ScrollInfo();
  Frames(30);
  Row(0)->OnClick_Open_Detail();
  scrolls->OnClick_Scroll_Use();
  EXPECT_EQ(picker->opened, (std::vector<std::string>{"1 2 pick two"}));
  EXPECT_FALSE(Shown("ScrollInfoPanel"));
  // A pending scroll is still held and counted: the badge stays at 2 and no mission is told before
  // the confirmation.
  EXPECT_EQ(scrolls->Get_PendingUseScroll(), made[0]);
  EXPECT_EQ(Badge(), "2");

  // Opening the list again does not drop the pending scroll; the confirmation below still finds
  // it.
  scrolls->OnClick_Open_ScrollInfo();  // the picker's cancel
  EXPECT_EQ(Row(0)->m_numText->text, "x2");
  EXPECT_TRUE(mission->events.empty());

  scrolls->Use_PendingUseScroll();  // the picker's confirmation
  // The events of a use are sent at the confirmation, not when the picker opens, and only then
  // does the scroll leave its row.
  EXPECT_EQ(mission->events, (std::vector<int>{1, 12, 18, 31}));
  EXPECT_EQ(hub->Get_Accumulate_UseScroll_Dictionary().at(1), 1);
  EXPECT_EQ(Row(0)->m_numText->text, "x1");
  EXPECT_EQ(Badge(), "1");
}

}  // namespace
