/*
 * Runs the equipment window: it finds or builds the storage page, the information card and the
 * gacha tab, and gives the other equipment panels their option names and marks. Init fetches the
 * two option charts those lookups read, so it has to run before them. Opening and closing go
 * through the shared window code, with Close passed along as the callback.
 */
#include "lobby/EquipmentController.h"

#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/PossessionEquipment.h"
#include "shop/GachaStrip.h"

namespace {

constexpr int kGachaTab = 1;

}  // namespace

void EquipmentController::On_Built() {
  m_possessionEquipment = m_window->GetComponentInChildren<PossessionEquipment>(true);
  m_equipmentMoreInformation = Build_Card<EquipmentMoreInformation>("UI_EquipmentMoreInformation");
}

GearGachaTab* EquipmentController::Build_GachaTab() {
  return GachaStrip::Build<EquipmentBox>(Get_TabPanel(kGachaTab),
                                         UtilManager::void_void(this, &EquipmentController::Close));
}

void EquipmentController::Init() {
  // The charts are fetched before the first tab opens, because option names and marks are taken
  // from them.
  m_jd_EquipmentMainOption = ChartManager::Instance().GetChart("Equipment_MainOption");
  m_jd_EquipmentSubOption = ChartManager::Instance().GetChart("Equipment_SubOption");
  if (m_gachaTab) m_gachaTab->Init();
  OnClick_Tab(0);
}

void EquipmentController::On_Tab(int nIndex) {
  // Only the first tab has something to update when it is entered. The gacha tab is set up in
  // Init.
  if (nIndex == 0) Refresh_GachaStorageText();
}

void EquipmentController::Open() { Show_Window(kCaptionText, UtilManager::void_void(this, &EquipmentController::Close)); }

void EquipmentController::Close() { Hide_Window(UtilManager::void_void(this, &EquipmentController::Close), true); }

std::string EquipmentController::Get_MainOptionAbilityName(int nOption) const {
  return gear_text::AbilityName(m_jd_EquipmentMainOption, nOption);
}

std::string EquipmentController::Get_SubOptionAbilityName(int nOption) const {
  return gear_text::AbilityName(m_jd_EquipmentSubOption, nOption);
}

std::string EquipmentController::Get_SubOptionMark(int nOption) const {
  return gear_text::SubMark(m_jd_EquipmentSubOption, nOption);
}

std::string EquipmentController::Get_MainOptionMark(int nUUID) const {
  const Equipment* item = Player::Instance().Get_EquipmentOfUUID(nUUID);
  // An unknown UUID gives the same mark as an item whose main option is not constant, so callers
  // need no check of their own.
  return gear_text::MainMark(item && item->Get_IsMainConst());
}

// Static and based on the chart's name, not on a member, so it can be asked without a window.
int EquipmentController::Get_NeedExp(int nLevel) { return gear_text::NeedExp("Equipment_Reinforce", nLevel); }

void EquipmentController::Open_MoreInformation(int uuid, UtilManager::void_void escapeMethod) {
  if (m_equipmentMoreInformation) m_equipmentMoreInformation->Open(uuid, std::move(escapeMethod));
}
