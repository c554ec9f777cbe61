/*
 * Keeps the candidates and the picks as two card lists and rebuilds the visible rows of both from
 * them after every change. Open loads the candidates, a tap on a row comes back as a move between
 * the lists, and each move ends in Refresh. Confirming applies the mode's edit to the picks, lets
 * the scroll controller use up its pending scroll and then closes; with no picks it takes the
 * cancel path instead. The picks stay in their list after closing until the next Open clears them.
 */
#include "battle_systems/RemoveAndCopyPanel.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardEdits.h"
#include "battle_systems/ScrollController.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace {

using eMode = RemoveAndCopyPanel::eMode;

/// The texts of a mode: the caption above the picks and the count label.
struct stModeTexts {
  int caption;
  int count;
};

stModeTexts TextsOf(eMode mode) {
  switch (mode) {
    case eMode::E_REMOVE: return {3028, 3026};
    case eMode::E_COPY: return {3031, 3030};
    case eMode::E_COPY_AND_SUMMON: return {3039, 3038};
    case eMode::E_DISCOUNT: return {3041, 3040};
  }
  // Reached only by a value outside the enum, which then shows the removal texts.
  return {3028, 3026};
}

// Labels are optional: one that the builder left unset is skipped.
void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

GameManager* Hub() { return GameManager::Instance(); }

/// Moves the first card of that ant code and star from one list to the end of the other.
void Move_First(std::vector<CardInfoPtr>& from, std::vector<CardInfoPtr>& to, int code, int star) {
  // Cards of one code and star can still differ in weapon or cost; the earliest in list order is
  // the one that moves. No match leaves both lists as they were.
  auto it = std::find_if(from.begin(), from.end(),
                         [&](const CardInfoPtr& c) { return c->m_nAntCode == code && c->m_nStar == star; });
  if (it == from.end()) return;
  // The pointer is copied across before the erase, which invalidates the iterator. Both arguments
  // must be different lists, since a push_back into the searched one could invalidate it too.
  to.push_back(*it);
  from.erase(it);
}

}  // namespace

void RemoveAndCopyPanel::Set_CameraCanMove(bool on) {
  if (GameManager* hub = Hub()) hub->Set_CameraAndUnitInfo(on);
}

// ---------------- Opening and the lists ----------------

void RemoveAndCopyPanel::Open(eMode mode, std::vector<CardInfoPtr> targets, int maxCount, const std::string& caption,
                              float discount) {
  m_listRemove_Copy_Dicount.clear();
  SetText(m_targetCaptionText, caption);
  // Mode and maximum must be in place before Refresh, which reads them for the cost badges and the
  // count label.
  m_eMode = mode;
  SetText(m_removeOrCopyCaptionText, LanguageManager::Get_Text(TextsOf(mode).caption));
  // Other modes leave the old percentage standing; only Use_Discount reads it, and that runs in
  // E_DISCOUNT alone.
  if (mode == eMode::E_DISCOUNT) m_fDiscount = discount;
  m_nMaxRemove_Copy_DiscountNum = maxCount;
  // Null entries are dropped before the list is stored, because the refresh and Move_First
  // dereference each card unchecked.
  std::erase(targets, nullptr);
  m_listTarget = std::move(targets);
  Refresh();
  // The fader is looked up at the first opening and kept. Without one, the object is simply
  // switched on here and off in Close.
  if (!m_CGC) m_CGC = gameObject()->GetComponent<CanvasGroupController>();
  if (m_CGC) m_CGC->Direct_AlphaUp();
  else gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Cancel(); });
  Set_CameraCanMove(false);
}

// With two picks and a maximum of three, the mode's count text is followed by "(2 / 3)".
void RemoveAndCopyPanel::Set_RemoveOrCopyNumText() {
  SetText(m_removeOrCopyNumText,
          engine::Format("{0} ({1} / {2})", LanguageManager::Get_Text(TextsOf(m_eMode).count),
                         static_cast<int>(m_listRemove_Copy_Dicount.size()), m_nMaxRemove_Copy_DiscountNum));
}

void RemoveAndCopyPanel::Refresh() {
  Refresh_Deck();
  Refresh_RemoveOrCopy();
  Set_RemoveOrCopyNumText();
}

// Released rows are filled again from the list, so a row carries no state of its own from one
// refresh to the next.
void RemoveAndCopyPanel::Refresh_Deck() {
  card_groups::Release_All(m_listTargetCardContent);
  const bool isEnableCost = m_eMode == eMode::E_DISCOUNT;
  for (const CardInfoPtr& card : m_listTarget)
    Add_DeckAnt(card->m_nAntCode, card->m_nStar, card->m_nWeaponCode, isEnableCost, card->m_nCost);
  card_groups::Sort_ByCode(m_listTargetCardContent);
}

void RemoveAndCopyPanel::Refresh_RemoveOrCopy() {
  card_groups::Release_All(m_listRemoveOrCopyCardContent);
  const bool isEnableCost = m_eMode == eMode::E_DISCOUNT;
  for (const CardInfoPtr& card : m_listRemove_Copy_Dicount)
    Add_RemoveAnt(card->m_nAntCode, card->m_nStar, card->m_nWeaponCode, isEnableCost, card->m_nCost);
  card_groups::Sort_ByCode(m_listRemoveOrCopyCardContent);
}

