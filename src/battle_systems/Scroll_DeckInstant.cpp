// The deck-editing scrolls that act at once: copies into the deck, summons from the tomb and cost cuts.
// Each repeats its step as many times as its first ability value, drawing its card afresh every time.
#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardEdits.h"
#include "battle_systems/Scroll_DeckEditing.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace {

constexpr int kTombUnfitText = 3034;
constexpr int kCostCutText = 3035;

void Show_CardNotice(const CardInfo& card) {
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_CARD,
                            engine::Format("{0}/{1}/{2}", ItemCodeManager::Get_AntGrade(card.m_nAntCode), card.m_nStar,
                                           card.m_nAntCode));
}

}  // namespace

void Scroll_CardCopy::Use_Immediatley() {
  GameManager* hub = GameManager::Instance();
  CardController* hand = hub ? hub->m_cardController : nullptr;
  if (!hand) return;
  for (int i = 0; i < Get_Ability_Floor(0); ++i) {
    const CardInfoPtr source = Random_Card(m_ePile);
    if (!source) return;
    const CardInfoPtr copy = m_isKeepSourceCost
                                 ? card_edits::Copy_Of(*source)
                                 : std::make_shared<CardInfo>(source->m_nAntCode, source->m_nStar, source->m_nPopulation);
    hand->Add_Deck_Ant(copy, true);
    Show_CardNotice(*copy);
  }
}

void Scroll_CostCut::Use_Immediatley() {
  for (int i = 0; i < Get_Ability_Floor(0); ++i) {
    const CardInfoPtr card = Random_Card(m_ePile);
    if (!card) return;
    const int code = card->m_nAntCode;
    card_edits::Cut_Cost(code, Get_Ability(1));
    if (auto* notices = NoticeController::Instance())
      notices->Set_Notice(engine::Format(LanguageManager::Get_Text(kCostCutText), ItemCodeManager::Get_AntName(code)));
  }
}

int Scroll_215::Check_Precondition() {
  if (const int refusal = Take_FittingTombCards(m_listCardInfo)) return refusal;
  // Each summon takes a distinct tomb card, so the scroll needs as many as it summons.
  if (m_listCardInfo.empty() || Get_Ability(0) > static_cast<float>(m_listCardInfo.size())) {
    m_listCardInfo.clear();
    return kTombUnfitText;
  }
  return 0;
}

void Scroll_215::Use_Immediatley() {
  for (int i = 0; i < Get_Ability_Floor(0) && !m_listCardInfo.empty(); ++i) {
    const auto pick = m_listCardInfo.begin() + engine::Random::Range(0, static_cast<int>(m_listCardInfo.size()));
    card_edits::Summon_Copy(**pick);
    m_listCardInfo.erase(pick);
  }
  m_listCardInfo.clear();
}
