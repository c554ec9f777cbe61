/*
 * Runs the rune window with its storage, rune page and gacha tabs, and answers questions about
 * rune names, marks and experience. On_Built finds or makes the panels, and Init loads the two
 * option charts. The ability names and the secondary marks are read from these charts, so Init has
 * to come before those lookups.
 */
#include "lobby/RuneController.h"

#include <iterator>

#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "lobby/gear/GearMoreInformations.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/PossessionRunePanel.h"
#include "lobby/gear/RunePagePanel.h"
#include "shop/GachaStrip.h"

namespace {

constexpr int kStorageTab = 0;
constexpr int kRunePageTab = 1;
constexpr int kGachaTab = 2;
constexpr const char* kRunePageTemplate = "UI_RunePagePanel";

// Gives nullptr, with one log entry, when the tab object is missing, the template cannot be
// loaded, or the made object has no RunePagePanel.
RunePagePanel* Build_RunePagePanel(engine::Object* page) {
  auto tpl = page ? AssetBundleManager::Instance().LoadGameObject(kRunePageTemplate) : nullptr;
  RunePagePanel* panel = tpl ? tpl->Instantiate(page)->GetComponent<RunePagePanel>() : nullptr;
  if (!panel) engine::Log::Error("the rune window cannot make its page tab from {0}", kRunePageTemplate);
  return panel;
}

}  // namespace

void RuneController::On_Built() {
  m_possessionRunePanel = m_window->GetComponentInChildren<PossessionRunePanel>(true);
  m_runePagePanel = Build_RunePagePanel(Get_TabPanel(kRunePageTab));
  m_runeMoreInformation = Build_Card<RuneMoreInformation>("UI_RuneMoreInformation");
}

GearGachaTab* RuneController::Build_GachaTab() {
  return GachaStrip::Build<RuneBoxPanel>(Get_TabPanel(kGachaTab), UtilManager::void_void(this, &RuneController::Close));
}

// The charts are loaded before the first tab is selected, because the storage panel is refreshed
// with that tab and option texts depend on them.
void RuneController::Init() {
  m_jd_RuneMainOption = ChartManager::Instance().GetChart("Rune_MainOption");
  m_jd_RuneSubOption = ChartManager::Instance().GetChart("Rune_SubOption");
  if (m_gachaTab) m_gachaTab->Init();
  OnClick_Tab(0);
}

// Storage is refreshed each time its tab is chosen, so changes made elsewhere show up. The rune
// page tab needs nothing here.
void RuneController::On_Tab(int nIndex) {
  if (nIndex == kStorageTab && m_possessionRunePanel) m_possessionRunePanel->Refresh();
  if (nIndex == kGachaTab) Refresh_GachaStorageText();
}

void RuneController::Open() { Show_Window(kCaptionText, UtilManager::void_void(this, &RuneController::Close)); }

// Hands over the same callback that Open registered with Show_Window.
void RuneController::Close() { Hide_Window(UtilManager::void_void(this, &RuneController::Close), true); }

std::string RuneController::Get_RuneName(eMainOption mainOption) const { return ItemCodeManager::Get_RuneName(mainOption); }

std::string RuneController::Get_MainOptionAbilityName(int nOption) const {
  return gear_text::AbilityName(m_jd_RuneMainOption, nOption);
}

std::string RuneController::Get_SubOptionAbilityName(int nOption) const {
  return gear_text::AbilityName(m_jd_RuneSubOption, nOption);
}

std::string RuneController::Get_SubOptionMark(int nOption) const { return gear_text::SubMark(m_jd_RuneSubOption, nOption); }

std::string RuneController::Get_MainOptionMark(int nUUID) const {
  const Rune* item = Player::Instance().Get_RuneOfUUID(nUUID);
  // A UUID that matches no held rune gets the same mark as a rune whose main option is not
  // constant.
  return gear_text::MainMark(item && item->Get_IsMainConst());
}

int RuneController::Get_NeedExp(int nLevel) { return gear_text::NeedExp("Rune_Reinforce", nLevel); }

void RuneController::Open_RuneMoreInformation(int uuid, UtilManager::void_void escapeMethod) {
  if (m_runeMoreInformation) m_runeMoreInformation->Open(uuid, std::move(escapeMethod));
}

std::string RuneController::Get_MainOptionKey(int nOption) {
  // The position in the array is the option's number: 0 gives E_HP and 7 gives E_TOTAL. Inserting
  // a name would shift all those after it. Numbers outside the array, such as -1 or 9, give
  // E_NONE, just as 8 does.
  static const char* const kNames[] = {"E_HP",      "E_ATK",      "E_PHYSICAL_DEF", "E_MAGICAL_DEF", "E_ATK_SPEED",
                                       "E_CRI_DMG", "E_CRI_PROB", "E_TOTAL",        "E_NONE"};
  return nOption >= 0 && nOption < static_cast<int>(std::size(kNames)) ? kNames[nOption] : "E_NONE";
}
