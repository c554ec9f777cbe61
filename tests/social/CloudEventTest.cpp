// The events window in the lobby: the operator's event list fetched page by page on the first open,
// filtered by language and titled by the title's first field; the attendance event restarting on a
// new version, finishing without a wrap and refusing claims after its end; the purchase bonus armed
// once per version and claimed with its save and log record; an event without an end.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/root/LobbyGetItemController.h"
#include "platform/GamesSignIn.h"
#include "support/ShippedTexts.h"
#include "social/CloudEventController.h"
#include "social/CloudEvent_AttendanceObject.h"
#include "social/CloudEvent_PurchaseBonusObject.h"

namespace {

constexpr const char* kKey = "lobby-test-key-0123456789abcdef01";
// Counted in days from 1970-01-01.
constexpr int kDay = 20517;  // 2026-03-05 as a day number

/// The embedded backend, counting the event pages asked of it.
class CountingBackend : public backend::LocalBackend {
 public:
  using LocalBackend::LocalBackend;
  // A refused page is counted too, since the count goes up before the check. With failFrom at 2
  // the first page is served and each later one fails; 0 turns failing off.
  backend::BackendResult ListEvents(int limit, const std::string& startKey) override {
    ++pages;
    if (failFrom > 0 && pages >= failFrom) return backend::BackendResult::Fail("500", "Broken", "page refused");
    return LocalBackend::ListEvents(limit, startKey);
  }
  // Atomic because the window's page requests are pending calls that may run off the test's
  // thread, while the test reads and sets these.
  std::atomic<int> pages{0};
  std::atomic<int> failFrom{0};
};

// Puts a counting backend in place of the fixture's own, signs in to it and loads the default
// charts. Each test then posts events or sets the player's state before Open builds the lobby, and
// OpenWindow drives the page requests to their end.
class LobbyEventTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    hgtest::UseShippedTexts();
    backend::LocalBackendOptions o;
    o.dataFolder = folders_->Data();
    // Kept under its own type as well, because the tests need the page count and the posting call;
    // service_ is the base fixture's handle to the same object.
    counting_ = std::make_shared<CountingBackend>(o);
    ASSERT_TRUE(counting_->Initialize().isSuccess);
    service_ = counting_;
    // Must come before a lobby is opened, so that the window's requests reach the counting
    // backend.
    BackendManager::Set_Service(service_);
    // The token's time is taken from the backend's own clock, so the two agree at sign-in.
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(counting_->Now().time_since_epoch()).count();
    ASSERT_TRUE(counting_
                    ->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({"me", "me", now}, kKey), "local-games", "")
                    .isSuccess);
    for (const char* name : {"Quest_Info", "Achievement_Info", "Attendance", "Event_Attendance", "Event_PurchaseBonus"})
      ChartManager::Instance().SetChart(name, hgtest::DefaultChart(name));
  }
  void TearDown() override {
    // Lets go of this fixture's reference first, so that it doesn't keep the backend alive through
    // the base teardown.
    counting_.reset();
    LobbySceneTest::TearDown();
  }

  // The title's fields are split by slashes: language, shown title, then optional extras. A failed
  // ASSERT here leaves this helper, not the calling test.
  void Post(const std::string& title, const std::string& content = "text") {
    ASSERT_TRUE(counting_->AdminPostEvent(title, content, "", "2031-02-03T04:05:00Z").isSuccess) << title;
  }
  void Open() {
    OpenLobby();
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->m_eventAttendanceController, nullptr);
    ASSERT_NE(Window()->m_purchaseBonusController, nullptr);
    // Drops the saves made while the lobby opened, so that the tests compare just those of their
    // own actions.
    link_.saves.clear();
  }
  /// Opens the window from its lobby button and runs the chain of pages to its end: each page is awaited
  /// on the backend, then a frame lets the window take it.
  void OpenWindow() {
    Click("LobbyCanvas/EventButton");
    // The limit of 100 keeps an endless chain of pages from hanging the test; the check after the
    // loop then fails instead.
    for (int i = 0; i < 100 && Window()->Get_IsLoading(); ++i) {
      // The wait panel has to stay up between pages, not just during the first.
      EXPECT_TRUE(Shown(LobbyManager::Instance()->m_waitPanel));
      service_->WaitForPendingCalls();
      Frames(1);
    }
    ASSERT_FALSE(Window()->Get_IsLoading());
  }
  static CloudEventController* Window() { return CloudEventController::Instance(); }
  static CloudEvent_AttendanceController* Days() { return Window()->m_eventAttendanceController; }
  static CloudEvent_PurchaseBonusController* Bonus() { return Window()->m_purchaseBonusController; }
  // An object under a hidden parent counts as hidden, and so does a null one.
  static bool Shown(engine::Object* o) { return o && o->activeInHierarchy(); }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (CloudEventObject* row : Window()->Get_Rows()) titles.push_back(row->m_titleText->text);
    return titles;
  }
  // Sets the game's clock alone; the backend keeps its own time.
  static void At(const char* moment) {
    TimeManager::Instance().m_dateTime = TimeManager::Parse_DateTime(moment).value();
  }

  std::shared_ptr<CountingBackend> counting_;
};

