/*
 * Draws the daily board and carries a claim from a tile to the server save. The receive button and
 * the tiles' own buttons both end in Get_Reward, which checks the day, fills the popup, advances
 * the last claimed day and starts an asynchronous save; Success_Get_Reward then opens the popup.
 * The claim state is not stored here but read from Player's current and previous attendance days,
 * so a change to those shows at the next Refresh.
 */
#include "social/AttendanceController.h"

#include <climits>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "platform/Analytics.h"
#include "shop/RewardPopup.h"
#include "shop/ShopUi.h"
#include "shop/StoreController.h"
#include "shop/Store_Subscribe.h"
#include "social/AttendanceObject.h"
#include "social/AttendanceSave.h"
#include "social/QuestController.h"

namespace {

constexpr const char* kChart = "Attendance";
constexpr float kFadeSpeed = 3;
// The order matters: Refresh_AddRBJ takes the first held pass and ignores the rest.
constexpr int kPasses[] = {2000, 2001, 2002};
constexpr int kAttendQuests[] = {2, 102, 202};

}  // namespace

void AttendanceController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  shop_ui::Bind(m_receiveButton, [this] { OnClick_Receive_Reward(); });
  shop_ui::Bind(m_addRBJButton, [this] { OnClick_Add_RBJ_Reward_Activate(); });
}

bool AttendanceController::Get_IsClaimable() {
  const Player& player = Player::Instance();
  // With previous day 3 and current day 4 a claim waits; once the previous day is 4 too, none
  // does.
  return player.Get_Attendance_Current() != player.Get_Attendance_Previous();
}

int AttendanceController::Get_TotalDays() {
  const Player& player = Player::Instance();
  // The previous day is a zero-based tile index, hence the + 1: level 2 with tile 4 claimed gives
  // 2 × 28 + 4 + 1 = 61. The sum is made in long long because a large level would overflow int,
  // and is then capped at INT_MAX.
  const long long total =
      static_cast<long long>(player.Get_Attendance_Level()) * kDaysPerCycle + player.Get_Attendance_Previous() + 1;
  return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

void AttendanceController::Init() {
  Build_Tiles();
  Refresh();
  Refresh_AddRBJ();
}

void AttendanceController::Build_Tiles() {
  if (m_isBuilt) return;
  // Set before the loop, so a board whose template proves unusable is not tried again by a later
  // Init.
  m_isBuilt = true;
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kChart);
  for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
    engine::Object* made = m_attendanceObjPrefab ? m_attendanceObjPrefab->Instantiate(m_contentTr) : nullptr;
    AttendanceObject* tile = made ? made->GetComponent<AttendanceObject>() : nullptr;
    if (!tile) {
      // An instance without the tile component is destroyed, or it would stay under the content
      // object as a stray.
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("the attendance board has no usable tile template");
      return;
    }
    tile->Init(row, *ChartCell::Row(chart, row));
    // Tiles are added in chart order without gaps, so a tile's position equals its index.
    // OnClick_Receive_Reward relies on this.
    m_listAttendanceObj.push_back(tile);
  }
}

void AttendanceController::Refresh() {
  for (AttendanceObject* tile : m_listAttendanceObj) tile->Refresh();
  shop_ui::Show(m_alarmObj, Get_IsClaimable());
  if (m_daysAttendanceText) m_daysAttendanceText->text = UtilManager::CalcMoneyToString(Get_TotalDays());
}

int AttendanceController::Refresh_AddRBJ() {
  int bonus = 0;
  // Bonuses are not added up: a player holding 2001 and 2002 gets the bonus of 2001 alone. The
  // lock panel depends on the amount, so it also shows for a held pass whose bonus is 0.
  for (int pass : kPasses) {
    if (!Player::Instance().Enable_Subscribe(pass)) continue;
    bonus = ItemCodeManager::Get_Store_Subscribe_Attendance_AddRBJ(pass);
    break;
  }
  shop_ui::Show(m_addRBJLockPanel, bonus == 0);
  if (m_addRBJRewardText) m_addRBJRewardText->text = "+" + std::to_string(bonus);
  return bonus;
}

