/*
 * Runs the panel that lists the live ants by side and swaps or sells the selected ones. Opening it
 * rebuilds the rows from GameManager's registry; selection then builds up a count and a price
 * through Add_Select, and the two action buttons do nothing while that count is 0. After a swap or
 * sale the rows are rebuilt and the totals cleared, because the old rows no longer match the
 * units. Rows are pooled and reused, so the list grows to the largest number needed and does not
 * shrink.
 */
#include "battle/ReplaceController.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle/ReplacementObject.h"
#include "battle_systems/InGameRelicController.h"
#include "core/data/LanguageManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "units/AI_Info.h"

namespace {

constexpr int kNoAntText = 3045;
constexpr float kSalePercent = 30;
constexpr float kFadeSpeed = 3;
constexpr int kSaleRelic = 9;
constexpr int kAfterSaleRelic = 108;

using Dir = GameManager::eDirection;

}  // namespace

void ReplaceController::Awake() { s_instance = this; }

ReplaceController::~ReplaceController() {
  // Only the registered instance clears the pointer, so destroying an older controller does not
  // unregister a newer one.
  if (s_instance == this) s_instance = nullptr;
}

void ReplaceController::Enable_Replacement(bool isEnable) {
  // The panel is closed whichever value is passed, but only if it is open: OnClick_Close also
  // resets the escape action and turns the camera and unit info back on, which would disturb
  // another window's state.
  if (Get_IsOpen()) OnClick_Close();
  if (m_openBtnObj) m_openBtnObj->SetActive(isEnable);
}

bool ReplaceController::Get_IsOpen() const { return m_panelCGC && m_panelCGC->ActiveSelf(); }

int ReplaceController::Count_LiveAnts() const {
  GameManager* hub = GameManager::Instance();
  if (!hub) return 0;
  int n = 0;
  for (const auto& [code, units] : hub->Get_Dictionary_AntAI())
    n += static_cast<int>(std::count_if(units.begin(), units.end(), [](const AI_Info* u) { return u && u->Get_IsLive(); }));
  return n;
}

void ReplaceController::OnClick_Open() {
  if (Count_LiveAnts() == 0) {
    if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(kNoAntText));
    return;
  }
  m_nSelectNum = 0;
  m_nSalePrice = 0;
  Refresh_SaleText();
  Refresh_ReplacementObject();
  if (m_panelCGC) m_panelCGC->Alpha_Up(kFadeSpeed);
  // The escape key closes this panel until OnClick_Close puts the final escape action back.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close(); });
  Set_CameraAndUnitInfo(false);
}

void ReplaceController::OnClick_Close() {
  if (m_panelCGC) m_panelCGC->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  Set_CameraAndUnitInfo(true);
}

void ReplaceController::Set_CameraAndUnitInfo(bool on) {
  if (GameManager* hub = GameManager::Instance()) hub->Set_CameraAndUnitInfo(on);
}

ReplacementObject* ReplaceController::Take_Row() {
  // The first pooled row is handed out again, so a row has to be initialised before the next one
  // is taken. A new row starts under the left content, and Init is given the content of its unit's
  // side.
  for (ReplacementObject* row : m_listReplacementObj)
    if (row->Get_IsPool()) return row;
  ReplacementObject* row = m_rowMaker ? m_rowMaker(m_leftContent) : nullptr;
  if (row) m_listReplacementObj.push_back(row);
  return row;
}

void ReplaceController::Refresh_ReplacementObject() {
  // Every row goes back to the pool first, so units that died or were sold since the last rebuild
  // leave no row behind.
  for (ReplacementObject* row : m_listReplacementObj) row->Release();
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  for (const auto& [code, units] : hub->Get_Dictionary_AntAI())
    for (AI_Info* unit : units) {
      if (!unit || !unit->Get_IsLive()) continue;
      ReplacementObject* row = Take_Row();
      if (!row) return;
      row->Init(unit, unit->Get_Direction() == Dir::E_LEFT ? m_leftContent : m_rightContent, kSalePercent);
    }
  // Rows in use first, each side by ascending ant code; equal codes keep the registry's order.
  std::stable_sort(m_listReplacementObj.begin(), m_listReplacementObj.end(),
                   [](const ReplacementObject* a, const ReplacementObject* b) {
                     if (a->Get_IsPool() != b->Get_IsPool()) return !a->Get_IsPool();
                     // Two pooled rows compare as equal, which keeps the ordering valid for
                     // stable_sort and avoids reading the code of a row without a unit.
                     return !a->Get_IsPool() && a->Get_Code() < b->Get_Code();
                   });
  int population[2] = {0, 0};
  for (size_t i = 0; i < m_listReplacementObj.size(); ++i) {
    ReplacementObject* row = m_listReplacementObj[i];
    // The index runs over both sides together, so a side's rows get rising but not always
    // consecutive numbers: left codes 3 and 8 with right code 5 give 0 and 2 on the left, 1 on the
    // right.
    row->Set_Sibling(static_cast<int>(i));
    if (!row->Get_IsPool()) population[row->Get_Direction() == Dir::E_LEFT ? 0 : 1] += row->Get_Population();
  }
  if (m_leftPopulationText) m_leftPopulationText->text = std::to_string(population[0]);
  if (m_rightPopulationText) m_rightPopulationText->text = std::to_string(population[1]);
}

void ReplaceController::Add_Select(int nNum, int nSalePrice) {
  // Both values are running sums, so deselecting a row must pass the negated figures: 1 and 40,
  // then -1 and -40, leaves 0.
  m_nSelectNum += nNum;
  m_nSalePrice += nSalePrice;
  Refresh_SaleText();
}

void ReplaceController::Refresh_SaleText() {
  if (m_salePriceText) m_salePriceText->text = "+ " + UtilManager::CalcMoneyToString(m_nSalePrice);
}

void ReplaceController::OnClick_Replace() {
  if (m_nSelectNum <= 0) return;
  for (ReplacementObject* row : m_listReplacementObj)
    if (!row->Get_IsPool() && row->Get_IsSelect() && row->Get_AIInfo()) row->Get_AIInfo()->Swap();
  // The swap comes before the rebuild, which releases the selected rows and reads each unit's
  // direction again.
  Refresh_ReplacementObject();
  m_nSelectNum = 0;
  m_nSalePrice = 0;
  Refresh_SaleText();
}

void ReplaceController::OnClick_Sale() {
  if (m_nSelectNum <= 0) return;
  for (ReplacementObject* row : m_listReplacementObj)
    if (!row->Get_IsPool() && row->Get_IsSelect() && row->Get_AIInfo()) row->Get_AIInfo()->Sale();
  // The payout is the sum gathered by Add_Select, not one worked out again from the rows. The copy
  // gives the notice, the red jelly and the relic the same figure, taken before the totals are
  // cleared.
  const int sum = m_nSalePrice;
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_RED_JELLY, std::to_string(sum));
  GameManager* hub = GameManager::Instance();
  if (hub && hub->m_moneyController) hub->m_moneyController->Add_RedJelly(sum);
  if (hub && hub->m_relicController) {
    // The relics are checked after the red jelly is credited, so their effects start from the new
    // balance.
    hub->m_relicController->Check_UseRelic(kSaleRelic, std::to_string(sum));
    hub->m_relicController->Check_UseRelic(kAfterSaleRelic, "");
  }
  Refresh_ReplacementObject();
  m_nSelectNum = 0;
  m_nSalePrice = 0;
  Refresh_SaleText();
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("CoinCount", true);
}
