// The hand's deal, exchange, selection, summons, drag and drop, redraws, grants and wave end. Composing
// and rerolling are in CardController_Compose.cpp.
#include "battle_systems/CardController.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/WaveController.h"
#include "battle_systems/CardEtcInfo.h"
#include "battle_systems/CardInfoPanel.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStoreController.h"
#include "core/data/LanguageManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/NoticeController.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kPopulationFullText = 3019;
constexpr int kRedJellyShortText = 3020;
constexpr int kDeckCaptionText = 3017;
constexpr int kTombCaptionText = 3018;
constexpr int kDeckCaptionIcon = 0;
constexpr int kTombCaptionIcon = 1;
constexpr int kReadyRelic = 207;
// Clear_Wave passes these to the relic controller one by one, in this order, after a wave without
// a counted summon.
constexpr int kNoCardUsedRelics[] = {16, 106, 210, 202, 304, 311, 204};
constexpr engine::Color kZoneLit{1, 1, 1, 1};
// An unlit zone is only transparent, not switched off; Side_Under still finds it by its rectangle.
constexpr engine::Color kZoneUnlit{1, 1, 1, 0};

void Notice(int textCode) {
  if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(textCode));
}

}  // namespace

GameManager* CardController::Hub() const { return GameManager::Instance(); }

// Ends the tutorial step only if it is the one now running, so the callers can call this every
// time without asking first.
void CardController::End_Tutorial(int step) {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(step))
    tutorial->End_Tutorial();
}

void CardController::Set_CameraCanMove(bool on) {
  if (GameManager* hub = Hub()) hub->Set_CameraAndUnitInfo(on);
}

// ---------------- Positions ----------------

engine::Vec3 CardController::Local_Of(const engine::Object* marker) const {
  // Views are moved by localPosition under the card container, so the world position of a marker
  // has to be converted into that space. A missing marker or container gives the origin.
  if (!marker || !m_parentCardTr) return {};
  return m_parentCardTr->InverseTransformPoint(marker->position());
}

engine::Vec3 CardController::Slot_Pos(int index) const {
  // An index beyond the last slot falls back to the last slot, and a negative one to the first.
  return Local_Of(m_arrHandPos[std::clamp(index, 0, m_nMaxCardNum - 1)]);
}

engine::Vec3 CardController::Slot_Rot(int index) const {
  const engine::Object* slot = m_arrHandPos[std::clamp(index, 0, m_nMaxCardNum - 1)];
  return slot ? slot->localEulerAngles : engine::Vec3{};
}

// The compose point is the origin of the card container.
engine::Vec3 CardController::Get_ComposePos() const { return {}; }

// A screen point in the card container's space; the container is neither rotated nor skewed.
engine::Vec3 CardController::ScreenToLocal(engine::Vec2 screenPoint) const {
  auto* rect = m_parentCardTr ? m_parentCardTr->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return screenPoint;
  // The screen positions of local (0,0) and (1,1) give the offset and the pixels per local unit.
  // With the origin at (500, 200) and a unit of (2, 2), a finger at (700, 500) becomes (100, 150).
  const engine::Vec2 origin = rect->LocalToScreen({0, 0});
  const engine::Vec2 unit = rect->LocalToScreen({1, 1}) - origin;
  // A container scaled to zero on either axis would lead to a division by zero, so the origin is
  // returned.
  if (unit.x == 0 || unit.y == 0) return {};
  return {(screenPoint.x - origin.x) / unit.x, (screenPoint.y - origin.y) / unit.y, 0};
}

CardInfoPtr CardController::Take_Random_Deck() {
  CardInfoPtr card = m_deck ? m_deck->Get_Random_Deck_Ant() : nullptr;
  // The record leaves the deck as it is drawn, so a later draw cannot pick it again while it is in
  // the hand. The result is null without a deck or when the deck offers no card.
  if (card) m_deck->Remove_Deck(card);
  return card;
}

