/*
 * Draws a card record onto one view of the hand, flies that view about with tweens, and reads
 * touches on it as taps or drags. A flight with a completion reports to the controller, which then
 * unlocks touch, draws the next card or goes on with composing. m_isInit stays true until the
 * flight started by Move_Hand lands; until then presses are refused and only exchange marks are
 * taken. Update polls the touch before it advances the hold, and m_fDownTime above zero marks a
 * press that was accepted.
 */
#include "battle_systems/Card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/TextColor.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "lobby/card/CardFigure.h"
#include "lobby/card/CardFrame.h"
#include "units/StatsManager.h"

namespace {

constexpr engine::Color kCostAffordable{50 / 255.0f, 1, 50 / 255.0f, 1};
constexpr engine::Color kCostShort{1, 50 / 255.0f, 50 / 255.0f, 1};
constexpr float kTapHoldTime = 0.1f;  // a press while a card is selected can only be a tap
constexpr float kCenterLift = 50;
// Turns are relative, so a full 360 degrees leaves the face pointing forward again.
constexpr float kFullTurn = 360;
constexpr float kFigureScaleDivisor = 1.2f;  // the hand's faces are smaller than the other card views

void Play_Flip() {
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("Flip", true, true);
}

bool Tutorial_Runs() {
  auto* tutorial = InGameTutorialController::Instance();
  return tutorial && tutorial->Get_IsTutorial(-1);
}

// Without a GameManager the battle counts as still running, so taps and drags keep working.
bool Battle_Over() {
  GameManager* hub = GameManager::Instance();
  return hub && hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER;
}

StatsManager* Stats() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_statsManager : nullptr;
}

}  // namespace

// ---------------- Showing a record ----------------

void Card::Init(int _nCardIndex, CardInfoPtr _cardInfo, engine::Vec3 _startPos, engine::Vec3 _vecInitDrawPos) {
  // The index is stored before the flight starts, because Complete_Deal reads it on landing to
  // tell whether this was the last card dealt.
  m_nCardIndex = _nCardIndex;
  m_cardInfo = std::move(_cardInfo);
  Draw_Face();
  gameObject()->localPosition = _startPos;
  gameObject()->localScale = {1, 1, 1};
  Set_Active(true);
  Play_Flip();
  engine::Tween::LocalMove(gameObject(), _vecInitDrawPos, 0.3f).OnComplete([this] { Complete_Init(); });
}

// Reuses the view for another record. After Move_Deck the view sits at the pile shrunk towards
// scale 0, and Move_DeckToHand grows it back to 1 on the way to its slot.
void Card::Reset_Card(int _nCardIndex, CardInfoPtr _cardInfo, engine::Vec3 _vecMovePos, engine::Vec3 _rot) {
  m_nCardIndex = _nCardIndex;
  m_cardInfo = std::move(_cardInfo);
  Set_Active(true);
  Draw_Face();
  Move_DeckToHand(_vecMovePos, _rot);
}

void Card::Exchange_Card(CardInfoPtr _cardInfo) {
  // The record changes at once, so the getters already answer for the new card while the old face
  // is still showing.
  m_cardInfo = std::move(_cardInfo);
  Play_Flip();
  engine::Tween::Rotate(gameObject(), {0, kFullTurn, 0}, 0.5f).SetRelative().SetEase("easeInOutBack");
  StartCoroutine(Co_Exchange(0.5f));
}

engine::Routine Card::Co_Exchange(float duration) {
  // Waits half the turn, 0.25 s of 0.5 s, so the mark disappears and the new face appears in
  // mid-turn.
  co_await engine::WaitSeconds(duration * 0.5f);
  if (m_exchangePanel) m_exchangePanel->SetActive(false);
  Draw_Face();
}

