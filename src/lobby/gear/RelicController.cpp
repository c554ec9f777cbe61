/*
 * Connects the relic window to its storage list, gacha tab and information card. The base class
 * builds the window and calls On_Built and Build_GachaTab; Init then loads the chart and selects
 * the first tab. Later tab choices arrive in On_Tab, which redraws only the chosen page.
 */
#include "lobby/RelicController.h"

#include "core/data/ChartManager.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "shop/GachaStrip.h"

namespace {

constexpr int kStorageTab = 0;
constexpr int kGachaTab = 1;

}  // namespace

void RelicController::On_Built() {
  m_possessionRelicPanel = m_window->GetComponentInChildren<PossessionRelicPanel>(true);
  m_relicMoreInformation = Build_Card<RelicMoreInformation>("UI_RelicMoreInformation");
}

GearGachaTab* RelicController::Build_GachaTab() {
  // Get_TabPanel gives nullptr when the window has fewer than two pages, and that is what the
  // strip then receives.
  return GachaStrip::Build<RelicBoxPanel>(Get_TabPanel(kGachaTab),
                                          UtilManager::void_void(this, &RelicController::OnClick_Close_RelicPanel));
}

void RelicController::Init() {
  m_jd_RelicInfo = ChartManager::Instance().GetChart("Relic_Info");
  if (m_gachaTab) m_gachaTab->Init();
  // Selecting the tab fills the storage list but does not show the window; OnClick_Open_RelicPanel
  // does that.
  OnClick_Tab(0);
}

void RelicController::On_Tab(int nIndex) {
  if (nIndex == kStorageTab && m_possessionRelicPanel) {
    m_possessionRelicPanel->Refresh();
    // The list's Refresh rebuilds tiles only, so the slot row needs its own call.
    m_possessionRelicPanel->Refresh_EquipRelicObject();
  }
  if (nIndex == kGachaTab) Refresh_GachaStorageText();
}

void RelicController::OnClick_Open_RelicPanel() {
  Show_Window(kCaptionText, UtilManager::void_void(this, &RelicController::OnClick_Close_RelicPanel));
}

void RelicController::OnClick_Close_RelicPanel() {
  // Passing false hides the window without running the back-key actions of panels opened inside
  // it.
  Hide_Window(UtilManager::void_void(this, &RelicController::OnClick_Close_RelicPanel), false);
}

int RelicController::Get_NeedExp(int nLevel) { return gear_text::NeedExp("Relic_Reinforce", nLevel); }

void RelicController::Open_RelicMoreInformation(int uuid, UtilManager::void_void escapeMethod) {
  if (m_relicMoreInformation) m_relicMoreInformation->Open(uuid, std::move(escapeMethod));
}