// Makes index, slot and list position agree again after a card has left. If the card at 3 of seven
// was played, those at 4, 5 and 6 move to 3, 4 and 5, and slot 6 becomes free.
void CardController::Renumber_Hand() {
  for (int i = 0; i < Get_HandCount(); ++i) {
    m_listCard[i]->Move_Pos(Slot_Pos(i), Slot_Rot(i));
    m_listCard[i]->Set_CardIndex(i);
  }
}

// ---------------- The opening deal and exchange ----------------

void CardController::Init() {
  if (GameManager* hub = Hub()) hub->Set_StageStatus(GameManager::eStatus::E_CHANGE_CARD);
  Set_RerollPriceText();
  // The hand list must be filled before the deal starts, because the coroutine walks through it.
  Make_Hand();
  StartCoroutine(Co_Init_CardDraw());
}

// Puts all views into the hand list, hidden and still without records. m_isHandMade then lets the
// cost and equal-card checks run; before that they return at once.
void CardController::Make_Hand() {
  m_listCard.clear();
  for (Card* card : m_arrAllCard) {
    card->m_controller = this;
    card->Set_Active(false);
    m_listCard.push_back(card);
  }
  m_isHandMade = true;
}

engine::Routine CardController::Co_Init_CardDraw() {
  if (m_cardInitPanelCanvasGroupCtrl) m_cardInitPanelCanvasGroupCtrl->Alpha_Up(3);
  const engine::Vec3 pile = m_deck ? Local_Of(m_deck->gameObject()) : engine::Vec3{};
  for (int i = 0; i < Get_HandCount(); ++i) {
    CardInfoPtr card = Take_Random_Deck();
    if (!card) {
      // A deck shorter than the hand parks the views it cannot fill; the last dealt card ends the deal.
      m_listDummyCard.assign(m_listCard.begin() + i, m_listCard.end());
      // Shrinking the list makes the card at i - 1 the last one for Complete_Deal. It must happen
      // before that card lands, so kDealWait has to stay below the 0.3 s flight in Card::Init.
      m_listCard.resize(i);
      // With no card dealt there is no landing to unlock touch, so it is unlocked here.
      if (m_listCard.empty()) m_isCardCanTouch = true;
      break;
    }
    m_listCard[i]->Init(i, card, pile, Local_Of(m_arrInitDrawPos[i]));
    co_await engine::WaitSeconds(kDealWait);
  }
}

void CardController::Complete_Deal(Card* card) {
  // Each dealt card reports its landing, but only the one with the last index opens the hand for
  // exchange marks.
  if (card->Get_CardIndex() != Get_HandCount() - 1) return;
  m_isCardCanTouch = true;
  End_Tutorial(3);
}

void CardController::OnClick_Card_Init_Confirm() {
  if (!m_isCardCanTouch) return;
  // Read before Check_ChangeCard clears the marks.
  const bool anyMarked =
      std::any_of(m_listCard.begin(), m_listCard.end(), [](const Card* c) { return c->Get_IsExchange(); });
  if (m_cardInitPanelCanvasGroupCtrl) m_cardInitPanelCanvasGroupCtrl->Alpha_Down(1);
  m_isCardCanTouch = false;
  // Touch stays locked on both paths until the last card lands in its hand slot.
  if (!anyMarked) {
    Init_DrawHand();
    return;
  }
  m_listExchangeCard.clear();
  for (Card* card : m_listCard) card->Check_ChangeCard();
  // All marked records go back before the first new one is drawn. So the deck holds at least as
  // many cards as are exchanged, even if it was empty, and a view may get a returned card back.
  for (Card* card : m_listExchangeCard) m_deck->Add_Deck_Ant(card->Get_CardInfo());
  for (Card* card : m_listExchangeCard) card->Exchange_Card(Take_Random_Deck());
  StartCoroutine(Co_Init_ChangeCard());
}