void AttendanceController::Get_Reward(const std::string& reward, int index) {
  Player& player = Player::Instance();
  // Both the button's state and this check guard the claim. After the previous day has reached the
  // current one, another call stops here, even while the save is still running.
  if (!Get_IsClaimable() || index != player.Get_Attendance_Current()) return shop_ui::Toast(kNothingToClaimText);
  RewardPopup::Get().Clear();
  const int bonus = Refresh_AddRBJ();
  if (bonus > 0) RewardPopup::Get().Add_Item(RewardPopup::eItem::E_RAINBOW_JELLY, std::to_string(bonus));
  const std::string section =
      QuestController::Append_Reward("Day", "Attendance", index, reward, 0, platform::ReferenceKind::Bonuses,
                                     QuestController::eItemReport::E_ATTENDANCE);
  // Advanced before Refresh so that the redraw sees the claim: with previous 3 and current 4 it
  // becomes 4, tile 4 gets its check mark and the red dot goes out.
  player.Set_Attendance_Previous(player.Get_Attendance_Previous() + 1);
  Refresh();
  bool isQuest = false;
  // The call stands left of the || on purpose. The other way round, the first code that reports
  // progress would short-circuit the later ones and they would miss their step.
  for (int code : kAttendQuests) isQuest = player.Add_Quest_Progress(code, 1) || isQuest;
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  // A reward section already among the two is not repeated: "Inventory" gives
  // "Money/Inventory/Attendance". The quest section joins only when one of the codes reported
  // progress.
  std::string sections = attendance_save::With_Section("Money/Inventory", section) + "/Attendance";
  if (isQuest) sections += "/Quest";
  ServerLink::Get().Async_Start_DataSave(
      sections, UtilManager::void_void(this, &AttendanceController::Success_Get_Reward), true);
}

void AttendanceController::Success_Get_Reward() {
  // Closes the wait panel that Get_Reward opened before the save. The popup gets OnClick_Close as
  // its callback, which puts the board away.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  RewardPopup::Get().Open(UtilManager::void_void(this, &AttendanceController::OnClick_Close), true);
}

void AttendanceController::OnClick_Open() {
  Refresh();
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &AttendanceController::OnClick_Close));
}

void AttendanceController::OnClick_Close() {
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

bool AttendanceController::Get_IsOpen() const { return m_cgc && m_cgc->ActiveSelf(); }

void AttendanceController::OnClick_Receive_Reward() {
  const int today = Player::Instance().Get_Attendance_Current();
  // The upper bound matters when the chart is shorter than the day or the tiles could not be
  // built; the list would otherwise be indexed past its end.
  if (!Get_IsClaimable() || today < 0 || today >= static_cast<int>(m_listAttendanceObj.size()))
    return shop_ui::Toast(kNothingToClaimText);
  m_listAttendanceObj[static_cast<size_t>(today)]->OnClick_Get();
}

void AttendanceController::OnClick_Add_RBJ_Reward_Activate() {
  StoreController* store = StoreController::Instance();
  if (store && store->m_store_Subscribe) return store->m_store_Subscribe->OnClick_Direct_Open_AntPass();
  engine::Log::Info("the store window is not built yet");
}

bool AttendanceController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_attendanceObjPrefab") return shop_ui::ReadTemplate(value, m_attendanceObjPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  if (name == "m_daysAttendanceText") return ReadRef(value, m_daysAttendanceText);
  if (name == "m_addRBJRewardText") return ReadRef(value, m_addRBJRewardText);
  if (name == "m_addRBJLockPanel") return ReadRef(value, m_addRBJLockPanel);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_receiveButton") return ReadRef(value, m_receiveButton);
  if (name == "m_addRBJButton") return ReadRef(value, m_addRBJButton);
  return Behaviour::SetProperty(name, value);
}