void Card::Draw_Face() {
  if (!m_cardInfo) return;
  const int code = m_cardInfo->m_nAntCode;
  const int grade = ItemCodeManager::Get_AntGrade(code);
  // The class must be set before Reset_Card_StatsText runs below, since hp, attack and defence are
  // looked up by it.
  m_eClassType = ItemCodeManager::Get_Ant_Class(code);
  // The figure and the star row use this converted star, while the skill text takes the record's
  // own star.
  const int shownStar = ItemCodeManager::Get_Ant_CalcStar(m_cardInfo->m_nStar);
  card_view::Show_Figure(m_skeletonGraphic_Level, m_skeletonUIPOs, "UI_Ant", code, shownStar, m_cardInfo->m_nWeaponCode,
                         kFigureScaleDivisor);
  if (m_nameText)
    m_nameText->text = engine::Format("<color=#{0}>{1}</color>", TextColor::Get_GradeColorToSting(grade),
                                      ItemCodeManager::Get_AntName(code));
  if (m_skillExpText) m_skillExpText->text = ItemCodeManager::Get_Ant_SkillExp(code, m_cardInfo->m_nStar);
  if (m_classText) m_classText->text = ItemCodeManager::Get_ClassToString(m_eClassType);
  if (m_classImage) m_classImage->sprite = engine::Format("Icon_Class_{0}", static_cast<int>(m_eClassType));
  if (m_populationText) m_populationText->text = std::to_string(m_cardInfo->m_nPopulation);
  // At most one entry is on, the one whose index equals the shown star; a star outside the array
  // turns them all off.
  for (int i = 0; i < static_cast<int>(m_arrStar.size()); ++i)
    if (m_arrStar[i]) m_arrStar[i]->SetActive(i == shownStar);
  Reset_CardText_Cost();
  Reset_Card_StatsText();
  card_view::Show_Frame({m_cardBGImage, m_nameBGImage, m_populationImage, m_unitBGImage, m_expBGImage},
                        ItemCodeManager::Get_AntGrade_ToString(code));
  if (m_atkPointIconImage) m_atkPointIconImage->sprite = card_view::Get_AtkPointSprite(code);
}

void Card::Reset_CardText_Cost() {
  if (m_costText && m_cardInfo) m_costText->text = UtilManager::CalcMoneyToString(m_cardInfo->m_nCost);
}

void Card::Reset_Card_StatsText() {
  StatsManager* stats = Stats();
  if (!m_cardInfo) return;
  const int code = m_cardInfo->m_nAntCode;
  // With no stats manager the face shows zeros rather than keeping the numbers of the card shown
  // before.
  float hp = stats ? stats->Get_Ant_Hp(m_eClassType, code) : 0;
  float atk = stats ? stats->Get_Ant_AttackPoint(m_eClassType, code) : 0;
  // The coefficients multiply up from star 0 through the card's own star: a star 2 card gets the
  // base value times those of 0, 1 and 2. Defence is not scaled by star.
  for (int n = 0; n <= m_cardInfo->m_nStar; ++n) {
    const float factor = ItemCodeManager::Get_CardStar_Coefficient(n);
    hp *= factor;
    atk *= factor;
  }
  if (m_hpText) m_hpText->text = UtilManager::CalcMoneyToString(hp);
  if (m_atkText) m_atkText->text = UtilManager::CalcMoneyToString(atk);
  const AI_Base::eDefenseType kinds[] = {AI_Base::eDefenseType::E_PHYSICAL, AI_Base::eDefenseType::E_MAGICAL};
  for (size_t i = 0; i < m_defText.size(); ++i)
    if (m_defText[i])
      m_defText[i]->text = UtilManager::CalcMoneyToString(stats ? stats->Get_Ant_Def(kinds[i], m_eClassType, code) : 0);
}

void Card::Check_Cost() {
  if (!m_costText || !m_cardInfo) return;
  GameManager* hub = GameManager::Instance();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  // With no money controller every cost counts as affordable. The call serves as a test here; the
  // jelly is spent in the controller's Spawn_SelectCard.
  const bool affordable = !money || money->Check_Minus_RedJelly(m_cardInfo->m_nCost, 0);
  m_costText->color = affordable ? kCostAffordable : kCostShort;
}