engine::Routine CardController::Co_Init_ChangeCard() {
  // Leaves time for the exchange turns before the whole hand flies to its slots.
  co_await engine::WaitSeconds(kExchangeWait);
  m_listExchangeCard.clear();
  Init_DrawHand();
}

void CardController::Init_DrawHand() {
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("Flip", true, true);
  // The landing of these flights ends each card's opening state and reports to Complete_InitHand.
  for (int i = 0; i < Get_HandCount(); ++i) m_listCard[i]->Move_Hand(Slot_Pos(i), Slot_Rot(i));
  if (GameManager* hub = Hub()) hub->Set_StageStatus(GameManager::eStatus::E_READY);
  if (m_listCard.empty()) m_isCardCanTouch = true;
}

void CardController::Complete_InitHand(Card* card) {
  // Only the last card's landing goes on. Store, mission, the wave countdown and the ready relic
  // therefore start once, with the hand in place.
  if (card->Get_CardIndex() != Get_HandCount() - 1) return;
  m_isCardCanTouch = true;
  Set_CameraCanMove(true);
  GameManager* hub = Hub();
  if (hub && hub->m_storeController) hub->m_storeController->StoreItemUpdate();
  if (hub && hub->m_missionController) hub->m_missionController->Init();
  if (hub && hub->m_waveController) {
    hub->m_waveController->Enable_MonsterAppearanceInfo();
    hub->m_waveController->Start_WaveReadyTickTime();
  }
  if (hub && hub->m_relicController) hub->m_relicController->Check_UseRelic(kReadyRelic, "");
  End_Tutorial(4);
}

// ---------------- Tap selection ----------------

void CardController::Select_Card(Card* card) {
  // Locked until a flight lands: Move_Center for a new selection, Move_Origin for a card put back.
  m_isCardCanTouch = false;
  if (m_cardSelecPanel) m_cardSelecPanel->SetActive(true);
  Set_CameraCanMove(false);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_CardSelectPanel(); });
  // Also hides the compose button, so it must run before Check_Equal_Card, which may show the
  // button again.
  Disable_CardEdge();
  // A second tap on the selected card puts it back. OnClick_CardSelectPanel uses this to close the
  // selection.
  if (m_selectCard == card) {
    Deselect(card);
    return;
  }
  if (m_selectCard) {
    const int i = m_selectCard->Get_CardIndex();
    // The former selection is still enlarged at the centre, and Move_EqualCard does not rescale,
    // so this flight is what shrinks it. If it equals the new card it stays lifted by kEqualLift.
    m_selectCard->Move_Origin(Slot_Pos(i), Slot_Rot(i), true, card->Get_AntCode(), card->Get_Star(), kEqualLift);
  }
  m_selectCard = card;
  card->Move_Center(Local_Of(m_cardCenterTr));
  if (m_cardEtcInfo) m_cardEtcInfo->Init(card->Get_ClassType(), card->Get_AntCode(), card->Get_WeaponCode());
  Check_Equal_Card(card);
  if (GameManager* hub = Hub(); hub && hub->m_moneyController) hub->m_moneyController->Set_AllPanelParent(m_cardSelecPanel);
  // While this is set, a press on a card cannot become a drag.
  m_eCardSelectType = eCardSelectType::E_CLICK;
}

void CardController::Deselect(Card* card) {
  // The other cards may be lifted as matches, so they are sent back to their plain slots. Only the
  // deselected card's own flight unlocks touch.
  for (Card* other : m_listCard)
    if (other != card) other->Move_Pos(Slot_Pos(other->Get_CardIndex()), Slot_Rot(other->Get_CardIndex()));
  card->Move_Origin(Slot_Pos(card->Get_CardIndex()), Slot_Rot(card->Get_CardIndex()));
  m_selectCard = nullptr;
  if (m_cardSelecPanel) m_cardSelecPanel->SetActive(false);
  Set_CameraCanMove(true);
  if (GameManager* hub = Hub(); hub && hub->m_moneyController) hub->m_moneyController->Set_AllPanelParentToOrigin();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  m_eCardSelectType = eCardSelectType::E_NONE;
  // Select_Card turned all edges off, so sets of three are lit again here.
  Check_EqualCard_CardEdge_All();
}