TEST_F(LobbyEventTest, TheListShowsThisLanguagesEventsTitledByTheirFirstFieldAndPagesOnce) {
  Post("Kor/한국어 행사");
  Post("Eng/Spring Sale/banner-7", "Everything is cheaper.");
  for (int i = 0; i < 30; ++i) Post(engine::Format("Eng/Event {0}", i));
  Open();
  OpenWindow();
  // The first page takes the service's own size; three pages of 10 follow while each answer has a key.
  EXPECT_EQ(counting_->pages, 4);
  EXPECT_FALSE(Shown(LobbyManager::Instance()->m_waitPanel));
  const std::vector<std::string> titles = Titles();
  // 31 rows: the thirty numbered events and the sale, without the Korean one.
  ASSERT_EQ(titles.size(), 31u);
  EXPECT_FALSE(Shown(Window()->m_emptyText));
  // An exact match, so the language before the title and "banner-7" after it must both be cut off.
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Spring Sale"), 1);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "한국어 행사"), 0);
  CloudEventObject* sale = nullptr;
  for (CloudEventObject* row : Window()->Get_Rows())
    if (row->Get_Data().m_sTitle == "Spring Sale") sale = row;
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->m_endDateText->text, "2031-02-03 04:05");

  // Opening the detail moves the back key to the detail's own close. Closing it must return the
  // key to the window, or the window could not be left by that key.
  sale->m_selectButton->onClick.Invoke();
  EXPECT_TRUE(Shown(Window()->m_detailPanel));
  EXPECT_EQ(Window()->m_detailContentText->text, "Everything is cheaper.");
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape ==
              UtilManager::void_void(Window(), &CloudEventController::OnClick_Close_Detail));
  UtilManager::Instance().OnCurrEscape();
  EXPECT_FALSE(Shown(Window()->m_detailPanel));
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape ==
              UtilManager::void_void(Window(), &CloudEventController::OnClick_Close));

  // Later opens in the same lobby show what was fetched; an event posted meanwhile waits for the next visit.
  Window()->OnClick_Close();
  Post("Eng/Late");
  OpenWindow();
  // Still 4: the second opening asked for no page.
  EXPECT_EQ(counting_->pages, 4);
  EXPECT_EQ(Titles().size(), 31u);
  // A fresh lobby has a new window that fetches again, so the late event makes 32 rows.
  Open();
  OpenWindow();
  EXPECT_EQ(Titles().size(), 32u);
}

TEST_F(LobbyEventTest, AListWithNoEventOfThisLanguageSaysSo) {
  Post("Kor/한국어 행사");
  Open();
  OpenWindow();
  EXPECT_TRUE(Titles().empty());
  EXPECT_TRUE(Shown(Window()->m_emptyText));
  Click("LobbyCanvas/CloudEventController/EventWindow/Tabs/AttendanceTab");
  EXPECT_FALSE(Shown(Window()->m_emptyText)) << "it belongs to the list, not to the event pages";
}

