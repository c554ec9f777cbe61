// The player's day-change steps: quest periods with their catch-up, the two attendance boards and the
// windows they redraw, store periods with the package tab, and the sections each step answers.
#include "core/player/Player.h"

#include "shop/StoreController.h"
#include "shop/Store_Package.h"
#include "social/AttendanceController.h"
#include "social/CloudEventController.h"
#include "support/PlayerFixture.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using Period = QuestController::ePeriod;

// The parse result is dereferenced unchecked, so the text must be a real date. An impossible one
// such as February 30 has to go in as plain text instead.
TimeManager::DateTime At(const std::string& text) { return *TimeManager::Parse_DateTime(text); }

// Day 0 is 1970-01-01. 56 years of 365 days and 14 leap days put 2026-01-01 at 20454, and 63 more
// days reach March 5.
constexpr int kMar5 = 20517;  // 2026-03-05 as a day number
constexpr int kMar6 = kMar5 + 1;

// Like the three types after it, this replaces a window's redraw with a counter, so a test can see
// whether a step reached the window and how often.
struct RecordingAttendanceWindow : AttendanceController {
  int refreshes = 0;
  void Refresh() override { ++refreshes; }
};

struct RecordingEventBoard : CloudEvent_AttendanceController {
  int refreshes = 0;
  void Refresh() override { ++refreshes; }
};

struct RecordingQuestPanel : QuestPanel {
  int resets = 0;
  void Reset_NextDay() override { ++resets; }
};

struct RecordingPackageTab : Store_Package {
  int refreshes = 0;
  void Refresh_ResetText() override { ++refreshes; }
};

class PlayerDayChangeTest : public hgtest::PlayerTestBase {
 protected:
  // The log is cleared after the base set-up, so a message a test looks for can only come from the
  // test itself.
  void SetUp() override {
    PlayerTestBase::SetUp();
    engine::Log::ClearCaptured();
  }
  // Quests are marked complete whatever their progress, so a reset shows in both the progress and
  // the flag.
  static void AddQuest(Period period, int code, int progress) {
    Quest_Info quest;
    quest.Set_Period(period);
    quest.Set_Code(code);
    quest.Set_Progress(progress);
    quest.Set_IsComplete(true);
    P().Add_Quest(quest);
  }
  // The quest must have been added first, because the lookup answers nullptr for an unknown code.
  static int Progress(int code) { return P().Find_Quest(code)->Get_Progress(); }
};

TEST_F(PlayerDayChangeTest, DayNumbersAreUtcDates) {
  EXPECT_EQ(TimeManager::Get_DayNumber(At("2026-03-05 00:00:00")), kMar5);
  // A fraction of a second before midnight still belongs to the old day: the time is cut down to
  // the day, not rounded.
  EXPECT_EQ(TimeManager::Get_DayNumber(At("2026-03-05 23:59:59.999")), kMar5);
  EXPECT_EQ(TimeManager::Get_DayNumber(At("2026-03-06 00:00:00")), kMar6);
  EXPECT_EQ(TimeManager::Get_DayNumber(At("1970-01-01 00:00:00")), 0);
}