void CardController::Check_Equal_Card(Card* selected) {
  // Star 3 is the top, so such a card has nothing to be composed with.
  if (selected->Get_Star() > 2) return;
  int matches = 0;
  for (Card* other : m_listCard)
    if (other != selected &&
        other->Move_EqualCard(selected, Slot_Pos(other->Get_CardIndex()), Slot_Rot(other->Get_CardIndex())))
      ++matches;
  // One match already lights the selected card; composing needs two, which makes three equal cards
  // with the selected one.
  if (matches >= 1) selected->Enable_CardEdge(true);
  if (matches >= 2 && m_composeBtnObj) m_composeBtnObj->SetActive(true);
}

void CardController::OnClick_CardSelectPanel() {
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (m_isCardCanTouch && m_selectCard) Select_Card(m_selectCard);
}

void CardController::OnClick_DeckInfo() {
  if (m_cardInfoPanel && m_deck)
    m_cardInfoPanel->Open(m_deck->Get_DeckList(), LanguageManager::Get_Text(kDeckCaptionText), kDeckCaptionIcon, true,
                          false);
}

void CardController::OnClick_TombInfo() {
  if (m_cardInfoPanel && m_tomb)
    m_cardInfoPanel->Open(m_tomb->Get_TombList(), LanguageManager::Get_Text(kTombCaptionText), kTombCaptionIcon, false,
                          false);
}

// ---------------- Summons ----------------

bool CardController::Check_CanSpawn(const CardInfo& card) const {
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  if (!money) return true;
  if (!money->IsPossiblePopulation(card.m_nPopulation)) {
    Notice(kPopulationFullText);
    return false;
  }
  if (!money->Check_Minus_RedJelly(card.m_nCost, 0)) {
    Notice(kRedJellyShortText);
    return false;
  }
  return true;
}

void CardController::Spawn_SelectCard(int direction) {
  GameManager* hub = Hub();
  // Expects a selected card with a record that has passed Check_CanSpawn, as nothing is tested
  // again before the charge.
  const CardInfo& card = *m_selectCard->Get_CardInfo();
  if (hub && hub->m_moneyController) {
    hub->m_moneyController->Set_AllPanelParentToOrigin();
    hub->m_moneyController->Add_Curr_Population(card.m_nPopulation);
    hub->m_moneyController->Add_RedJelly(-card.m_nCost);
  }
  // End_MoveFinger passes its eFingerPoint through the same int, so the left and right values of
  // that enum must match those of eDirection.
  if (hub) hub->Spawn_Ant(static_cast<GameManager::eDirection>(direction), card);
  // m_selectCard stays set afterwards, because Draw_DeckToHand needs it to find the view to refill
  // when the flight to the pile ends.
  Return_Deck();
  // Only summons during the battle count; one made in the ready phase still leaves the wave
  // without a used card for Clear_Wave.
  if (hub && hub->Get_StageStatus() == GameManager::eStatus::E_BATTLE) ++m_nUsingCard_Wave;
}

void CardController::OnClick_SpawnAnt(int _nDirect) {
  if (!m_isCardCanTouch || !m_selectCard) return;
  if (!Check_CanSpawn(*m_selectCard->Get_CardInfo())) return;
  Set_CameraCanMove(true);
  // Touch opens again when the refilled view lands, or in Draw_DeckToHand if there is nothing to
  // draw.
  m_isCardCanTouch = false;
  if (m_cardSelecPanel) m_cardSelecPanel->SetActive(false);
  Spawn_SelectCard(_nDirect);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  End_Tutorial(6);
}

