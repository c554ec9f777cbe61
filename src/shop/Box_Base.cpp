// The box record: unlock timing on the day clock, the money rolls, the price of opening at once and the
// order of opening.
#include "shop/Box_Base.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/LogOnce.h"
#include "engine/Time.h"
#include "shop/DrawRange.h"
#include "shop/RewardPopup.h"

namespace {

constexpr const char* kBoxChart = "Box_Info";
constexpr int kOpenQuests[] = {5, 105, 205};
constexpr int kOpenAchievement = 4;

const nlohmann::json* BoxChart() { return ChartManager::Instance().GetChart(kBoxChart); }

/// Element `grade` of the "/"-separated whole numbers of the level's row; 0 when absent (logged).
int RangeEnd(int level, const char* column, int grade) {
  const std::vector<int> ends = ChartCell::IntList(BoxChart(), level, column);
  if (grade >= 0 && grade < static_cast<int>(ends.size())) return ends[static_cast<size_t>(grade)];
  engine::LogOnce::Warning("game data Box_Info.{0}: level {1} has no value for grade {2}; using 0", column, level,
                           grade);
  return 0;
}

int DrawAmount(int level, int grade, const char* minColumn, const char* maxColumn) {
  return draw_range::Int(RangeEnd(level, minColumn, grade), RangeEnd(level, maxColumn, grade));
}

/// Whole seconds, rounded down and kept inside int.
int FloorSeconds(float seconds) {
  // NaN passes through floor and clamp unchanged, and converting it to int is undefined. The clamp
  // works in double because float cannot hold INT_MAX exactly.
  if (std::isnan(seconds)) return 0;
  return static_cast<int>(std::clamp<double>(std::floor(seconds), INT_MIN, INT_MAX));
}

}  // namespace

// The time left is not set here. For a new box stored as opening it is still 0, so Check_Open has
// to run before Tick_Time; otherwise the first tick would unlock the box whatever its finish time.
void Box_Base::Init(BoxController::eType type, int uuid, int level, int grade, bool isOpening,
                    TimeManager::DateTime finishTime) {
  m_eType = type;
  m_nUUID = uuid;
  m_nLevel = level;
  m_nGrade = grade;
  m_isOpening = isOpening;
  m_dtFisishTime = finishTime;
  m_fProbability_ItemGrade = ItemCodeManager::Get_Box_Probability_ItemGrade_Array(grade);
  m_fProbability_ItemType = ItemCodeManager::Get_Box_Probability_ItemType_Array(type);
}

void Box_Base::Release() { Player::Instance().Remove_Box(m_nUUID); }

std::string Box_Base::Get_FinishTimeToString() const { return TimeManager::DateTime_ToString(m_dtFisishTime); }

// ---------------- Unlock timing ----------------

void Box_Base::Finish_Open_IfDue() {
  // Exactly 0 counts as due. Both flags change together, and with m_isOpening cleared the timing
  // calls return early from then on.
  if (m_fRemainOpenTime > 0.0f) return;
  m_isSuccess_Open = true;
  m_isOpening = false;
}

// Only starts the timer: even with 0 seconds the box stays in the opening state until the next
// Check_Open or Tick_Time finds it due.
void Box_Base::StartOpen(float fTime) {
  const TimeManager::DateTime now = TimeManager::Instance().Get_Curr_DateTime();
  // A time the clock cannot hold (not finite, or beyond a century) unlocks at once rather than overflow.
  const double seconds = std::isfinite(fTime) && std::fabs(fTime) < 3.2e9f ? fTime : 0.0;
  m_dtFisishTime =
      now + std::chrono::duration_cast<TimeManager::DateTime::duration>(std::chrono::duration<double>(seconds));
  m_isOpening = true;
  m_fRemainOpenTime = static_cast<float>(TimeManager::SecondsBetween(now, m_dtFisishTime));
}

void Box_Base::Check_Open() {
  if (!m_isOpening) return;
  // Computed afresh from the finish time, so it replaces whatever error the frame-by-frame
  // countdown has gathered and takes in time during which no frame ran.
  m_fRemainOpenTime =
      static_cast<float>(TimeManager::SecondsBetween(TimeManager::Instance().Get_Curr_DateTime(), m_dtFisishTime));
  Finish_Open_IfDue();
}