// Init runs only when Take hands back a row, so the weapon and cost passed on are those of the
// card for which it did.
void RemoveAndCopyPanel::Add_DeckAnt(int code, int star, int weaponCode, bool isEnableCost, int cost) {
  if (RemoveCardContent* row = card_groups::Take<RemoveCardContent>(m_listTargetCardContent, code, star,
                                                                    [this] { return Make_Row(m_deckContentTr); }))
    row->Init(code, star, weaponCode, true, isEnableCost, cost);
}

void RemoveAndCopyPanel::Add_RemoveAnt(int code, int star, int weaponCode, bool isEnableCost, int cost) {
  if (RemoveCardContent* row = card_groups::Take<RemoveCardContent>(
          m_listRemoveOrCopyCardContent, code, star, [this] { return Make_Row(m_removeCardContentTr); }))
    row->Init(code, star, weaponCode, false, isEnableCost, cost);
}

RemoveCardContent* RemoveAndCopyPanel::Make_Row(engine::Object* container) {
  RemoveCardContent* row = m_rowMaker ? m_rowMaker(container) : nullptr;
  // Without a row template the picker still groups its cards, in rows that show nothing.
  if (!row) row = engine::Object::Create("RemoveCardContent", container)->AddComponent<RemoveCardContent>();
  // The row reports its taps through this pointer and ignores them while it is null.
  row->m_panel = this;
  return row;
}

// ---------------- Picks ----------------

bool RemoveAndCopyPanel::Check_RemoveOrCopyCount() const {
  // A maximum of 2 gives true at 0 and 1 picks and false at 2; a maximum of 0 allows no pick.
  return static_cast<int>(m_listRemove_Copy_Dicount.size()) < m_nMaxRemove_Copy_DiscountNum;
}

// The maximum is not tested here: the caller asks Check_RemoveOrCopyCount first, as the row's tap
// does.
void RemoveAndCopyPanel::Move_DeckToRemoveCard(int code, int star) {
  Move_First(m_listTarget, m_listRemove_Copy_Dicount, code, star);
  Refresh();
}

void RemoveAndCopyPanel::Move_RemoveOrCopyCardToDeck(int code, int star) {
  Move_First(m_listRemove_Copy_Dicount, m_listTarget, code, star);
  Refresh();
}

void RemoveAndCopyPanel::OnClik_Reset() { Reset(); }

void RemoveAndCopyPanel::Reset() {
  // Picks return behind the remaining candidates, not to their old places, which changes the card
  // Move_First finds first in a group.
  m_listTarget.insert(m_listTarget.end(), m_listRemove_Copy_Dicount.begin(), m_listRemove_Copy_Dicount.end());
  m_listRemove_Copy_Dicount.clear();
  Refresh();
}

// ---------------- Confirm and cancel ----------------

void RemoveAndCopyPanel::OnClick_Confirm() {
  // Confirming nothing must not cost the player the scroll, so it counts as a cancel.
  if (m_listRemove_Copy_Dicount.empty()) {
    OnClick_Cancel();
    return;
  }
  // The edit comes before the pending scroll is used up and reads the picks directly, so they must
  // not be cleared before this point.
  switch (m_eMode) {
    case eMode::E_REMOVE: Use_RemoveCard(); break;
    case eMode::E_COPY: Use_CopyCard(); break;
    case eMode::E_COPY_AND_SUMMON: Use_CopyAndSummon(); break;
    case eMode::E_DISCOUNT: Use_Discount(); break;
  }
  GameManager* hub = Hub();
  if (hub && hub->m_scrollController) hub->m_scrollController->Use_PendingUseScroll();
  Close();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  Set_CameraCanMove(true);
}

// Applies no edit and leaves the pending scroll unused; the picks are not moved back, as the next
// Open replaces both lists.
void RemoveAndCopyPanel::OnClick_Cancel() {
  Close();
  GameManager* hub = Hub();
  if (hub && hub->m_scrollController) hub->m_scrollController->OnClick_Open_ScrollInfo();
}

void RemoveAndCopyPanel::Close() {
  if (m_CGC) m_CGC->Direct_Alpha_Down();
  else gameObject()->SetActive(false);
}

void RemoveAndCopyPanel::Use_RemoveCard() {
  GameManager* hub = Hub();
  Deck* deck = hub && hub->m_cardController ? hub->m_cardController->m_deck : nullptr;
  if (!deck) return;
  // The deck gets the very pointer the picker was handed, not a code and star.
  for (const CardInfoPtr& card : m_listRemove_Copy_Dicount) deck->Remove_Deck(card);
}

void RemoveAndCopyPanel::Use_CopyCard() {
  GameManager* hub = Hub();
  CardController* hand = hub ? hub->m_cardController : nullptr;
  if (!hand) return;
  // Each pick is copied, so the deck receives a new card and the picked one stays untouched.
  for (const CardInfoPtr& card : m_listRemove_Copy_Dicount) hand->Add_Deck_Ant(card_edits::Copy_Of(*card), true);
}

void RemoveAndCopyPanel::Use_CopyAndSummon() {
  for (const CardInfoPtr& card : m_listRemove_Copy_Dicount) card_edits::Summon_Copy(*card);
}

void RemoveAndCopyPanel::Use_Discount() {
  // The cut goes by ant code, not by card, and is made once per pick.
  for (const CardInfoPtr& card : m_listRemove_Copy_Dicount) card_edits::Cut_Cost(card->m_nAntCode, m_fDiscount);
}
