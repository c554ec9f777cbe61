// Composing three equal hand cards into one of the next star, and rerolling the whole hand for a price
// that rises by 10 red jelly with each paid reroll of a wave.
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AnimationController.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace {

// These ids are passed as they stand to the mission, relic, achievement, text and tutorial calls
// below. kComposeRelic is used twice in one compose, first to store the consumed card's data and
// later to trigger the relic, so both calls must keep the same id.
constexpr int kComposeMission = 10;
constexpr int kRerollMissions[] = {6, 25, 26};
constexpr int kComposeRelic = 300;
constexpr int kComposeAchievement = 102;
constexpr int kFreeRerollText = 509;
constexpr int kRedJellyShortText = 3020;
constexpr int kComposeFrames = 8;
constexpr int kTutorialAnt = 100;
constexpr int kTutorialRerollStep = 18;
constexpr int kTutorialCards = 3;

}  // namespace

// ---------------- Composing ----------------

void CardController::OnClick_Compose() {
  // Without a selection nothing changes. Otherwise touch closes here and stays closed across the
  // animated steps, until Draow_DeckToHand_OnlyCompose opens it again.
  if (!m_selectCard) return;
  m_isCardCanTouch = false;
  Compose_Card();
  if (GameManager* hub = Hub(); hub && hub->m_missionController)
    hub->m_missionController->Check_Mission(kComposeMission, 0);
}

// First stage of a compose: takes the first two hand cards that share the selected card's ant code
// and star and sends them to the meeting point. Complete_MoveComposePos then parks both, and
// Draow_DeckToHand_OnlyCompose rebuilds the hand.
void CardController::Compose_Card() {
  Disable_CardEdge();
  for (engine::Object* button : m_arrSpawnBtnObj)
    if (button) button->SetActive(false);
  // Clearing the pair first keeps partners of an earlier compose from being parked again;
  // Complete_MoveComposePos skips null entries.
  m_arrComposeCard = {};
  int found = 0;
  for (Card* card : m_listCard) {
    if (card == m_selectCard || card->Get_AntCode() != m_selectCard->Get_AntCode() ||
        card->Get_Star() != m_selectCard->Get_Star())
      continue;
    m_arrComposeCard[found++] = card;
    if (found == 2) break;
  }
  if (found < 2) return;  // the button shows only with two partners; nothing to compose otherwise
  const engine::Vec3 point = Get_ComposePos();
  m_arrComposeCard[0]->Move_ComposePos(point, true);
  m_arrComposeCard[1]->Move_ComposePos(point, false);
  // The text is taken now, while the partner's view still holds the consumed record; the refill
  // may give that view another one. Ant 100 at star 1 with population 2 and cost 30 gives
  // "100/1/2/30".
  const CardInfo& first = *m_arrComposeCard[0]->Get_CardInfo();
  if (GameManager* hub = Hub(); hub && hub->m_relicController)
    hub->m_relicController->Set_Etc(kComposeRelic, engine::Format("{0}/{1}/{2}/{3}", first.m_nAntCode, first.m_nStar,
                                                                  first.m_nPopulation, first.m_nCost));
}

// Both partners leave the hand in one call and become parked views, ready for the refill. Their
// records are not added to the deck here. The selected card stays in m_listCard, so a hand of
// seven becomes five.
void CardController::Complete_MoveComposePos() {
  const engine::Vec3 pile = m_deck ? Local_Of(m_deck->gameObject()) : engine::Vec3{};
  for (Card* partner : m_arrComposeCard) {
    if (!partner) continue;
    auto it = std::find(m_listCard.begin(), m_listCard.end(), partner);
    // The check matters because erasing the end iterator is undefined behaviour.
    if (it != m_listCard.end()) m_listCard.erase(it);
    partner->Set_Position(pile);
    partner->Set_Active(false);
    m_listDummyCard.push_back(partner);
  }
  if (m_selectCard) m_selectCard->Rot_Compose();
}

void CardController::Start_ComposeAnimation(int _nStar) {
  // Frame names are built once per star and kept. A repeat finds the entry and adds nothing, so
  // the list stays at eight names; star 2 gives Compose_2_0 to Compose_2_7.
  auto [entry, created] = m_dicComposeAnimtationSprite.try_emplace(_nStar);
  if (created)
    for (int i = 0; i < kComposeFrames; ++i) entry->second.push_back(engine::Format("Compose_{0}_{1}", _nStar, i));
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("Compose", true, true);
  if (m_composeAnimation) m_composeAnimation->Play(entry->second);
}