// ---------------- Drag and drop ----------------

void CardController::Select_Card_MoveFingerPoint(Card* card) {
  m_isCardCanTouch = false;
  if (m_cardSelectPanel_MoveFinger) m_cardSelectPanel_MoveFinger->SetActive(true);
  Set_CameraCanMove(false);
  UtilManager::Instance().Set_IsEscape(false);
  if (GameManager* hub = Hub(); hub && hub->m_moneyController)
    hub->m_moneyController->Set_AllPanelParent(m_cardSelectPanel_MoveFinger);
  m_selectCard = card;
  if (engine::Input::touchCount() > 0) {
    // The card jumps to the finger only while the touch is still down; a touch that has just ended
    // leaves it where it is.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved ||
        touch.phase == engine::TouchPhase::Stationary) {
      m_vecMousePoint = touch.position;
      card->Move_FingerPoint(ScreenToLocal(m_vecMousePoint));
    }
  }
  m_isMoveFinger = true;
  // No side is chosen until the finger moves, so letting go at once puts the card back.
  m_eFingerPoint = eFingerPoint::E_NONE;
  m_eCardSelectType = eCardSelectType::E_DRAG;
  Light_DropZones(eFingerPoint::E_NONE);
}

void CardController::Update() {
  if (m_isMoveFinger) Update_MoveFinger();
}

