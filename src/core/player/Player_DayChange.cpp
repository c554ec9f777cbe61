// Player: what the day clock does to the player's records at a later date and after time away: gacha
// offers, store periods, quest periods and the two attendance boards.
#include "core/player/Player.h"

#include <chrono>

#include "core/data/ItemCodeManager.h"
#include "core/player/records/Counter.h"
#include "core/services/ServerLink.h"
#include "engine/Log.h"
#include "platform/Analytics.h"
#include "shop/StoreController.h"
#include "social/AttendanceController.h"
#include "social/CloudEventController.h"
#include "social/QuestController.h"

namespace {

constexpr int kAttendanceLastDay = 27;
constexpr int kEventAttendanceLastDay = 6;

}  // namespace

// ---------------- Gacha ----------------

std::string Player::NextDay_Gacha(int prevDay, int currDay) {
  if (currDay > prevDay) GapTime_Gacha(0, prevDay, currDay);
  return "Box";
}

// ---------------- Store ----------------

std::string Player::NextDay_Store(TimeManager::DateTime now) {
  NextDay_Store_Normal(now);
  NextDay_Store_Package(now);
  if (StoreController* window = StoreController::Instance()) window->Refresh_PackageResetText();
  return "Store";
}

void Player::NextDay_Store_Normal(TimeManager::DateTime now) { GapTime_Store_Normal(now); }
void Player::NextDay_Store_Package(TimeManager::DateTime now) { GapTime_Store_Package(now); }

// ---------------- Quests ----------------

std::string Player::NextDay_Quest(TimeManager::DateTime now) {
  Check_Quest_Reset(now);
  if (QuestController* window = QuestController::Instance())
    if (window->m_questPanel) window->m_questPanel->Reset_NextDay();
  return "Quest";
}

void Player::Check_Quest_Reset(TimeManager::DateTime now) {
  for (int period = 0; period < static_cast<int>(m_sArrQuest_ExpirationDate.size()) && period < kQuestPeriodNum;
       ++period)
    Reset_QuestPeriod(period, now);
}

void Player::Reset_QuestPeriod(int period, TimeManager::DateTime now) {
  const std::string& text = m_sArrQuest_ExpirationDate[period];
  std::optional<TimeManager::DateTime> expiry = TimeManager::Parse_DateTime(text);
  if (!expiry) {
    engine::Log::Warning("Quest period {0}: unreadable expiry \"{1}\", left unchanged", period, text);
    return;
  }
  if (now < *expiry) return;

  const auto kind = static_cast<QuestController::ePeriod>(period);
  ServerLink& link = ServerLink::Get();
  for (auto& [code, quest] : m_dicQuest) {
    if (quest.Get_Period() != kind) continue;
    quest.Reset();
    link.Get_AnalyticsEvent().Quest(link.Get_UserIndate(), "Quest_" + std::to_string(code),
                                    platform::QuestStatus::TimeOver, QuestController::Get_PeriodName(kind));
  }
  // After a long absence the period ends that were missed are passed in one step, as store periods are,
  // so the quests reset once and the next check finds the current period.
  const auto step = std::chrono::days(ItemCodeManager::Get_Quest_PeriodToInt(kind));
  const TimeManager::DateTime midnight = std::chrono::floor<std::chrono::days>(*expiry);
  const auto periods = (now - midnight) / step + 1;
  m_sArrQuest_ExpirationDate[period] = TimeManager::DateTime_ToString(midnight + periods * step);
}

// ---------------- Attendance ----------------

Player::AttendanceStep Player::Advance_Attendance(int prevDay, int currDay) {
  AttendanceStep step;
  if (currDay <= prevDay) return step;
  // A day that was not claimed holds the board: it waits on that day.
  if (m_nCurr_Attendance == m_nPrev_Attendance) {
    step.isAdvanced = true;
    if (++m_nCurr_Attendance > kAttendanceLastDay) {
      m_nCurr_Attendance = 0;
      m_nPrev_Attendance = -1;
      m_nAttendance_Level = counter::Add(m_nAttendance_Level, 1);
    }
  }
  if (m_nEvent_Curr_Attendance == m_nEvent_Prev_Atteddance) {
    step.isEventClaimed = true;
    if (m_nEvent_Curr_Attendance < kEventAttendanceLastDay) ++m_nEvent_Curr_Attendance;
  }
  return step;
}

void Player::Check_Attendance_Reset(int prevDay, int currDay) { Advance_Attendance(prevDay, currDay); }

std::string Player::NextDay_Attendance(int prevDay, int currDay) {
  const AttendanceStep step = Advance_Attendance(prevDay, currDay);
  if (step.isAdvanced)
    if (AttendanceController* window = AttendanceController::Instance()) window->Refresh();
  if (step.isEventClaimed)
    if (CloudEventController* window = CloudEventController::Instance())
      if (window->m_eventAttendanceController) window->m_eventAttendanceController->Refresh();
  return "Attendance";
}

// ---------------- Time in the background ----------------

void Player::GapTime_Resume(int gap, TimeManager::DateTime now) {
  const int today = TimeManager::Get_DayNumber(now);
  GapTime_Gacha(gap, today, today);  // a later date is the day change's, which the clock runs itself
  // The refill timer keeps what it had counted before the pause.
  int staminaGap = gap;
  if (m_isTickTime_Stamina && !m_isFull_Stamina && m_nStamina < Get_Max_Stamima()) {
    const float counted = static_cast<float>(TimeManager::Get_Stamina_FillTime()) - m_fRemain_FillStaminaTime;
    if (counted > 0.0f) staminaGap = counter::Add(gap, static_cast<int>(counted));
  }
  GapTime_Stamina(staminaGap);
  GapTime_Store(now);
  Check_Box_Open();
}
