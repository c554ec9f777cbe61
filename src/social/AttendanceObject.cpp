/*
 * Draws one day tile from a chart row and claims it through the board. Init keeps a copy of the
 * row, fills the parts that do not change and then calls Refresh, which is virtual so that a
 * derived tile can pass other days to the same Draw_State. A press only hands the reward and the
 * index to the board, which decides whether the claim counts.
 */
#include "social/AttendanceObject.h"

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/AttendanceController.h"

namespace {

constexpr int kDayText = 457;
constexpr int kSpecialEvery = 7;

}  // namespace

void AttendanceObject::Awake() { shop_ui::Bind(m_getButton, [this] { OnClick_Get(); }); }

std::string AttendanceObject::Get_BackgroundSprite(int index) {
  // The index is zero-based: index 6 is day 7 and 7 % 7 is 0, so it gets the special panel, while
  // index 7 is day 8 and does not.
  return (index + 1) % kSpecialEvery == 0 ? "GradePanel_3" : "GradePanel_Standard";
}

void AttendanceObject::Init(int index, const nlohmann::json& row) {
  m_nIndex = index;
  // The single row is wrapped as a one-row chart, so Get_Reward can read it with ChartCell as row
  // 0. The copy also frees the tile from the lifetime of the caller's row.
  m_jd = {{"rows", nlohmann::json::array({row})}};
  const std::string reward = Get_Reward();
  if (m_bgImage) m_bgImage->sprite = Get_BackgroundSprite(index);
  if (m_dayText) m_dayText->text = engine::Format("{0} {1}", index + 1, LanguageManager::Get_Text(kDayText));
  if (m_rewardImage) m_rewardImage->sprite = ItemCodeManager::Get_Reward_ItemSprite(reward);
  if (m_numText) m_numText->text = ItemCodeManager::Get_Reward_NumText(reward);
  const bool isBox = ItemCodeManager::Get_Reward_Enable_LeftBottomImage(reward);
  shop_ui::Show(m_leftBottomImage, isBox);
  if (isBox && m_leftBottomImage) m_leftBottomImage->sprite = ItemCodeManager::Get_Reward_LeftBottomImage(reward);
  Refresh();
}

std::string AttendanceObject::Get_Reward() const { return ChartCell::Text(&m_jd, 0, "Reward"); }

void AttendanceObject::Refresh() {
  const Player& player = Player::Instance();
  Draw_State(player.Get_Attendance_Previous(), player.Get_Attendance_Current());
}

void AttendanceObject::Draw_State(int prev, int curr) {
  // With prev 3 and curr 4, tiles 0 to 3 are claimed, tile 4 is claimable and tile 5 onwards is
  // still to come. A prev of -1 means no tile is claimed.
  const bool isClaimed = m_nIndex <= prev;
  const bool isClaimable = !isClaimed && m_nIndex == curr;
  shop_ui::Show(m_checkObj, isClaimed);
  // Claimed tiles show the lock object as well as the check mark, since it is hidden only on the
  // claimable one.
  shop_ui::Show(m_lockObj, !isClaimable);
  if (m_getButton) m_getButton->interactable = isClaimable;
}

void AttendanceObject::OnClick_Get() {
  if (AttendanceController* board = AttendanceController::Instance()) board->Get_Reward(Get_Reward(), m_nIndex);
}

bool AttendanceObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_dayText") return ReadRef(value, m_dayText);
  if (name == "m_rewardImage") return ReadRef(value, m_rewardImage);
  if (name == "m_leftBottomImage") return ReadRef(value, m_leftBottomImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_lockObj") return ReadRef(value, m_lockObj);
  if (name == "m_checkObj") return ReadRef(value, m_checkObj);
  if (name == "m_getButton") return ReadRef(value, m_getButton);
  return Behaviour::SetProperty(name, value);
}
