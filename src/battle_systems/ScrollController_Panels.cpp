// The scroll list, the detail panel with use, sell and cancel, the card picker hand-off and the pop-up of
// the running scrolls, with the back key and the tutorial steps they end.
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoveCamera.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/Scroll_ShortlyInfoPanel.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"

namespace {

constexpr int kGradeNameText = 100;
// Step 15, between these, is ended by the list row when it opens the detail.
constexpr int kListOpenStep = 14;
constexpr int kUseStep = 16;
constexpr int kListCloseStep = 17;

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// Does nothing unless the tutorial stands at this very step, so the handlers can call it on every
// click.
void ScrollController::End_Tutorial(int step) {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(step))
    tutorial->End_Tutorial();
}

void ScrollController::Set_CameraAndUnitInfo(bool on) {
  if (GameManager* hub = GameManager::Instance()) hub->Set_CameraAndUnitInfo(on);
}

// The back key is pointed at closing the list, and a detail still showing from before is dropped
// at once, so the list opens with nothing over it.
void ScrollController::OnClick_Open_ScrollInfo() {
  if (m_scrollInfoCGC) m_scrollInfoCGC->Alpha_Up(kPanelFadeSpeed);
  Set_CameraAndUnitInfo(false);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_ScrollInfo(); });
  if (m_scrollDetailCGC) m_scrollDetailCGC->Direct_Alpha_Down();
  End_Tutorial(kListOpenStep);
}

// Reached from the close button, the back key and the hand-off to the card picker. It undoes what
// opening did: camera and unit information come back on and the back key returns to its final
// handler.
void ScrollController::OnClick_Close_ScrollInfo() {
  if (m_scrollInfoCGC) m_scrollInfoCGC->Direct_Alpha_Down();
  Set_CameraAndUnitInfo(true);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  End_Tutorial(kListCloseStep);
}

// The selection is a shared pointer, so the scroll outlives its row entry while the detail is
// open. The back key now closes only the detail; OnClick_Scroll_Cancel then points it at the list
// again, so leaving both takes two presses.
void ScrollController::Open_Detail(const ScrollPtr& scroll) {
  if (!scroll) return;
  m_selectScroll = scroll;
  const int code = scroll->Get_Code();
  SetText(m_scrollDetail_NameText, ItemCodeManager::Get_Scroll_Name(code));
  SetText(m_scrollDetail_GradeNameText, LanguageManager::Get_Text(kGradeNameText + scroll->Get_Grade()));
  SetText(m_scrollDetail_ExpText, ItemCodeManager::Get_Scroll_Exp(code));
  SetText(m_scrollDetail_SellPriceText, "+ " + UtilManager::CalcMoneyToString(Get_SellPrice(code)));
  if (m_scrollDetailCGC) m_scrollDetailCGC->Alpha_Up(kPanelFadeSpeed);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Scroll_Cancel(); });
}

void ScrollController::OnClick_Scroll_Use() {
  // The local copy keeps the scroll alive through its use, whatever happens to the selection
  // meanwhile. The detail closes afterwards even if Use refused and only showed a notice.
  if (const ScrollPtr scroll = m_selectScroll) scroll->Use();
  OnClick_Scroll_Cancel();
  End_Tutorial(kUseStep);
}

// The common end of use, sale and cancel: the selection is let go and the back key is handed back
// to the list.
void ScrollController::OnClick_Scroll_Cancel() {
  m_selectScroll.reset();
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_ScrollInfo(); });
  if (m_scrollDetailCGC) m_scrollDetailCGC->Direct_Alpha_Down();
}

void ScrollController::OnClick_Scroll_Sell() {
  if (const ScrollPtr scroll = m_selectScroll) {
    const std::string item = "Scroll_" + std::to_string(scroll->Get_Code());
    ServerLink& link = ServerLink::Get();
    // Reports the scroll as spent; the red jelly earned is reported separately by
    // Scroll_Base::Sell.
    link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), platform::ItemCategory::Consumable, item, 1,
                                      platform::ReferenceKind::Stages, "Sell Scroll", item);
    scroll->Sell();
  }
  OnClick_Scroll_Cancel();
}

void ScrollController::Open_RemoveOrCopyCardPanel(Scroll_Base* scroll, RemoveAndCopyPanel::eMode mode,
                                                  std::vector<CardInfoPtr> targets, int maxCount,
                                                  const std::string& caption, float discount) {
  // Kept for Use_PendingUseScroll, which counts the use and takes the scroll out of its row.
  m_PendingUseScroll = Shared(scroll);
  OnClick_Close_ScrollInfo();
  if (m_removeAndCopyPanel) m_removeAndCopyPanel->Open(mode, std::move(targets), maxCount, caption, discount);
}

void ScrollController::Use_PendingUseScroll() {
  // The copy keeps the scroll alive while Release drops its row entry. The use is counted first,
  // and without a pending scroll nothing happens.
  if (const ScrollPtr scroll = m_PendingUseScroll) {
    scroll->Scroll_Use_InGameMission();
    scroll->Release();
  }
}

void ScrollController::Open_Scroll_Shortly_Information(Scroll_Base* scroll, engine::Vec3 position) {
  if (m_shortlyInfoPanel && scroll) m_shortlyInfoPanel->Init(scroll, position);
}

void ScrollController::Close_Scroll_Shortly_Information(Scroll_Base* scroll) {
  if (!m_shortlyInfoPanel || !m_shortlyInfoPanel->Get_IsEnable()) return;
  // A pop-up showing another scroll stays open; one whose scroll is gone is closed whoever asks.
  if (!m_shortlyInfoPanel->Get_Scroll() || m_shortlyInfoPanel->Get_Scroll() == scroll) m_shortlyInfoPanel->Close();
}

void ScrollController::Refresh_Scroll_Shortly_Information_WaveText(Scroll_Base* scroll) {
  // Several scrolls can run at once, so a wave counted by one must not redraw the text of another.
  if (m_shortlyInfoPanel && m_shortlyInfoPanel->Get_IsEnable() && m_shortlyInfoPanel->Get_Scroll() == scroll)
    m_shortlyInfoPanel->Refresh_WaveText();
}
