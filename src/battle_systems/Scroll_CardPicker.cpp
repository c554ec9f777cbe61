// The deck-editing scrolls that hand a choice of cards to the card picker. The scroll is pending from
// the picker's opening; the picker's confirmation uses it up and its cancellation leaves it held.
#include <string>

#include "battle/GameManager.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/Scroll_DeckEditing.h"
#include "core/data/LanguageManager.h"

namespace {

constexpr int kTombUnfitText = 3034;

/// The caption above the candidates, by the pile they come from.
int CaptionOf(Scroll_DeckEditing::ePile pile) {
  switch (pile) {
    case Scroll_DeckEditing::ePile::E_DECK: return 3027;
    case Scroll_DeckEditing::ePile::E_HAND: return 3036;
    case Scroll_DeckEditing::ePile::E_TOMB: return 3037;
  }
  return 3027;
}

}  // namespace

void Scroll_CardPicker::Use_Immediatley() {
  GameManager* hub = GameManager::Instance();
  ScrollController* scrolls = hub ? hub->m_scrollController : nullptr;
  if (!scrolls) return;
  std::vector<CardInfoPtr> targets = Take_Targets();
  const int maxCount = m_pick.isPickAll ? static_cast<int>(targets.size()) : Get_Ability_Floor(0);
  const float discount = m_pick.hasDiscount ? Get_Ability(1) : 0;
  scrolls->Open_RemoveOrCopyCardPanel(this, m_pick.mode, std::move(targets), maxCount,
                                      LanguageManager::Get_Text(CaptionOf(m_pick.pile)), discount);
}

int Scroll_315::Check_Precondition() {
  if (const int refusal = Take_FittingTombCards(listTarget)) return refusal;
  return listTarget.empty() ? kTombUnfitText : 0;
}