void CardController::Update_MoveFinger() {
  GameManager* hub = Hub();
  // The end of the battle ends the drag here without waiting for the finger to lift.
  if (hub && hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER) {
    End_MoveFinger();
    return;
  }
  if (engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  // A resting finger keeps the last position and side, and the release uses that side. The release
  // itself arrives through Card::OnPointer_Up.
  if (touch.phase != engine::TouchPhase::Moved || !m_selectCard) return;
  m_vecMousePoint = touch.position;
  m_selectCard->Set_Position(ScreenToLocal(m_vecMousePoint));
  m_eFingerPoint = Side_Under(m_vecMousePoint);
  Light_DropZones(m_eFingerPoint);
}

// The drop zones are the drag panel's "LeftPanel" and "RightPanel"; the card under the finger lies over
// them, so the zones are found by their rectangles rather than by what is on top.
CardController::eFingerPoint CardController::Side_Under(engine::Vec2 screenPoint) const {
  const struct { engine::Image* zone; eFingerPoint side; } zones[] = {
      {m_moveFinger_LeftImage, eFingerPoint::E_LEFT}, {m_moveFinger_RightImage, eFingerPoint::E_RIGHT}};
  for (const auto& z : zones) {
    if (!z.zone) continue;
    auto* rect = z.zone->gameObject()->GetComponent<engine::RectTransform>();
    // The left zone is tested first and wins where the two overlap.
    if (rect && rect->ScreenRect().Contains(screenPoint)) return z.side;
  }
  return eFingerPoint::E_NONE;
}

void CardController::Light_DropZones(eFingerPoint side) {
  if (m_moveFinger_LeftImage) m_moveFinger_LeftImage->color = side == eFingerPoint::E_LEFT ? kZoneLit : kZoneUnlit;
  if (m_moveFinger_RightImage) m_moveFinger_RightImage->color = side == eFingerPoint::E_RIGHT ? kZoneLit : kZoneUnlit;
}

void CardController::End_MoveFinger() {
  m_isMoveFinger = false;
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  // The drag flag is already down, so a call without a selected card just stops the polling.
  if (!m_selectCard) return;
  // After the battle a drop never summons, whichever zone the finger was over.
  if (hub && hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER) {
    const int i = m_selectCard->Get_CardIndex();
    m_selectCard->Move_Origin(Slot_Pos(i), Slot_Rot(i));
    if (money) money->Set_AllPanelParentToOrigin();
    if (m_cardSelectPanel_MoveFinger) m_cardSelectPanel_MoveFinger->SetActive(false);
    m_selectCard = nullptr;
    return;
  }
  m_isCardCanTouch = false;
  const bool onSide = m_eFingerPoint != eFingerPoint::E_NONE;
  // The side is tested first, so a drop outside both zones brings up no notice about population or
  // jelly.
  if (onSide && Check_CanSpawn(*m_selectCard->Get_CardInfo())) {
    Spawn_SelectCard(static_cast<int>(m_eFingerPoint));
  } else {
    const int i = m_selectCard->Get_CardIndex();
    m_selectCard->Move_Origin(Slot_Pos(i), Slot_Rot(i));
    Check_EqualCard_CardEdge_All();
    // Cleared at once because no refill follows. After a summon it is Draw_DeckToHand that clears
    // it.
    m_selectCard = nullptr;
  }
  m_eCardSelectType = eCardSelectType::E_NONE;
  // Spawn_SelectCard has already done this for a summon; the card that was put back needs it here.
  if (money) money->Set_AllPanelParentToOrigin();
  Set_CameraCanMove(true);
  UtilManager::Instance().Set_IsEscape(true);
  if (m_cardSelectPanel_MoveFinger) m_cardSelectPanel_MoveFinger->SetActive(false);
}

// ---------------- Return, redraw and grants ----------------

void CardController::Return_Deck() {
  // Must run while the played view is still in the hand list, or its edge would stay lit.
  Disable_CardEdge();
  Card* played = m_selectCard;
  // The record returns to the deck before the refill is drawn, so the card just played can come
  // straight back.
  m_deck->Add_Deck_Ant(played->Get_CardInfo());
  played->Move_Deck(Local_Of(m_deck->gameObject()));
  auto it = std::find(m_listCard.begin(), m_listCard.end(), played);
  // The remaining cards keep their old indices and slots until Renumber_Hand closes the gap.
  if (it != m_listCard.end()) m_listCard.erase(it);
}

void CardController::Draw_DeckToHand() {
  Card* played = m_selectCard;
  if (!played) return;
  // With nothing to draw, the view is parked for a later Add_Deck_Ant. No flight follows, so touch
  // is unlocked here.
  if (m_deck->IsEmpty()) {
    m_listDummyCard.push_back(played);
    m_selectCard = nullptr;
    Check_EqualCard_CardEdge_All();
    m_isCardCanTouch = true;
    return;
  }
  Renumber_Hand();
  // Taken after the played view has left the list: with six cards remaining, the refill goes to
  // slot 6.
  const int slot = Get_HandCount();
  played->Reset_Card(slot, Take_Random_Deck(), Slot_Pos(slot), Slot_Rot(slot));
  m_listCard.push_back(played);
  m_selectCard = nullptr;
  Check_EqualCard_CardEdge_All();
}

void CardController::Add_Deck_Ant(CardInfoPtr card, bool _isAutoDraw) {
  if (!m_deck || !card) return;
  m_deck->Add_Deck_Ant(std::move(card));
  // A view is parked only between actions; during a summon's flight or a compose turn there may be none.
  if (!_isAutoDraw || Get_HandCount() >= m_nMaxCardNum || m_listDummyCard.empty()) return;
  Renumber_Hand();
  Card* view = m_listDummyCard.front();
  m_listDummyCard.erase(m_listDummyCard.begin());
  const int slot = Get_HandCount();
  m_listCard.push_back(view);
  // The view gets a random card from the deck, which need not be the one just added.
  view->Reset_Card(slot, Take_Random_Deck(), Slot_Pos(slot), Slot_Rot(slot));
}

void CardController::Return_Tomb(int _nAntCode, int _nAntStar, int _nWeaponCode, int _nPopulation, int _nCost) {
  // An ant whose code and star the tomb already reports is not added again; the weapon and cost
  // play no part in the test.
  if (!m_tomb || m_tomb->Check_Equal_Ant(_nAntCode, _nAntStar)) return;
  m_tomb->Add_Tomb(_nAntCode, _nAntStar, _nWeaponCode, _nPopulation, _nCost);
}

// ---------------- Edges ----------------

bool CardController::Check_EqualCard_CardEdge(int _nCode, int _nStar, int _nEqualNum) const {
  // Stars above 2 never match, in line with Check_Equal_Card. The count covers the whole hand,
  // including the card that asks.
  if (_nStar > 2 || !m_isHandMade) return false;
  const auto n = std::count_if(m_listCard.begin(), m_listCard.end(),
                               [&](const Card* c) { return c->Get_AntCode() == _nCode && c->Get_Star() == _nStar; });
  return n >= _nEqualNum;
}

void CardController::Check_EqualCard_CardEdge_All() {
  // Lights edges but clears none; a caller that may have outdated ones runs Disable_CardEdge
  // first.
  for (Card* card : m_listCard) card->Check_EqualCard_CardEdge();
}

void CardController::Disable_CardEdge() {
  for (Card* card : m_listCard) card->Enable_CardEdge(false);
  if (m_composeBtnObj) m_composeBtnObj->SetActive(false);
}

const std::string& CardController::Get_CardEdgeSprite(int _nLevel) const {
  return m_arrCardEdgeSprite[std::clamp(_nLevel, 0, m_nMaxStar)];
}

// ---------------- Answers to other battle parts ----------------

void CardController::Clear_Wave() {
  GameManager* hub = Hub();
  // Must come before the counter is reset below, or every wave would look like one without a used
  // card.
  if (m_nUsingCard_Wave <= 0 && hub && hub->m_relicController)
    for (int trigger : kNoCardUsedRelics) hub->m_relicController->Check_UseRelic(trigger, "");
  // The reroll price drops back to its starting step for the next wave, before the label is
  // redrawn.
  m_nRerollCost = m_nAddRerollCost;
  Set_RerollPriceText();
  m_nUsingCard_Wave = 0;
}

void CardController::Check_Cost() {
  // May be called before the opening deal, when there is no hand to colour yet.
  if (!m_isHandMade) return;
  for (Card* card : m_listCard) card->Check_Cost();
}

void CardController::Check_Card_Pos_Z() {
  for (Card* card : m_listCard) card->Check_Pos_Z();
}

CardInfoPtr CardController::Get_Random_HandCardInfo() const {
  if (IsEmpty_Hand()) return nullptr;
  // Relies on Range leaving out its upper bound: five cards give an index from 0 to 4. The result
  // points to the hand's own record, so a change to it changes the card.
  return m_listCard[engine::Random::Range(0, Get_HandCount())]->Get_CardInfo();
}

std::vector<CardInfoPtr> CardController::Get_HandCardInfoList() const {
  // The list is new but its pointers lead to the hand's records, so reordering it leaves the hand
  // alone while editing a record does not.
  std::vector<CardInfoPtr> out;
  for (const Card* card : m_listCard) out.push_back(card->Get_CardInfo());
  return out;
}

void CardController::Reset_HandCardCost(int _nCode) {
  for (Card* card : m_listCard)
    if (card->Get_AntCode() == _nCode) {
      // The record is updated before the text, which is read from it. The colour of the cost is
      // left to Check_Cost.
      card->Get_CardInfo()->Reset_Cost();
      card->Reset_CardText_Cost();
    }
}

void CardController::Reset_HandCardCost_All() {
  for (Card* card : m_listCard) {
    card->Get_CardInfo()->Reset_Cost();
    card->Reset_CardText_Cost();
  }
}

void CardController::Reset_DeckCardCost_All() {
  if (m_deck) m_deck->Reset_DeckCardCost();
}

void CardController::Reset_HandCardStats_All() {
  // Redraws only the numbers, using the class each view kept from its last Draw_Face.
  for (Card* card : m_listCard) card->Reset_Card_StatsText();
}