int Card::Get_AntGrade() const { return m_cardInfo ? ItemCodeManager::Get_AntGrade(m_cardInfo->m_nAntCode) : 0; }

// ---------------- Edge, marks and small setters ----------------

void Card::Enable_CardEdge(bool on) {
  if (!m_cardEdgeImage) return;
  m_cardEdgeImage->gameObject()->SetActive(on);
  // A view without a record has star -1, which the clamp turns into 0.
  if (on && m_controller) m_cardEdgeImage->sprite = m_controller->Get_CardEdgeSprite(std::clamp(Get_Star(), 0, 3));
}

bool Card::Get_IsEdgeLit() const { return m_cardEdgeImage && m_cardEdgeImage->gameObject()->activeSelf(); }

void Card::Check_EqualCard_CardEdge() {
  // Needs three cards of this code and star in the hand, this one included. It only ever lights
  // the edge, so an outdated one has to be cleared through Disable_CardEdge first.
  if (m_controller && m_controller->Check_EqualCard_CardEdge(Get_AntCode(), Get_Star(), 3)) Enable_CardEdge(true);
}

void Card::Check_ChangeCard() {
  // Clearing the mark hands the view over once per marking. Whoever needs Get_IsExchange must read
  // it before this runs.
  if (!m_isExchangeCard) return;
  m_isExchangeCard = false;
  if (m_controller) m_controller->Add_ExchangeCard(this);
}

void Card::OnClick_ChangeCard() {
  // Marks can be toggled from the landing of the last dealt card until the confirm, which locks
  // touch again.
  if (!m_controller || !m_controller->Get_IsCardCanTouch() || !m_isInit) return;
  m_isExchangeCard = !m_isExchangeCard;
  if (m_exchangePanel) m_exchangePanel->SetActive(m_isExchangeCard);
}

void Card::Check_Pos_Z() {
  if (gameObject()->localPosition.z < 0) gameObject()->localPosition.z = 0;
}

void Card::Set_Active(bool on) { gameObject()->SetActive(on); }

void Card::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }

void Card::Set_Position(engine::Vec3 local) { gameObject()->localPosition = local; }

void Card::Set_Scale(float scale) { gameObject()->localScale = {scale, scale, scale}; }

// ---------------- Moves ----------------

void Card::Move_DeckToHand(engine::Vec3 pos, engine::Vec3 rot) {
  gameObject()->localEulerAngles = rot;
  Play_Flip();
  engine::Tween::Scale(gameObject(), 1.0f, 0.05f);
  engine::Tween::LocalMove(gameObject(), {pos.x, pos.y, 0}, 0.1f).OnComplete([this] { Complete_Move_DeckToHand(); });
}

void Card::Move_Hand(engine::Vec3 pos, engine::Vec3 rot) {
  gameObject()->localEulerAngles = rot;
  engine::Tween::LocalMove(gameObject(), {pos.x, pos.y, 0}, 0.2f).OnComplete([this] { Complete_Init_MoveHand(); });
}

// Has no completion and so never unlocks touch; a caller that locked it needs another flight to
// open it again.
void Card::Move_Pos(engine::Vec3 pos, engine::Vec3 rot) {
  gameObject()->localEulerAngles = rot;
  engine::Tween::Scale(gameObject(), 1.0f, 0.2f);
  engine::Tween::LocalMove(gameObject(), {pos.x, pos.y, 0}, 0.2f);
}

// Equal means the same code and star; the weapon is not compared. A card that does not match flies
// to its plain slot with the edge off, which also settles a card lifted for an earlier selection.
bool Card::Move_EqualCard(const Card* selected, engine::Vec3 pos, engine::Vec3 rot) {
  const bool equal = selected && Get_AntCode() == selected->Get_AntCode() && Get_Star() == selected->Get_Star();
  Enable_CardEdge(equal);
  gameObject()->localEulerAngles = rot;
  const engine::Vec3 to = equal ? engine::Vec3{pos.x, pos.y + CardController::kEqualLift, pos.z} : pos;
  engine::Tween::LocalMove(gameObject(), to, 0.05f);
  return equal;
}