TEST_F(PlayerDayChangeTest, ExpiredQuestPeriodsResetAndCatchUpToTheCurrentPeriod) {
  hgtest::RecordedAnalytics analytics;
  AddQuest(Period::E_DAILY, 1, 5);
  AddQuest(Period::E_DAILY, 2, 1);
  AddQuest(Period::E_WEEKLY, 101, 3);
  AddQuest(Period::E_MONTHLY, 201, 7);
  P().Set_Quest_ExpirationDate(0, "2026-02-20 00:00:00");  // missed many days
  P().Set_Quest_ExpirationDate(1, "2026-03-02 06:00:00");  // a week end off midnight moves to midnights
  P().Set_Quest_ExpirationDate(2, "2026-03-29 00:00:00");  // still running

  // An expired period moves to the first end after the given moment, not by a single period. Daily
  // goes from February 20 straight to March 6. Weekly drops its 06:00 and goes from March 2 to
  // March 9. Monthly has not run out and keeps both its date and its progress.
  P().Check_Quest_Reset(At("2026-03-05 10:00:00"));
  EXPECT_EQ(Progress(1), 0);
  EXPECT_EQ(Progress(2), 0);
  EXPECT_FALSE(P().Find_Quest(1)->Get_IsComplete());
  EXPECT_EQ(Progress(101), 0);
  EXPECT_EQ(Progress(201), 7);
  EXPECT_TRUE(P().Find_Quest(201)->Get_IsComplete());
  EXPECT_EQ(P().Get_Quest_Expiration_Array(),
            (std::vector<std::string>{"2026-03-06 00:00:00", "2026-03-09 00:00:00", "2026-03-29 00:00:00"}));
  std::vector<nlohmann::json> values;
  for (const nlohmann::json& event : analytics.Recorded()) values.push_back(event["values"]);
  // One event is recorded for each quest that was reset, and none for the monthly one. The third
  // value is 5 in all of them although the progress was 5, 1 and 3, so it does not follow the
  // progress.
  EXPECT_EQ(values, (std::vector<nlohmann::json>{{"test-player", "Quest_1", 5, "E_DAILY"},
                                                 {"test-player", "Quest_2", 5, "E_DAILY"},
                                                 {"test-player", "Quest_101", 5, "E_WEEKLY"}}));

  // Reset once: a later check in the same period changes nothing; at the expiry itself it resets.
  P().Find_Quest(1)->Add_Progress(4);
  P().Check_Quest_Reset(At("2026-03-05 23:59:59"));
  EXPECT_EQ(Progress(1), 4);
  // The expiry moment itself counts as expired. The new expiry must lie after it, hence March 7
  // and not March 6 again.
  P().Check_Quest_Reset(At("2026-03-06 00:00:00"));
  EXPECT_EQ(Progress(1), 0);
  EXPECT_EQ(P().Get_Quest_Expiration_Array()[0], "2026-03-07 00:00:00");
}

TEST_F(PlayerDayChangeTest, NoQuestResetWithoutAReadableExpiry) {
  AddQuest(Period::E_DAILY, 1, 5);
  P().Check_Quest_Reset(At("2026-03-05 10:00:00"));  // no expiry array at all
  EXPECT_EQ(Progress(1), 5);
  // This day does not exist, so the expiry cannot be parsed. The progress and the stored text are
  // then left alone and the problem is logged.
  P().Set_Quest_ExpirationDate(0, "2026-02-30 00:00:00");
  P().Check_Quest_Reset(At("2026-03-05 10:00:00"));
  EXPECT_EQ(Progress(1), 5);
  EXPECT_EQ(P().Get_Quest_Expiration_Array()[0], "2026-02-30 00:00:00");
  EXPECT_TRUE(engine::Log::CapturedContains("unreadable expiry \"2026-02-30 00:00:00\""));
}

