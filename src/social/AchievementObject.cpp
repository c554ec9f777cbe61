/*
 * Draws one achievement row and carries out its claim. Targets and reward extras are computed from
 * the stored chart row and the level in the player's record, which is looked up anew each time.
 * m_isAlarm remembers whether this row is counted in the panel's alarm: Refresh_Progress adds it
 * once and OnClick_Get takes it off. A claim hands over the reward first and changes the record
 * only if that succeeded.
 */
#include "social/AchievementObject.h"

#include <algorithm>
#include <limits>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/records/Counter.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/ShopUi.h"
#include "social/AchievementPanel.h"
#include "social/QuestController.h"

namespace {

/// Chart numbers times a level can pass the ends of int; they stop there.
int Clamped(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void AchievementObject::Awake() { shop_ui::Bind(m_getButton, [this] { OnClick_Get(); }); }

// The player's record is found through m_nCode, so the code must be set before the two refreshes
// at the end.
void AchievementObject::Init(AchievementPanel* panel, int code, const nlohmann::json& row) {
  m_panel = panel;
  m_nCode = code;
  // Wraps the single row as a table of one, the form the ChartCell readers are given, so each read
  // uses row 0.
  m_jd = {{"rows", nlohmann::json::array({row})}};
  const std::string reward = Reward();
  if (m_nameText) m_nameText->text = ChartCell::Text(&m_jd, 0, "Name_" + LanguageManager::Get_Nation_Name());
  if (m_rewardImage) m_rewardImage->sprite = ItemCodeManager::Get_Reward_ItemSprite(reward);
  const bool isBox = ItemCodeManager::Get_Reward_Enable_LeftBottomImage(reward);
  // Set both ways, so a row filled again with a reward that is no box hides the image.
  shop_ui::Show(m_leftBottomImage, isBox);
  if (isBox && m_leftBottomImage) m_leftBottomImage->sprite = ItemCodeManager::Get_Reward_LeftBottomImage(reward);
  Refresh_Reward_Text();
  Refresh_Progress();
}

// May be null when the player has no record of the code; the drawing methods then use level 0 and
// progress 0, and claiming is refused.
Achievement_Info* AchievementObject::Record() const { return Player::Instance().Find_Achievement(m_nCode); }

int AchievementObject::Cell(const char* column) const { return ChartCell::Int(&m_jd, 0, column); }

std::string AchievementObject::Reward() const { return ChartCell::Text(&m_jd, 0, "Reward"); }

int AchievementObject::Get_Target(int level) const {
  // Widened before the multiplication, so the product cannot overflow int before it is clamped.
  // Base 100 and Increase 50 give 250 at level 3.
  return Clamped(static_cast<long long>(Cell("Base")) + static_cast<long long>(Cell("Increase")) * level);
}

// Nothing extra at level 0; an Increase_Reward of 10 gives 30 at level 3.
int AchievementObject::Get_Extra(int level) const {
  return Clamped(static_cast<long long>(Cell("Increase_Reward")) * level);
}

int AchievementObject::Get_Type() const {
  const Achievement_Info* achievement = Record();
  return achievement ? static_cast<int>(achievement->Get_Type()) : 0;
}

// Reaching the target exactly is enough, and at level Max nothing can be claimed however high the
// progress. With Base 10, Increase 5 and level 2, the row opens at 20.
bool AchievementObject::Get_IsClaimable() const {
  const Achievement_Info* achievement = Record();
  return achievement && achievement->Get_Level() < Cell("Max") &&
         achievement->Get_Progress() >= Get_Target(achievement->Get_Level());
}

void AchievementObject::Refresh_Reward_Text() {
  const Achievement_Info* achievement = Record();
  const int level = achievement ? achievement->Get_Level() : 0;
  // The count shows what a claim grants, so the extra counts only where the grant adds it.
  const int extra = QuestController::Get_IsExtraReward(Reward()) ? Get_Extra(level) : 0;
  const int amount = counter::Add(ItemCodeManager::Get_Reward_Num(Reward()), extra);
  if (m_numText) m_numText->text = "x" + UtilManager::CalcMoneyToString(amount);
}

void AchievementObject::Refresh_Progress() {
  const Achievement_Info* achievement = Record();
  const int level = achievement ? achievement->Get_Level() : 0;
  // At the last level the button is off, with lock and check mark both shown. Returning here also
  // keeps a finished row out of the alarm count.
  if (achievement && level >= Cell("Max")) {
    if (m_getButton) m_getButton->interactable = false;
    shop_ui::Show(m_lockObj, true);
    shop_ui::Show(m_checkObj, true);
    if (m_progressText) m_progressText->text = kMaxText;
    if (m_progressBar) m_progressBar->setFillAmount(1.0f);
    return;
  }
  // Only a finished row has the check mark, so it is taken off again for the others.
  shop_ui::Show(m_checkObj, false);
  const int progress = achievement ? achievement->Get_Progress() : 0;
  const int target = Get_Target(level);
  if (m_progressText)
    m_progressText->text = engine::Format("{0} / {1}", UtilManager::CalcMoneyToString(std::min(progress, target)),
                                          UtilManager::CalcMoneyToString(target));  // a goal met reads full, never past it
  // A target of 0 or less gives a full bar and avoids a division by zero; 30 of 120 fills a
  // quarter.
  if (m_progressBar) m_progressBar->setFillAmount(target > 0 ? std::min(1.0f, static_cast<float>(progress) / target) : 1.0f);
  const bool isClaimable = Get_IsClaimable();
  if (m_getButton) m_getButton->interactable = isClaimable;
  shop_ui::Show(m_lockObj, !isClaimable);
  // The flag stops repeated redraws from counting the row again. It is not cleared here when the
  // row stops being claimable; OnClick_Get does that.
  if (!isClaimable || m_isAlarm) return;
  m_isAlarm = true;
  if (m_panel) m_panel->Add_AlarmCount(Get_Type(), 1);
}

// Tests Get_IsClaimable itself and does not rely on the button state. Level and type are read up
// front, as the steps below need the values from before the claim.
void AchievementObject::OnClick_Get() {
  QuestController* window = QuestController::Instance();
  Achievement_Info* achievement = Record();
  if (!window || !achievement || !Get_IsClaimable()) return;
  const int level = achievement->Get_Level();
  const int type = Get_Type();
  const std::string typeName = QuestController::Get_TypeName(static_cast<QuestController::eAchievementType>(type));
  std::string error;
  // Receives the same kind of extra that the row displays, for the level being claimed. On failure
  // the error is shown and the record, the alarm and the level stay unchanged, so the player can
  // claim again.
  if (!window->Insert_Reward("Achievement", typeName, m_nCode, Reward(), error, Get_Extra(level))) {
    shop_ui::Toast(error);
    return;
  }
  // Flag and count go down together, before the redraw, so that Refresh_Progress can count the row
  // anew if the surplus already meets the next target.
  m_isAlarm = false;
  if (m_panel) m_panel->Add_AlarmCount(type, -1);
  window->Check_Alarm();
  // Subtracts the target of the level just claimed. With Base 10 and Increase 5, progress 40 at
  // level 1 pays 15 and leaves 25; level 2 asks for 20, so the row is claimable again.
  achievement->Set_Progress(achievement->Get_Progress() - Get_Target(level));
  achievement->Set_Level(level + 1);
  if (m_panel) m_panel->Refresh();
  // Needed separately because the amount grows with the level and Refresh_Progress does not redraw
  // it.
  Refresh_Reward_Text();
  window->Get_Reward();
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().Quest(link.Get_UserIndate(), engine::Format("Achievement_{0}", m_nCode),
                                  platform::QuestStatus::Clear, typeName);
}

// The button reference has to be read before Awake, which binds the click to it. Unknown names go
// on to the base class.
bool AchievementObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_progressText") return ReadRef(value, m_progressText);
  if (name == "m_progressBar") return ReadRef(value, m_progressBar);
  if (name == "m_rewardImage") return ReadRef(value, m_rewardImage);
  if (name == "m_leftBottomImage") return ReadRef(value, m_leftBottomImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_lockObj") return ReadRef(value, m_lockObj);
  if (name == "m_checkObj") return ReadRef(value, m_checkObj);
  if (name == "m_getButton") return ReadRef(value, m_getButton);
  return Behaviour::SetProperty(name, value);
}