void Card::Move_Center(engine::Vec3 pos) {
  gameObject()->localEulerAngles = {};
  Play_Flip();
  engine::Tween::Scale(gameObject(), 1.5f, 0.05f);
  engine::Tween::LocalMove(gameObject(), {pos.x, pos.y + kCenterLift, 0}, 0.1f).OnComplete([this] {
    Complete_Move_Center();
  });
  // Step 19 ends as the flight starts, whereas step 5 waits for the landing in
  // Complete_Move_Center.
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(19))
    tutorial->End_Tutorial();
}

void Card::Move_FingerPoint(engine::Vec3 pos) {
  gameObject()->localEulerAngles = {};
  // Set directly, without a tween, so the card is under the finger in the same frame.
  gameObject()->localPosition = pos;
  Set_Scale(1.2f);
  Play_Flip();
}

void Card::Move_Origin(engine::Vec3 pos, engine::Vec3 rot, bool isEqual, int code, int star, float lift) {
  gameObject()->localEulerAngles = rot;
  engine::Vec3 to = pos;
  // When the selection changes, the former card is tested against the new one. A match stops above
  // its slot without the flip sound; otherwise the card goes into the slot with it.
  if (isEqual && Get_AntCode() == code && Get_Star() == star) to.y += lift;
  else Play_Flip();
  engine::Tween::Scale(gameObject(), 1.0f, 0.05f);
  engine::Tween::LocalMove(gameObject(), to, 0.05f).OnComplete([this] { Complete_Move_Origin(); });
}

void Card::Move_Deck(engine::Vec3 pos) {
  engine::Tween::Scale(gameObject(), 0.0f, 0.05f);
  // The move has zero duration, so the view goes straight to the pile, and its completion starts
  // the refill in Draw_DeckToHand.
  engine::Tween::LocalMove(gameObject(), {pos.x, pos.y, 0}, 0).OnComplete([this] { Complete_Move_Deck(); });
}

void Card::Move_ComposePos(engine::Vec3 pos, bool withCompletion) {
  gameObject()->localEulerAngles = {};
  engine::Tween::Scale(gameObject(), 1.5f, 0.1f);
  // The flight that reports takes 0.2 s against 0.1 s, so views sent off at the same time without
  // a completion are in place before it lands.
  auto move = engine::Tween::LocalMove(gameObject(), {pos.x, pos.y, 0}, withCompletion ? 0.2f : 0.1f);
  if (withCompletion) move.OnComplete([this] { Complete_Move_ComposePos(); });
}

void Card::Rot_Compose() {
  // The star is read before Co_Compose raises it 0.2 s into the turn, so the animation is given
  // the old star.
  if (m_controller) m_controller->Start_ComposeAnimation(Get_Star());
  engine::Tween::Rotate(gameObject(), {0, kFullTurn, 0}, 0.4f)
      .SetRelative()
      .SetEase("easeInOutBack")
      .OnComplete([this] { Complete_Rot_Compose(); });
  StartCoroutine(Co_Compose(0.4f));
}

engine::Routine Card::Co_Compose(float duration) {
  co_await engine::WaitSeconds(duration * 0.5f);
  if (!m_cardInfo) co_return;
  // This changes the record itself, not a copy. Star and cost are both updated before Draw_Face,
  // so the new face shows them together.
  m_cardInfo->m_nStar += 1;
  m_cardInfo->Refresh_Cost(ItemCodeManager::Get_Ant_Cost(m_cardInfo->m_nAntCode));
  Draw_Face();
}

// ---------------- Completions ----------------

void Card::Complete_Init() {
  if (m_controller) m_controller->Complete_Deal(this);
}

void Card::Complete_Init_MoveHand() {
  // The view takes presses from here on; the flag is cleared before the controller can unlock
  // touch for the hand.
  m_isInit = false;
  if (m_controller) m_controller->Complete_InitHand(this);
  Check_Cost();
}