// A board moves on only when the date is later and its current day is claimed, that is, when
// current equals previous. After day 27 it starts again at 0 with previous at -1 and the level one
// higher, while the event board stays at 6. However many days were missed, it moves one step: 31
// days later it goes from 4 to 5. Dates are compared as day numbers, so the same day of another
// month is not taken for the same date.
TEST_F(PlayerDayChangeTest, TheAttendanceBoards) {
  struct Case {
    const char* name;
    int curr, prev, level, eventCurr, eventPrev;
    int prevDay, currDay;
    int currAfter, prevAfter, levelAfter, eventCurrAfter;
    int boardRefreshes, eventRefreshes;
  } cases[] = {
      {"claimed yesterday", 4, 4, 0, 2, 2, kMar5, kMar6, 5, 4, 0, 3, 1, 1},
      {"the last day of the board claimed", 27, 27, 2, 6, 6, kMar5, kMar6, 0, -1, 3, 6, 1, 1},
      {"the board waits on an unclaimed day", 5, 4, 0, 3, 2, kMar5, kMar6, 5, 4, 0, 3, 0, 0},
      {"a month later to the day", 4, 4, 0, 2, 2, kMar5, kMar5 + 31, 5, 4, 0, 3, 1, 1},
      {"the same date", 4, 4, 0, 2, 2, kMar5, kMar5, 4, 4, 0, 2, 0, 0},
      {"an earlier date", 4, 4, 0, 2, 2, kMar6, kMar5, 4, 4, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case runs through both entry points, which must agree on the boards and differ only in
    // redrawing.
    for (bool atDayChange : {false, true}) {
      // The reset comes before the windows are made, so each round works with its own windows and
      // counters.
      engine::Engine::Reset();
      auto* board = Make<RecordingAttendanceWindow>();
      auto* events = Make<CloudEventController>();
      RecordingEventBoard eventBoard;
      // The controller only borrows this board, which lives on the stack for one round of the
      // loop.
      events->m_eventAttendanceController = &eventBoard;
      P().Set_Attendance_Current(c.curr);
      P().Set_Attendance_Previous(c.prev);
      P().Set_Attendance_Level(c.level);
      P().Set_Event_Attendance_Current(c.eventCurr);
      P().Set_Event_Attendance_Previous(c.eventPrev);
      // The section name is answered even when nothing moved, as in the cases with the same or an
      // earlier date.
      if (atDayChange) EXPECT_EQ(P().NextDay_Attendance(c.prevDay, c.currDay), "Attendance");
      else P().Check_Attendance_Reset(c.prevDay, c.currDay);
      EXPECT_EQ(P().Get_Attendance_Current(), c.currAfter) << c.name;
      EXPECT_EQ(P().Get_Attendance_Previous(), c.prevAfter) << c.name;
      EXPECT_EQ(P().Get_Attendance_Level(), c.levelAfter) << c.name;
      EXPECT_EQ(P().Get_Event_Attendance_Current(), c.eventCurrAfter) << c.name;
      // Only the day change redraws the windows.
      EXPECT_EQ(board->refreshes, atDayChange ? c.boardRefreshes : 0) << c.name;
      // In the last-day case the event board is redrawn once although its count stays at 6.
      EXPECT_EQ(eventBoard.refreshes, atDayChange ? c.eventRefreshes : 0) << c.name;
    }
  }
}

TEST_F(PlayerDayChangeTest, TheOtherDayChangeStepsAndTheSectionsTheyAnswer) {
  // The charts supply the period for each item id, which the store step needs in addition to the
  // player's own records.
  ChartManager::Instance().SetChart("Store_Normal", hgtest::MakeChart({{{"UUID", "1"}, {"Period", "DAILY"}}}));
  ChartManager::Instance().SetChart("Store_Package", hgtest::MakeChart({{{"UUID", "100"}, {"Period", "WEEKLY"}}}));
  ChartManager::Instance().SetChart("Store_Subscribe", hgtest::MakeChart({{{"UUID", "2000"}, {"Period", "WEEKLY"}}}));
  P().Add_StoreItem_Normal(Store_Item(1, "2026-03-06 00:00:00", 2));
  P().Add_StoreItem_Package(Store_Item(100, "2026-03-06 00:00:00", 1));
  P().Add_StoreItem_Subscribe(Store_Item(2000, "2026-03-06 00:00:00", 1));
  P().Add_Gacha(Player::eGachaType::E_CARD, Gacha(3, 0, 600, 0.0f));
  AddQuest(Period::E_DAILY, 1, 5);
  P().Set_Quest_ExpirationDate(0, "2026-03-06 00:00:00");

  // Without the windows the steps run all the same.
  EXPECT_EQ(P().NextDay_Gacha(kMar5, kMar5), "Box");
  // With the same day number twice, the used-up limit stays at 0, though the step still answers
  // its section.
  EXPECT_EQ(P().Get_Gacha_List(Player::eGachaType::E_CARD)[0].Get_OnedayLimit(), 0);
  EXPECT_EQ(P().NextDay_Gacha(kMar5, kMar6), "Box");
  EXPECT_EQ(P().Get_Gacha_List(Player::eGachaType::E_CARD)[0].Get_OnedayLimit(), 3);

  auto* store = Make<StoreController>();
  RecordingPackageTab packages;
  auto* quests = Make<QuestController>();
  RecordingQuestPanel panel;
  EXPECT_EQ(P().NextDay_Store(At("2026-03-06 00:00:00")), "Store");  // the tab not built yet
  EXPECT_EQ(P().Get_StoreItem_Normal(1)->Get_PurchaseCount(), 0);
  EXPECT_EQ(P().Get_StoreItem_Package(100)->Get_PurchaseCount(), 0);
  EXPECT_EQ(P().Get_StoreItem_Subscribe(2000)->Get_PurchaseCount(), 1);  // its countdown ends it
  store->m_store_Package = &packages;
  // The tab is attached only now, so the single refresh belongs to this call and not to the one
  // before it.
  P().NextDay_Store(At("2026-03-06 00:00:01"));
  EXPECT_EQ(packages.refreshes, 1);

  quests->m_questPanel = &panel;
  // The daily expiry is exactly this moment, so the quest resets, and the panel attached just
  // above is told once.
  EXPECT_EQ(P().NextDay_Quest(At("2026-03-06 00:00:00")), "Quest");
  EXPECT_EQ(Progress(1), 0);
  EXPECT_EQ(panel.resets, 1);
}

}  // namespace
