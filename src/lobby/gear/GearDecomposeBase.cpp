/*
 * Turns the picked pieces into gold and reinforce stones. Opening resets the toggles and the count
 * and lists the pieces; a confirmed decompose closes the panel, lets the family remove each piece
 * and draw its outcome, and sums the winnings in one stWon. The sums are credited before the save
 * starts, and the reward popup opens only when the save completes.
 */
#include "lobby/gear/GearDecomposeBase.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/services/ServerLink.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/LobbyGetItem.h"
#include "lobby/root/LobbyGetItemController.h"

namespace {

constexpr float kFadeSpeed = 3.0f;

/// Adds the entry to the popup, which credits it; without a popup it is credited directly.
void Grant(LobbyGetItemController* popup, LobbyGetItem::eItem item, const std::string& data) {
  if (popup)
    popup->Add_Item(item, data);
  else
    LobbyGetItem::Credit(item, data);
}

}  // namespace

void GearDecomposeBase::Awake() {
  if (m_decomposeButton) m_decomposeButton->onClick.AddListener([this] { OnClick_Decompose(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
  // The index is captured by value, so each toggle reports its own position, which serves as the
  // grade.
  for (size_t g = 0; g < m_arrDecomToggle.size(); ++g)
    m_arrDecomToggle[g]->onValueChanged.AddListener(
        [this, g](bool) { OnValueChanged_BatchDecomposition(static_cast<int>(g)); });
  if (m_dropDown_Sort) {
    // The starting order is read from the dropdown, as the listener only hears later changes; the
    // first list is then built in the order shown.
    m_eSortOrder = m_dropDown_Sort->value();
    m_dropDown_Sort->onValueChanged.AddListener([this](int) { OnValueChanged_Sort(*m_dropDown_Sort); });
  }
}

void GearDecomposeBase::Open_Panel() {
  if (!m_jd_Decompose) m_jd_Decompose = ChartManager::Instance().GetChart(m_family.sChart);
  // The panel's template starts hidden, so it wakes only when first shown.
  if (!m_cgc) m_cgc = gameObject()->GetComponent<CanvasGroupController>();
  // Toggles and count are reset together with the list, so all three start from nothing picked.
  Init_Toggle();
  m_nDecomposeNum = 0;
  Rebuild_List();
  if (m_cgc)
    m_cgc->Alpha_Up(kFadeSpeed);
  else
    gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearDecomposeBase::OnClick_Close));
}

// Walks the table with a running sum. With 70, 20, 10 and r = 75, entry 0 covers up to 70 and
// fails, then entry 1 covers above 70 up to 90 and is returned. r = 70 still gives entry 0, as the
// upper bound is included. An entry of 0 spans nothing and is never drawn. With only 50 and 30 in
// the table, r = 90 matches nothing and repeats the previous outcome.
int GearDecomposeBase::Draw_Outcome(float r, const std::vector<float>& probabilities, int previous) {
  float sum = 0.0f;
  for (size_t j = 0; j < probabilities.size(); ++j) {
    if (sum < r && r <= sum + probabilities[j]) return static_cast<int>(j);
    sum += probabilities[j];
  }
  return previous;
}

void GearDecomposeBase::OnClick_Decompose() {
  if (m_nDecomposeNum <= 0) return;
  // Closing here resets neither the count nor the list, so Decompose can still read the picked
  // tiles.
  OnClick_Close();
  Decompose();
}

void GearDecomposeBase::Decompose() {
  stWon won;
  // Taken before any credit, as the base of the balances that Draw_Piece reports.
  won.nGoldBefore = Player::Instance().Get_Gold();
  Decompose_Picked(won);
  LobbyGetItemController* popup = LobbyGetItemController::Instance();
  // Old entries are removed before the new ones are added, so the popup shows this decompose
  // alone.
  if (popup) popup->Clear();
  // Gold and stones each become one summed entry, and a zero sum adds none. Outcomes 0, 0 and 1
  // with 100 gold a piece give one entry of 200 gold and one of a single stone.
  if (won.nGold > 0) Grant(popup, LobbyGetItem::eItem::E_GOLD, std::to_string(won.nGold));
  if (won.nStones > 0)
    Grant(popup, LobbyGetItem::eItem::E_REINFORCE_STONE,
          engine::Format("{0}/{1}", static_cast<int>(m_family.eStone), won.nStones));
  Refresh_Storage();
  Init_Toggle();
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave(engine::Format("Money/{0}", m_family.sSection),
                                         UtilManager::void_void(this, &GearDecomposeBase::Success_DataSave), true);
}

void GearDecomposeBase::Send_ItemUse(const std::string& name) const {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), m_family.eItemCategory, name, 1.0f,
                                    platform::ReferenceKind::Trades, m_family.sReferenceCategory, name);
}