TEST_F(LobbyEventTest, AFailedPageKeepsTheRowsShownAndClosesTheWaitPanel) {
  for (int i = 0; i < 15; ++i) Post(engine::Format("Eng/Event {0}", i));
  // 15 events need two pages and the second is refused, so the 10 rows of the first remain.
  // Loading must still end, or OpenWindow would fail.
  counting_->failFrom = 2;
  Open();
  OpenWindow();
  EXPECT_EQ(Titles().size(), 10u);
  EXPECT_FALSE(Shown(LobbyManager::Instance()->m_waitPanel));
}

TEST_F(LobbyEventTest, TheAttendanceEventRestartsOnANewVersionAndFinishesWithoutAWrap) {
  P().Set_Event_Attendance_Version(0);
  P().Set_Event_Attendance_Previous(3);
  P().Set_Event_Attendance_Current(4);
  Open();
  // The stored version 0 differs from the chart's 1, so opening the lobby throws the old progress
  // away: nothing claimed (-1), first day current (0).
  EXPECT_EQ(P().Get_Event_Attendance_Version(), 1);
  EXPECT_EQ(P().Get_Event_Attendance_Previous(), -1);
  EXPECT_EQ(P().Get_Event_Attendance_Current(), 0);
  ASSERT_EQ(Days()->Get_Days().size(), 7u);
  // The dot is on while the previous day is behind the current one; a claim makes them equal and
  // turns it off.
  EXPECT_TRUE(Shown(Window()->m_alarmObj));
  EXPECT_EQ(Days()->Get_Days()[6]->m_bgImage->sprite, "GradePanel_3");
  At("2026-03-05 10:00:00");

  Days()->Get_Days()[0]->OnClick_Get();
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Inventory/Attendance"});
  EXPECT_EQ(LobbyGetItemController::Instance()->Get_Num(), 1);
  ASSERT_EQ(link_.logs.size(), 1u);
  EXPECT_EQ(link_.logs[0].first, "Event");
  // Both values are 0 because the record is written after the claim has moved the previous day
  // from -1 to 0.
  EXPECT_EQ(link_.logs[0].second, (nlohmann::json{{"Type", "Event Attendance"}, {"Reward", "BOX/0/1/1"}, {"Version", 1},
                                                  {"Prev Attendance", 0}, {"Curr Attendance", 0}}));
  EXPECT_FALSE(Shown(Window()->m_alarmObj));
  EXPECT_TRUE(Days()->Get_Days()[0]->m_checkObj->activeSelf());

  // The seventh day claimed: the board stays finished and its dot stays off.
  P().Set_Event_Attendance_Previous(5);
  P().Set_Event_Attendance_Current(6);
  Days()->Get_Days()[6]->OnClick_Get();
  EXPECT_EQ(P().Get_Event_Attendance_Previous(), 6);
  P().NextDay_Attendance(kDay, kDay + 1);
  // 6 is the last index of the seven days. The daily board would go back to 0 here, but the event
  // stays where it is, so no day opens again.
  EXPECT_EQ(P().Get_Event_Attendance_Current(), 6);
  EXPECT_FALSE(Shown(Window()->m_alarmObj));
  for (CloudEvent_AttendanceObject* day : Days()->Get_Days()) EXPECT_FALSE(day->m_getButton->IsInteractable());
}

TEST_F(LobbyEventTest, AnAttendanceEventDayAfterTheEndDateIsRefused) {
  // The same version as the chart's, so opening resets nothing. Day 0 is still unclaimed, which
  // leaves the date as the reason for the refusal.
  P().Set_Event_Attendance_Version(1);
  P().Set_Event_Attendance_Previous(-1);
  P().Set_Event_Attendance_Current(0);
  Open();
  At("2031-01-01 00:00:00");  // the default chart's event ends at 2030-12-31 23:59
  Days()->Get_Days()[0]->OnClick_Get();
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(CloudEvent_AttendanceController::kEndedText));
  // The refusal comes before any change, so neither the day nor a save is touched.
  EXPECT_EQ(P().Get_Event_Attendance_Previous(), -1);
  EXPECT_TRUE(link_.saves.empty());
}