void Box_Base::Tick_Time() {
  if (!m_isOpening) return;
  m_fRemainOpenTime -= engine::Time::unscaledDeltaTime();
  Finish_Open_IfDue();
}

// ---------------- Price of opening at once ----------------

int Box_Base::Get_ImmediatePrice() const {
  // The grade picks the chart row here, while the reward ranges pick the row by level and use the
  // grade as the element within it.
  const int fullPrice = ChartCell::Int(BoxChart(), m_nGrade, "Immediate_RBJ");
  const int unlockSeconds = FloorSeconds(ChartCell::Float(BoxChart(), m_nGrade, "Unlock_Time"));
  return Calc_ImmediatePrice(fullPrice, unlockSeconds, FloorSeconds(m_fRemainOpenTime));
}

// Example with P = 200 and T = 3600: at R = 1800 the divisor is 36, E = 1800 / 36 = 50, the
// discount is 100 and the price 100. At R = 3600 nothing has elapsed and the full 200 is due.
int Box_Base::Calc_ImmediatePrice(int fullPrice, int unlockSeconds, int remainSeconds) {
  const long long divisor = unlockSeconds / 100;
  // The division drops the remainder, so E can pass 100: T = 3650 and R = 0 give 3650 / 36 = 101,
  // and a price of 200 ends at -2. Callers must therefore accept negative results. The subtraction
  // is done in long long so that extreme times cannot overflow int.
  const long long elapsed = divisor == 0 ? 0 : (static_cast<long long>(unlockSeconds) - remainSeconds) / divisor;
  const float discount = (static_cast<float>(elapsed) * 0.01f) * static_cast<float>(fullPrice);
  // The discount is limited before the cast, since converting a float beyond the range of long
  // long is undefined.
  const long long price = fullPrice - static_cast<long long>(std::clamp<double>(std::floor(discount), -1e15, 1e15));
  return static_cast<int>(std::clamp<long long>(price, INT_MIN, INT_MAX));
}

// ---------------- Rewards and opening ----------------

void Box_Base::Get_Reward_Gold() {
  RewardPopup::Get().Add_Item(RewardPopup::eItem::E_GOLD,
                              std::to_string(DrawAmount(m_nLevel, m_nGrade, "Min_Gold", "Max_Gold")));
}

void Box_Base::Get_Reward_RBJ() {
  RewardPopup::Get().Add_Item(RewardPopup::eItem::E_RAINBOW_JELLY,
                              std::to_string(DrawAmount(m_nLevel, m_nGrade, "Min_RBJ", "Max_RBJ")));
}

void Box_Base::Count_OpenQuests() {
  Player& player = Player::Instance();
  int changed = 0;
  // The results are summed rather than joined with ||, which would stop at the first change and
  // leave the later quests uncounted. One save then covers them all.
  for (int code : kOpenQuests) changed += player.Add_Quest_Progress(code, 1);
  changed += player.Add_Achievement_Progress(kOpenAchievement, 1);
  if (changed > 0) ServerLink::Get().Async_Start_DataSave("Quest", nullptr, true);
}

void Box_Base::Open_Box(bool isGetItemController_Open) {
  RewardPopup& popup = RewardPopup::Get();
  // Entries from an earlier opening would otherwise be granted a second showing. It also means
  // that opening several boxes in a row leaves only the last one's entries in the popup.
  popup.Clear();
  Get_Reward_Private();
  Get_Reward_Gold();
  Get_Reward_RBJ();
  // When false, the entries stay in the popup for the caller to open, while the quests still count
  // and the box is still removed.
  if (isGetItemController_Open) {
    BoxController* panel = BoxController::Instance();
    // With no box panel alive the popup gets an empty back action instead of one bound to a null
    // object.
    popup.Open(panel ? UtilManager::void_void(panel, &BoxController::OnClick_Close_Panel) : UtilManager::void_void(),
               true);
  }
  Count_OpenQuests();
  Release();  // last: a stored box is destroyed here
}