// The gold events' balance runs on with every gold outcome, as the credit of the whole sum will leave it.
void GearDecomposeBase::Draw_Piece(int grade, const std::string& name, stWon& won) const {
  const float r = engine::Random::Range(1.0f, 100.0f);
  // The previous outcome starts at 0, so a first piece that matches no entry counts as gold.
  const int outcome = Draw_Outcome(r, m_fArrProbability, won.nPrevious);
  won.nPrevious = outcome;
  if (outcome != 0) {
    ++won.nStones;
    return;
  }
  const int gold = Gold_Of(grade);
  // Added before the event is sent, so the balance includes this piece. From 1000 gold, pieces
  // worth 50 and 70 report 1050 and 1120.
  won.nGold += gold;
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().CurrencyGet(link.Get_UserIndate(), "Gold", static_cast<float>(gold),
                                        static_cast<float>(won.nGoldBefore + won.nGold),
                                        platform::ReferenceKind::Trades, m_family.sReferenceCategory, name);
}

// Reads the chart that Open_Panel loaded, with the grade as the row.
int GearDecomposeBase::Gold_Of(int grade) const { return ChartCell::Int(m_jd_Decompose, grade, "Gold"); }

// The wait panel goes first, then the popup opens with the family's Close_Window action.
void GearDecomposeBase::Success_DataSave() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  if (LobbyGetItemController* popup = LobbyGetItemController::Instance()) popup->Open(Close_Window(), true);
}

void GearDecomposeBase::OnClick_Close() {
  UtilManager::Instance().Set_CurrEscape(Close_Window());
  if (m_cgc)
    m_cgc->Direct_Alpha_Down();
  else
    gameObject()->SetActive(false);
}

// Keeps the order for later openings and sorts the present list without rebuilding it or touching
// the count.
void GearDecomposeBase::OnValueChanged_Sort(const engine::Dropdown& dropdown) {
  m_eSortOrder = dropdown.value();
  Sort_List();
}

void GearDecomposeBase::OnValueChanged_BatchDecomposition(int grade) {
  // The grade indexes the toggles, so one without a toggle is ignored.
  if (grade < 0 || static_cast<size_t>(grade) >= m_arrDecomToggle.size()) return;
  Batch(grade, m_arrDecomToggle[static_cast<size_t>(grade)]->isOn());
}

// Switches the toggles off silently; a notifying change would run the batch handler for each
// toggle that was on.
void GearDecomposeBase::Init_Toggle() {
  for (engine::Toggle* toggle : m_arrDecomToggle) toggle->SetIsOnWithoutNotify(false);
}

bool GearDecomposeBase::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool GearDecomposeBase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_fArrProbability") return engine::prop::Read(value, m_fArrProbability);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_arrDecomToggle") return engine::prop::ReadRefs(value, m_arrDecomToggle);
  if (name == "m_decomposeButton") return ReadRef(value, m_decomposeButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_dropDown_Sort") return ReadRef(value, m_dropDown_Sort);
  return Behaviour::SetProperty(name, value);
}