void Card::Complete_Move_DeckToHand() {
  gameObject()->localEulerAngles.y = 0;
  if (m_controller) m_controller->Set_IsCardCanTouch(true);
  Check_Cost();
  Check_EqualCard_CardEdge();
}

void Card::Complete_Move_Center() {
  if (m_controller) m_controller->Set_IsCardCanTouch(true);
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(5))
    tutorial->End_Tutorial();
}

void Card::Complete_Move_Origin() {
  if (m_controller) m_controller->Set_IsCardCanTouch(true);
}

void Card::Complete_Move_Deck() {
  if (m_controller) m_controller->Draw_DeckToHand();
}

void Card::Complete_Move_ComposePos() {
  if (m_controller) m_controller->Complete_MoveComposePos();
}

void Card::Complete_Rot_Compose() {
  gameObject()->localEulerAngles.y = 0;
  if (m_controller) m_controller->Draow_DeckToHand_OnlyCompose();
}

// ---------------- Gestures ----------------

void Card::Update() {
  // Polling first lets the frame of the press count towards the hold, so a quick tap normally has
  // m_fDownTime above zero by its release. A release is also handled before the same frame could
  // turn the hold into a drag.
  Poll_Pointer();
  Advance_Hold();
}

// The screen reaches a card through the first touch: a touch that begins on the card presses it, and
// the end of that touch releases it wherever the finger is by then.
void Card::Poll_Pointer() {
  if (engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began && Is_UnderPointer(touch.position)) {
    m_isPressed = true;
    OnPointer_Down();
  } else if ((touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) && m_isPressed) {
    m_isPressed = false;
    OnPointer_Up();
  }
}

bool Card::Is_UnderPointer(engine::Vec2 screenPoint) const {
  // What lies on top is asked only of the card the point falls on.
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect && !rect->ScreenRect().Contains(screenPoint)) return false;
  // The ray may hit a child widget of the card, so the parents are climbed. A panel lying over the
  // card leads elsewhere, and the press is not taken.
  for (const engine::Object* o = engine::UI::Raycast(screenPoint).object; o; o = o->parent())
    if (o == gameObject()) return true;
  return false;
}

void Card::Advance_Hold() {
  if (!m_isOnPointer_Down) return;
  m_fDownTime += engine::Time::deltaTime();
  // During a tutorial the time runs on but no drag starts, so even a long press ends as a tap.
  if (m_fDownTime < kHoldToDrag || Tutorial_Runs()) return;
  m_isOnPointer_Down = false;
  m_isMoveFinger = true;
  if (!Battle_Over() && m_controller) m_controller->Select_Card_MoveFingerPoint(this);
}

void Card::OnPointer_Down() {
  // A refused press leaves m_fDownTime at 0, and its release then does nothing.
  if (!m_controller || !m_controller->Get_IsCardCanTouch() || m_controller->Get_IsCardReroll() || m_isInit) return;
  m_isMoveFinger = false;
  if (m_controller->Get_E_CardSelectType() == CardController::eCardSelectType::E_CLICK) {
    // m_isOnPointer_Down stays false, so Advance_Hold adds no time and cannot start a drag, while
    // the value above zero lets the release count.
    m_fDownTime = kTapHoldTime;
    return;
  }
  m_fDownTime = 0;
  m_isOnPointer_Down = true;
}

void Card::OnPointer_Up() {
  if (m_isInit) return;
  m_isOnPointer_Down = false;
  // A release after 0.15 s finds m_isMoveFinger false and selects the card. After 0.25 s the drag
  // has begun, and the release drops the card if the controller still has it selected.
  if (m_fDownTime > 0 && m_controller) {
    m_fDownTime = 0;
    const bool rerolling = m_controller->Get_IsCardReroll();
    if (m_isMoveFinger) {
      if (!Battle_Over() && m_controller->Get_SelectCard() == this && !rerolling) m_controller->End_MoveFinger();
    } else if (!Battle_Over() && m_controller->Get_IsCardCanTouch() && !rerolling) {
      m_controller->Select_Card(this);
    }
  }
  m_isMoveFinger = false;
}