// Last stage: closes the gaps, refills and puts the composed card in the last slot. From a hand of
// five, taking it out leaves slots 0 to 3, two draws fill 4 and 5, and it lands in 6. With an
// empty deck it lands in 4.
void CardController::Draow_DeckToHand_OnlyCompose() {
  Card* composed = m_selectCard;
  if (!composed) return;
  m_listCard.erase(std::remove(m_listCard.begin(), m_listCard.end(), composed), m_listCard.end());
  // Place, card index and drawing order must all follow the position in m_listCard.
  for (int i = 0; i < Get_HandCount(); ++i) {
    m_listCard[i]->Move_Pos(Slot_Pos(i), Slot_Rot(i));
    m_listCard[i]->Set_CardIndex(i);
    m_listCard[i]->SetSiblingIndex(i);
  }
  // A grant may have drawn into the hand during the turn: the refill stops once no parked view is left or
  // the hand, with the composed card, would be full.
  for (int n = 0; n < 2; ++n) {
    // The limit is six because the composed card, out of the list for now, still needs one of the
    // seven slots.
    if (m_deck->IsEmpty() || m_listDummyCard.empty() || Get_HandCount() >= m_nMaxCardNum - 1) break;
    Card* view = m_listDummyCard.front();
    m_listDummyCard.erase(m_listDummyCard.begin());
    const int slot = Get_HandCount();
    view->Reset_Card(slot, Take_Random_Deck(), Slot_Pos(slot), Slot_Rot(slot));
    view->SetSiblingIndex(slot);
    m_listCard.push_back(view);
  }
  const int slot = Get_HandCount();
  composed->Set_CardIndex(slot);
  composed->SetSiblingIndex(slot);
  // Appended after the draws, so its list position equals the slot number given above.
  m_listCard.push_back(composed);
  for (engine::Object* button : m_arrSpawnBtnObj)
    if (button) button->SetActive(true);
  composed->Move_Pos(Slot_Pos(slot), Slot_Rot(slot));
  composed->Check_Cost();
  Check_EqualCard_CardEdge_All();

  // The selection and its panel are cleared before touch reopens, so the next press starts from no
  // selected card.
  m_selectCard = nullptr;
  if (m_cardSelecPanel) m_cardSelecPanel->SetActive(false);
  Set_CameraCanMove(true);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  GameManager* hub = Hub();
  if (hub && hub->m_moneyController) hub->m_moneyController->Set_AllPanelParentToOrigin();
  m_eCardSelectType = eCardSelectType::E_NONE;
  m_isCardCanTouch = true;

  if (hub && hub->m_relicController) hub->m_relicController->Check_UseRelic(kComposeRelic, "");
  Player::Instance().Add_Achievement_Progress(kComposeAchievement, 1);
  End_Tutorial(20);
}

// ---------------- Rerolling ----------------

void CardController::OnClick_Reroll(bool _isFree) {
  // The flag stays set until Co_Reroll ends, so a second press during the deal neither charges
  // again nor collects the same views twice.
  if (m_isCardReroll) return;
  // This path leaves the stored free rerolls, the price and the reroll missions untouched.
  if (_isFree) {
    m_isCardReroll = true;
    Card_Reroll();
    End_Tutorial(8);
    return;
  }
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  // Stored free rerolls go before red jelly and do not raise the price. A refused payment returns
  // before m_isCardReroll is set, so the button keeps working.
  if (m_nFreeRerollCount > 0) {
    --m_nFreeRerollCount;
  } else if (money && !money->Check_Minus_RedJelly(m_nRerollCost, 0)) {
    if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(kRedJellyShortText));
    return;
  } else {
    if (money) money->Add_RedJelly(-m_nRerollCost);
    // The price rises after payment: starting at 10, three paid rerolls cost 10, 20 and 30.
    m_nRerollCost += m_nAddRerollCost;
  }
  m_isCardReroll = true;
  Set_RerollPriceText();
  Card_Reroll();
  if (hub && hub->m_missionController)
    for (int mission : kRerollMissions) hub->m_missionController->Check_Mission(mission, 0);
  End_Tutorial(7);
}

void CardController::Set_RerollPriceText() {
  if (!m_cardRerollCostText) return;
  m_cardRerollCostText->text = m_nFreeRerollCount > 0
                                   ? engine::Format("{0} x{1}", LanguageManager::Get_Text(kFreeRerollText), m_nFreeRerollCount)
                                   : UtilManager::CalcMoneyToString(m_nRerollCost);
}

void CardController::Add_FreeRerollCount(int _nNum) {
  m_nFreeRerollCount += _nNum;
  Set_RerollPriceText();
}

// Every hand record returns to the deck before the first draw, so the deck can supply the whole
// hand, and a card just given back may be drawn again. m_listCard keeps its views and order; only
// their records change.
void CardController::Card_Reroll() {
  m_isCardCanTouch = false;
  m_listExchangeCard.clear();
  const engine::Vec3 pile = m_deck ? Local_Of(m_deck->gameObject()) : engine::Vec3{};
  for (Card* card : m_listCard) {
    card->Enable_CardEdge(false);
    card->Set_Position(pile);
    card->Set_Active(false);
    m_listExchangeCard.push_back(card);
    m_deck->Add_Deck_Ant(card->Get_CardInfo());
  }
  StartCoroutine(Co_Reroll());
}

// During the tutorial's reroll step the first three slots take ant 100 from the deck; a deck with none
// left gives a random record instead.
engine::Routine CardController::Co_Reroll() {
  auto* tutorial = InGameTutorialController::Instance();
  const int n = static_cast<int>(m_listExchangeCard.size());
  for (int i = 0; i < n; ++i) {
    Card* card = m_listExchangeCard[i];
    CardInfoPtr record;
    if (tutorial && tutorial->Get_IsTutorial(kTutorialRerollStep) && i < kTutorialCards) {
      tutorial->Set_Card_Transform(i, card->gameObject());
      const auto& list = m_deck->Get_DeckList();
      auto it = std::find_if(list.begin(), list.end(), [](const CardInfoPtr& c) { return c->m_nAntCode == kTutorialAnt; });
      // The shared pointer is copied, so the record outlives its removal from the deck list below.
      if (it != list.end()) record = *it;
    }
    if (!record) record = m_deck->Get_Random_Deck_Ant();
    // Removed before the next pass, so one deck entry cannot be dealt to two slots.
    m_deck->Remove_Deck(record);
    // The exchange list was filled in hand order, so i is both the slot and the index in
    // m_listCard. Seven cards take at least 0.35 seconds, plus the 0.2 at the end.
    card->Reset_Card(i, record, Slot_Pos(i), Slot_Rot(i));
    co_await engine::WaitSeconds(kRerollWait);
  }
  co_await engine::WaitSeconds(kRerollEndWait);
  m_listExchangeCard.clear();
  m_isCardReroll = false;
  m_isCardCanTouch = true;
  Check_EqualCard_CardEdge_All();
  End_Tutorial(kTutorialRerollStep);
}
