/*
 * Builds the deck-editing scroll of a code and runs the use flow these scrolls share over the
 * deck, hand and tomb. Create finds the code's maker and calls it; Use then asks the scroll's own
 * precondition, runs its effect and, unless it is a picker, releases it. The check must come
 * before the effect, because Scroll_215 and Scroll_315 gather their candidates in the check and
 * consume them in the effect. The pile helpers reach the deck and the tomb through the card
 * controller and treat a missing one as an empty pile, so the precondition refuses the use.
 */
#include "battle_systems/Scroll_DeckEditing.h"

#include <functional>
#include <map>

#include "battle/GameManager.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"

namespace {

using Pile = Scroll_DeckEditing::ePile;
using eMode = RemoveAndCopyPanel::eMode;

constexpr int kPopulationFullText = 3019;
constexpr int kHandEmptyText = 3032;
constexpr int kDeckEmptyText = 3033;
constexpr int kTombEmptyText = 3034;

CardController* Hand() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_cardController : nullptr;
}

Deck* The_Deck() {
  CardController* hand = Hand();
  return hand ? hand->m_deck : nullptr;
}

Tomb* The_Tomb() {
  CardController* hand = Hand();
  return hand ? hand->m_tomb : nullptr;
}

using Maker = std::function<std::shared_ptr<Scroll_Base>()>;

template <class Scroll, class... Args>
Maker Make(Args... args) {
  // The arguments are captured by value, so a maker stays valid after Make returns. Each call
  // builds a new scroll, since scrolls carry state of their own such as candidate lists and wave
  // counts.
  return [=] { return std::make_shared<Scroll>(args...); };
}

Maker Picker(eMode mode, Pile pile, bool isPickAll = false, bool hasDiscount = false) {
  return Make<Scroll_CardPicker>(Scroll_CardPicker::stPick{mode, pile, isPickAll, hasDiscount});
}

const std::map<int, Maker>& Makers() {
  // Built once, on the first call, and holds makers rather than scrolls.
  static const std::map<int, Maker> makers = {
      {16, Picker(eMode::E_REMOVE, Pile::E_DECK)},
      {213, Make<Scroll_CardCopy>(Pile::E_DECK, true)},
      {214, Make<Scroll_CardCopy>(Pile::E_HAND, true)},
      {215, Make<Scroll_215>()},
      {216, Make<Scroll_CardCopy>(Pile::E_TOMB, true)},
      {217, Make<Scroll_CostCut>(Pile::E_DECK)},
      {218, Make<Scroll_CostCut>(Pile::E_HAND)},
      {313, Picker(eMode::E_COPY, Pile::E_DECK)},
      {314, Picker(eMode::E_COPY, Pile::E_HAND)},
      {315, Make<Scroll_315>()},
      {316, Picker(eMode::E_COPY, Pile::E_TOMB)},
      {317, Picker(eMode::E_DISCOUNT, Pile::E_DECK, false, true)},
      {318, Picker(eMode::E_DISCOUNT, Pile::E_HAND, false, true)},
      {321, Make<Scroll_CardCopy>(Pile::E_TOMB, false)},
      {322, Picker(eMode::E_REMOVE, Pile::E_DECK, true)},
  };
  return makers;
}

}  // namespace

std::shared_ptr<Scroll_Base> Scroll_DeckEditing::Create(int code) {
  const auto& makers = Makers();
  auto found = makers.find(code);
  return found == makers.end() ? nullptr : found->second();
}

void Scroll_DeckEditing::Use() {
  // A refusal returns before the effect and before Release, so the player keeps the scroll.
  if (const int refusal = Check_Precondition()) {
    if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(refusal));
    return;
  }
  // The row may hold the last reference; the scroll stays alive until its use is done.
  const std::shared_ptr<Scroll_Base> keep = weak_from_this().lock();
  Use_Immediatley();
  if (!Is_Picker()) Release();
}

// ---------------- Piles ----------------

bool Scroll_DeckEditing::Is_Empty(ePile pile) {
  // The null test comes first in each case, so IsEmpty is not called on a missing pile.
  switch (pile) {
    case ePile::E_DECK: return !The_Deck() || The_Deck()->IsEmpty();
    case ePile::E_HAND: return !Hand() || Hand()->IsEmpty_Hand();
    case ePile::E_TOMB: return !The_Tomb() || The_Tomb()->IsEmpty();
  }
  return true;
}

CardInfoPtr Scroll_DeckEditing::Random_Card(ePile pile) {
  // Covers a missing pile as well as an empty one, which is why the cases below use the pointers
  // without testing them.
  if (Is_Empty(pile)) return nullptr;
  switch (pile) {
    case ePile::E_DECK: return The_Deck()->Get_Random_Deck_Ant();
    case ePile::E_HAND: return Hand()->Get_Random_HandCardInfo();
    case ePile::E_TOMB: return The_Tomb()->Get_Random_Tomb_Ant();
  }
  return nullptr;
}

std::vector<CardInfoPtr> Scroll_DeckEditing::Cards_Of(ePile pile) {
  if (Is_Empty(pile)) return {};
  switch (pile) {
    case ePile::E_DECK: return The_Deck()->Get_DeckList();
    case ePile::E_HAND: return Hand()->Get_HandCardInfoList();
    case ePile::E_TOMB: return The_Tomb()->Get_TombList();
  }
  return {};
}

int Scroll_DeckEditing::Empty_Text(ePile pile) {
  switch (pile) {
    case ePile::E_DECK: return kDeckEmptyText;
    case ePile::E_HAND: return kHandEmptyText;
    case ePile::E_TOMB: return kTombEmptyText;
  }
  return kDeckEmptyText;
}

int Scroll_DeckEditing::Take_FittingTombCards(std::vector<CardInfoPtr>& out) {
  // Cleared before anything can return, so a refusal also leaves the list empty and no candidates
  // of an earlier attempt remain.
  out.clear();
  GameManager* hub = GameManager::Instance();
  // Without a money controller the free population counts as 0, which leads to the refusal below.
  const int free = hub && hub->m_moneyController ? hub->m_moneyController->Get_RemainPopulation() : 0;
  if (free <= 0) return kPopulationFullText;
  if (Tomb* tomb = The_Tomb())
    if (auto fitting = tomb->Get_Population_Random_TombList(free)) out = std::move(*fitting);
  // No fitting card is not a refusal at this point; Scroll_215 and Scroll_315 test the list
  // themselves and answer with their own text.
  return 0;
}