TEST_F(LobbyEventTest, ThePurchaseBonusIsArmedOncePerVersionAndClaimedWithItsSaveAndRecord) {
  P().Set_Event_Attendance_Version(1);  // the attendance event's day claimed: its dot is off
  Open();
  OpenWindow();
  Bonus()->m_tabButton->onClick.Invoke();
  EXPECT_TRUE(Shown(Bonus()->m_pageObj));
  EXPECT_FALSE(Shown(Window()->m_scrollViewObj));
  EXPECT_EQ(Bonus()->m_endDateText->text, LanguageManager::Get_Text(CloudEvent_PurchaseBonusController::kNoEndText));
  At("2099-01-01 00:00:00");  // no end: still running
  // Both events share this dot, so the attendance event must be quiet for the check to speak for
  // the bonus.
  EXPECT_FALSE(Shown(Window()->m_alarmObj));
  // Pressed before the bonus is armed, it answers with a toast; the gold, jelly and key counted
  // below come from the armed claim alone.
  Bonus()->m_getButton->onClick.Invoke();
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(543));
  ASSERT_EQ(Bonus()->Get_Slots().size(), 3u);
  EXPECT_TRUE(Bonus()->Get_Slots()[0]->m_lockObj->activeSelf());

  // Stands in for a purchase: arming unlocks the slots and lights the dot, but grants nothing yet.
  EXPECT_TRUE(Bonus()->Arm());
  EXPECT_TRUE(P().Get_IsEnablePurchaseBounus());
  EXPECT_TRUE(Shown(Window()->m_alarmObj));
  EXPECT_FALSE(Bonus()->Get_Slots()[0]->m_lockObj->activeSelf());
  Bonus()->m_getButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Gold(), 10000);
  EXPECT_EQ(P().Get_RainbowJelly(), 300);
  EXPECT_EQ(P().Get_BoxKey(2), 1);
  // The claim stores the chart's version, 1. Check_PurchaseBonus finds that version claimed and
  // leaves the bonus unarmed until the chart has another one.
  EXPECT_EQ(P().Get_PurchaseBounus(), 1);
  EXPECT_FALSE(P().Get_IsEnablePurchaseBounus());
  // One save covers the three rewards and the claimed version, so they are written together.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Box/Store"});
  ASSERT_EQ(link_.logs.size(), 1u);
  EXPECT_EQ(link_.logs[0].second, (nlohmann::json{{"Type", "Purchase Bonus"},
                                                  {"Reward", "GOLD/10000,RBJ/300,BOXKEY/2/1"},
                                                  {"Player Purchase Bounus", 1}}));
  EXPECT_FALSE(Shown(Window()->m_alarmObj));
  EXPECT_TRUE(Bonus()->Get_Slots()[0]->m_checkObj->activeSelf());

  // This version was claimed: a later purchase arms nothing.
  Bonus()->Check_PurchaseBonus();
  EXPECT_FALSE(P().Get_IsEnablePurchaseBounus());
}

TEST_F(LobbyEventTest, APurchaseBonusPastItsEndDateArmsNothing) {
  // A changed copy of the default chart: the end date is written as year/month/day/hour/minute,
  // and the new version keeps an earlier claim from being the reason that nothing is armed.
  nlohmann::json chart = hgtest::DefaultChart("Event_PurchaseBonus");
  chart["rows"][0]["End_Date"]["S"] = "2026/3/5/12/0";
  chart["rows"][0]["Version"]["S"] = "2";
  ChartManager::Instance().SetChart("Event_PurchaseBonus", chart);
  Open();
  EXPECT_EQ(Bonus()->m_endDateText->text, "2026-03-05 12:00:00");
  // The end is exclusive: a minute before it the event runs, and at 12:00:00 itself it is over.
  At("2026-03-05 11:59:00");
  EXPECT_TRUE(Bonus()->Check_EndDate());
  At("2026-03-05 12:00:00");
  EXPECT_FALSE(Bonus()->Arm());
  EXPECT_FALSE(P().Get_IsEnablePurchaseBounus());
}

}  // namespace
