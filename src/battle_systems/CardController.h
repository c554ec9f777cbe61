// The battle's card hand: the opening deal of seven cards and its one exchange, summoning by tap and
// side button or by dragging a card onto a side, the closing-up and refill of the hand, grants with
// automatic draw, the tomb filled by ant deaths, the edge frames of cards able to compose, composing
// three equal cards and rerolling the hand. The seven card views are made once and reused.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle_systems/Card.h"
#include "battle_systems/CardInfo.h"
#include "battle_systems/Deck.h"
#include "battle_systems/Tomb.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

class AnimationController;
class CanvasGroupController;
class CardEtcInfo;
class CardInfoPanel;
class GameManager;
namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class CardController : public engine::Behaviour {
 public:
  enum class eFingerPoint { E_NONE = 0, E_LEFT = -1, E_RIGHT = 1 };
  enum class eCardSelectType { E_NONE = 0, E_CLICK = 1, E_DRAG = 2 };

  static constexpr int m_nMaxCardNum = 7;
  static constexpr int m_nMaxStar = 3;
  static constexpr float kEqualLift = 50;  // canvas units a matching partner stands above its slot

  // ---------------- Called by other battle parts ----------------
  /// The opening deal; the deck is filled first.
  virtual void Init();
  /// Adds a record to the deck; with autoDraw and room in the hand, a parked view draws at once.
  void Add_Deck_Ant(CardInfoPtr card, bool _isAutoDraw);
  /// A dead ant's card goes to the tomb, once per code and star.
  void Return_Tomb(int _nAntCode, int _nAntStar, int _nWeaponCode, int _nPopulation, int _nCost);
  virtual void Clear_Wave();
  /// Every hand card recolours its cost; the red jelly changed.
  void Check_Cost();
  void Check_Card_Pos_Z();
  CardInfoPtr Get_Random_HandCardInfo() const;
  std::vector<CardInfoPtr> Get_HandCardInfoList() const;
  bool IsEmpty_Hand() const { return !m_isHandMade || m_listCard.empty(); }
  void Reset_HandCardCost(int _nCode);
  void Reset_HandCardCost_All();
  void Reset_DeckCardCost_All();
  void Reset_HandCardStats_All();
  bool Get_IsCardCanTouch() const { return m_isCardCanTouch; }
  void Set_IsCardCanTouch(bool on) { m_isCardCanTouch = on; }
  int Get_MaxCardNum() const { return m_nMaxCardNum; }
  int Get_MaxStar() const { return m_nMaxStar; }
  Card* Get_SelectCard() const { return m_selectCard; }
  eCardSelectType Get_E_CardSelectType() const { return m_eCardSelectType; }

  // ---------------- Controls of the battle screen ----------------
  void OnClick_Card_Init_Confirm();
  void OnClick_SpawnAnt(int _nDirect);
  void OnClick_CardSelectPanel();
  void OnClick_Compose();
  /// The reroll button (false) and the commander's free reroll (true).
  void OnClick_Reroll(bool _isFree);
  /// The deck and tomb piles: the list of their records (the deck's with counts).
  void OnClick_DeckInfo();
  void OnClick_TombInfo();

  // ---------------- Called by the card views ----------------
  void Select_Card(Card* card);
  void Select_Card_MoveFingerPoint(Card* card);
  void End_MoveFinger();
  void Draw_DeckToHand();
  bool Check_EqualCard_CardEdge(int _nCode, int _nStar, int _nEqualNum) const;
  const std::string& Get_CardEdgeSprite(int _nLevel) const;
  void Add_ExchangeCard(Card* card) { m_listExchangeCard.push_back(card); }
  /// A card's move that ends an action has completed; the last dealt card also ends the deal.
  void Complete_Deal(Card* card);
  /// The battle-ready steps, when the last card of the laid-out hand reaches its slot.
  void Complete_InitHand(Card* card);
  int Get_HandCount() const { return static_cast<int>(m_listCard.size()); }

  // ---------------- Composing and rerolling ----------------
  void Compose_Card();
  void Complete_MoveComposePos();
  void Draow_DeckToHand_OnlyCompose();
  void Start_ComposeAnimation(int _nStar);
  void Card_Reroll();
  void Set_RerollPriceText();
  void Add_FreeRerollCount(int _nNum);
  bool Get_IsCardReroll() const { return m_isCardReroll; }
  int Get_RerollCost() const { return m_nRerollCost; }
  int Get_FreeRerollCount() const { return m_nFreeRerollCount; }

  // ---------------- Read by tests and other parts ----------------
  const std::vector<Card*>& Get_Hand() const { return m_listCard; }
  const std::vector<Card*>& Get_DummyCards() const { return m_listDummyCard; }
  const std::vector<Card*>& Get_AllCards() const { return m_arrAllCard; }
  eFingerPoint Get_FingerPoint() const { return m_eFingerPoint; }
  int Get_UsingCard_Wave() const { return m_nUsingCard_Wave; }
  /// Where the partners of a compose meet: the card container's own origin.
  engine::Vec3 Get_ComposePos() const;

  // Scene layout, set by whoever builds the hand (CardHandLayout).
  /// One of the seven card views, made once under the card container.
  void Add_CardView(Card* card) { m_arrAllCard.push_back(card); }
  engine::Object* m_parentCardTr = nullptr;
  engine::Object* m_cardCenterTr = nullptr;
  Deck* m_deck = nullptr;
  Tomb* m_tomb = nullptr;
  std::array<engine::Object*, m_nMaxCardNum> m_arrInitDrawPos{};
  std::array<engine::Object*, m_nMaxCardNum> m_arrHandPos{};
  CanvasGroupController* m_cardInitPanelCanvasGroupCtrl = nullptr;
  engine::Object* m_cardSelecPanel = nullptr;
  std::array<engine::Object*, 2> m_arrSpawnBtnObj{};
  engine::Object* m_composeBtnObj = nullptr;
  CardEtcInfo* m_cardEtcInfo = nullptr;
  CardInfoPanel* m_cardInfoPanel = nullptr;
  std::array<std::string, m_nMaxStar + 1> m_arrCardEdgeSprite{"CardEdge_0", "CardEdge_1", "CardEdge_2", "CardEdge_3"};
  engine::Object* m_cardSelectPanel_MoveFinger = nullptr;
  engine::Image* m_moveFinger_LeftImage = nullptr;
  engine::Image* m_moveFinger_RightImage = nullptr;
  AnimationController* m_composeAnimation = nullptr;
  engine::Text* m_cardRerollCostText = nullptr;
  /// The touch gate: while false, card presses, the side buttons, the background and the confirm do nothing.
  bool m_isCardCanTouch = false;

 protected:
  void Update() override;

 private:
  static constexpr float kDealWait = 0.1f;
  static constexpr float kExchangeWait = 2.0f;
  static constexpr float kRerollWait = 0.05f;
  static constexpr float kRerollEndWait = 0.2f;
  static constexpr float kSideRayLength = 15;

  GameManager* Hub() const;
  void Make_Hand();
  engine::Routine Co_Init_CardDraw();
  engine::Routine Co_Init_ChangeCard();
  engine::Routine Co_Reroll();
  void Init_DrawHand();
  void Check_Equal_Card(Card* selected);
  void Check_EqualCard_CardEdge_All();
  void Disable_CardEdge();
  void Deselect(Card* card);
  /// The population and red-jelly checks of a summon, with their notices.
  bool Check_CanSpawn(const CardInfo& card) const;
  /// Pays and deploys the selected card on that side, then sends it back to the deck.
  void Spawn_SelectCard(int direction);
  void Return_Deck();
  void Renumber_Hand();
  void Set_CameraCanMove(bool on);
  void Update_MoveFinger();
  eFingerPoint Side_Under(engine::Vec2 screenPoint) const;
  void Light_DropZones(eFingerPoint side);
  engine::Vec3 Slot_Pos(int index) const;
  engine::Vec3 Slot_Rot(int index) const;
  engine::Vec3 Local_Of(const engine::Object* marker) const;
  engine::Vec3 ScreenToLocal(engine::Vec2 screenPoint) const;
  CardInfoPtr Take_Random_Deck();
  void End_Tutorial(int step);

  eFingerPoint m_eFingerPoint = eFingerPoint::E_NONE;
  eCardSelectType m_eCardSelectType = eCardSelectType::E_NONE;
  std::vector<Card*> m_arrAllCard;
  std::vector<Card*> m_listCard;
  std::vector<Card*> m_listExchangeCard;
  std::vector<Card*> m_listDummyCard;
  bool m_isHandMade = false;
  Card* m_selectCard = nullptr;
  engine::Vec2 m_vecMousePoint;
  bool m_isMoveFinger = false;
  int m_nUsingCard_Wave = 0;

  std::array<Card*, 2> m_arrComposeCard{};
  std::map<int, std::vector<std::string>> m_dicComposeAnimtationSprite;
  int m_nRerollCost = 10;
  int m_nAddRerollCost = 10;
  int m_nFreeRerollCount = 0;
  bool m_isCardReroll = false;
};
