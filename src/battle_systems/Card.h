// One of the seven card views of the battle hand: it shows a card record as a face (the ant's figure,
// the grade-coloured frame, name, class, star, population, cost, skill, stats and attack type), flies
// between the deck pile, its deal anchor, its hand slot, the centre and the compose point, and turns
// presses into the hand's gestures: a tap selects it, a hold of 0.2 s starts a drag, and lifting the
// finger after a drag drops it.
#pragma once

#include <array>

#include "battle_systems/CardInfo.h"
#include "battle_systems/Deck.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Vector.h"
#include "units/AI_Base.h"

class CardController;
namespace engine {
class Image;
class Text;
}  // namespace engine

class Card : public engine::Behaviour {
 public:
  static constexpr float kHoldToDrag = 0.2f;  // seconds a press is held before it drags

  // ---------------- Called by the hand controller ----------------
  /// First showing in the opening deal: placed at the pile, flies to its deal anchor.
  void Init(int _nCardIndex, CardInfoPtr _cardInfo, engine::Vec3 _startPos, engine::Vec3 _vecInitDrawPos);
  /// Shows a new record and flies from where the view is to a slot.
  void Reset_Card(int _nCardIndex, CardInfoPtr _cardInfo, engine::Vec3 _vecMovePos, engine::Vec3 _rot);
  /// The opening exchange's turn: the new face shows half-way.
  void Exchange_Card(CardInfoPtr _cardInfo);
  void Move_Hand(engine::Vec3 pos, engine::Vec3 rot);
  void Move_Pos(engine::Vec3 pos, engine::Vec3 rot);
  /// Lifts and lights a card equal to the selected one, puts any other back; true when it matched.
  bool Move_EqualCard(const Card* selected, engine::Vec3 pos, engine::Vec3 rot);
  void Move_Center(engine::Vec3 pos);
  void Move_FingerPoint(engine::Vec3 pos);
  /// Back to the slot; with the equal test, a card of that code and star stays lifted above it.
  void Move_Origin(engine::Vec3 pos, engine::Vec3 rot, bool isEqual = false, int code = -1, int star = -1,
                   float lift = 0);
  void Move_Deck(engine::Vec3 pos);
  void Move_ComposePos(engine::Vec3 pos, bool withCompletion);
  void Rot_Compose();
  void Set_Position(engine::Vec3 local);
  void Set_Scale(float scale);

  void Check_Cost();
  void Reset_CardText_Cost();
  void Reset_Card_StatsText();
  void Check_EqualCard_CardEdge();
  void Enable_CardEdge(bool on);
  void Check_ChangeCard();
  void Check_Pos_Z();
  void Set_Active(bool on);
  void SetSiblingIndex(int index);
  void Set_CardIndex(int index) { m_nCardIndex = index; }

  const CardInfoPtr& Get_CardInfo() const { return m_cardInfo; }
  int Get_AntCode() const { return m_cardInfo ? m_cardInfo->m_nAntCode : -1; }
  int Get_Star() const { return m_cardInfo ? m_cardInfo->m_nStar : -1; }
  int Get_WeaponCode() const { return m_cardInfo ? m_cardInfo->m_nWeaponCode : 0; }
  int Get_Population() const { return m_cardInfo ? m_cardInfo->m_nPopulation : 0; }
  int Get_Cost() const { return m_cardInfo ? m_cardInfo->m_nCost : 0; }
  int Get_AntGrade() const;
  AI_Base::eClassType Get_ClassType() const { return m_eClassType; }
  int Get_CardIndex() const { return m_nCardIndex; }
  bool Get_IsExchange() const { return m_isExchangeCard; }
  bool Get_IsInit() const { return m_isInit; }
  bool Get_IsEdgeLit() const;
  engine::Object* Get_Figure() const { return m_skeletonGraphic_Level.live(); }

  // ---------------- Called by the screen ----------------
  void OnPointer_Down();
  void OnPointer_Up();
  void OnClick_ChangeCard();

  // Face widgets, set by whoever builds the view.
  CardController* m_controller = nullptr;
  engine::Image* m_cardEdgeImage = nullptr;
  engine::Image* m_cardBGImage = nullptr;
  engine::Image* m_nameBGImage = nullptr;
  engine::Image* m_populationImage = nullptr;
  engine::Image* m_unitBGImage = nullptr;
  engine::Image* m_expBGImage = nullptr;
  engine::Image* m_atkPointIconImage = nullptr;
  engine::Image* m_classImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_populationText = nullptr;
  engine::Text* m_skillExpText = nullptr;
  engine::Text* m_costText = nullptr;
  engine::Text* m_classText = nullptr;
  engine::Text* m_hpText = nullptr;
  engine::Text* m_atkText = nullptr;
  std::array<engine::Text*, 2> m_defText{};  // physical, magical
  /// Where the ant's figure stands.
  engine::Object* m_skeletonUIPOs = nullptr;
  std::array<engine::Object*, 4> m_arrStar{};
  engine::Object* m_exchangePanel = nullptr;

 protected:
  void Update() override;

 private:
  void Draw_Face();
  void Poll_Pointer();
  bool Is_UnderPointer(engine::Vec2 screenPoint) const;
  void Advance_Hold();
  void Move_DeckToHand(engine::Vec3 pos, engine::Vec3 rot);
  void Complete_Init();
  void Complete_Init_MoveHand();
  void Complete_Move_DeckToHand();
  void Complete_Move_Center();
  void Complete_Move_Origin();
  void Complete_Move_Deck();
  void Complete_Move_ComposePos();
  void Complete_Rot_Compose();
  engine::Routine Co_Exchange(float duration);
  engine::Routine Co_Compose(float duration);

  AI_Base::eClassType m_eClassType = AI_Base::eClassType::E_DEFENDER;
  CardInfoPtr m_cardInfo;
  engine::ObjectRef m_skeletonGraphic_Level;
  int m_nCardIndex = 0;
  bool m_isInit = true;
  bool m_isExchangeCard = false;
  bool m_isOnPointer_Down = false;
  bool m_isMoveFinger = false;
  bool m_isPressed = false;  // the current touch began on this card
  float m_fDownTime = 0;
};
