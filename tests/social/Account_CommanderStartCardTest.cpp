// Start cards of the commander detail: base and extra slots, their unlock levels, the picker's list and
// orders, equipping and unequipping, and the ant card's stats from the lobby's bonus tables.
#include <gtest/gtest.h>

#include <cmath>

#include "core/data/ChartCell.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/ui/Image.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "social/AccountSceneFixture.h"
#include "social/commander/Account_CommanderDetail.h"
#include "social/commander/Account_CommanderObject.h"
#include "social/commander/Account_CommanderStartCard.h"
#include "social/commander/Account_CommanderUnitDetail.h"
#include "social/commander/Account_Commander_EquipStartCard.h"
#include "social/commander/Account_Commander_EquipStartCardObject.h"

namespace {

using hgtest::AccountSceneTest;
using Slot = Account_CommanderStartCard;
using Picker = Account_Commander_EquipStartCard;

// Checks the detail's sixteen start card slots, the picker behind the extra ones and the ant
// card's computed stats. Slots 0 to 5 show the base deck from the commander's chart; slots 6 to 15
// show start cards 0 to 9 of the player's record, so the two numberings differ by 6. Tapping an
// open extra slot points the picker at it, and equipping or unequipping there writes the record,
// saves at once and refreshes the slot, the list and the tile's mark. Cards and commanders are
// given to the player before the tile is selected, since that fills the slots.
class LobbyCommanderStartCardTest : public AccountSceneTest {
 protected:
  void SetUp() override {
    AccountSceneTest::SetUp();
    // A known format for the toast of a locked slot: {0} receives the unlock level, so the whole
    // message can be compared.
    LanguageManager::m_dicLanguage[LanguageManager::Get_Nation_Name()][545] = "from level {0}";
  }
  static Account_CommanderDetail& Detail() { return *Commanders().m_commanderDetail; }
  static Slot& At(int index) { return *Detail().Get_StartCards().at(index); }
  static Picker& ThePicker() { return *Detail().m_equipStartCard; }
  // Returns the deck as the chart lists it, copies included. Both copies of an ant stand next to
  // each other, so base slot i takes entry 2 * i: slot 2 shows entry 4.
  static std::vector<int> Base_Deck(int commander) {
    const auto* chart = ChartManager::Instance().GetChart("Commander_" + std::to_string(commander));
    std::vector<int> deck;
    for (const std::string& entry : ChartCell::Split(ChartCell::Text(chart, 0, "Card"), ','))
      deck.push_back(ChartCell::ToInt(entry));
    return deck;
  }
  static void Own_Card(int code, int level) {
    Ant_Info card;
    card.Init(code, ItemCodeManager::Get_AntGrade(code), level, 0, -1, true);
    P().Add_AntInfo(card);
  }
  // Keeps the order on screen, so comparing the result with a vector checks the sorting as well as
  // the contents.
  static std::vector<int> Listed() {
    std::vector<int> codes;
    for (const Account_Commander_EquipStartCardObject* tile : ThePicker().Get_ShownTiles())
      codes.push_back(tile->Get_Code());
    return codes;
  }
  void Open(int code) {
    OpenLobby();
    Account().OnClick_Open();
    Account().OnClick_Contents(static_cast<int>(AccountController::eContents::E_COMMANDER));
    Commanders().Get_Commander_Object(code)->OnClick_Select();
  }
};

TEST_F(LobbyCommanderStartCardTest, BaseSlotsShowTheDeckInPairsAndExtraSlotsUnlockEveryThirdLevel) {
  struct Case {
    int level;
    int open;  // extra slots unlocked
  };
  // The number of open extra slots is level / 3 rounded down: 2 gives 0, 3 gives 1, and 30 gives
  // all 10.
  for (const Case& c : {Case{2, 0}, Case{3, 1}, Case{30, 10}}) {
    SCOPED_TRACE(c.level);
    // Removes the commander of the previous pass, so the level under test comes from one fresh
    // record.
    P().Get_Dic_PossessionCommander().clear();
    Own_Commander(0, c.level);
    // Only the first pass builds the lobby. Later ones select the tile again, which has to refill
    // the slots already made.
    if (!AccountController::Instance())
      Open(0);
    else
      Commanders().Get_Commander_Object(0)->OnClick_Select();
    ASSERT_EQ(Detail().Get_StartCards().size(), 16u);
    const std::vector<int> deck = Base_Deck(0);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(At(i).Get_AntCode(), deck.at(2 * i)) << i;
      EXPECT_EQ(At(i).m_numText->text, "x2");
      EXPECT_TRUE(At(i).m_basicTxtObj->activeSelf());
    }
    for (int s = 6; s < 16; ++s) {
      EXPECT_EQ(At(s).Get_AntCode(), -1);
      EXPECT_TRUE(At(s).m_unequipObj->activeSelf());
      // Slot s is extra slot s - 6. At level 3 one is open, so slot 6 has no lock and slot 7 does.
      EXPECT_EQ(At(s).m_lockPanel->activeSelf(), s - 6 >= c.open) << s;
    }
  }
  // Relies on the loop's last pass, which left the commander at level 30 with even the last slot
  // open.
  At(15).OnClick_Open_Detail();  // level 30: open
  EXPECT_TRUE(ThePicker().Get_IsOpen());
}

TEST_F(LobbyCommanderStartCardTest, ALockedSlotSaysItsLevelAndAFilledOneShowsItsCount) {
  std::vector<int> cards(10, -1);
  // Start card 0 is shown in slot 6. It holds a single copy, hence x1 where the base slots read
  // x2.
  cards[0] = 1;
  Own_Commander(0, 3, std::nullopt, cards);
  Open(0);
  EXPECT_EQ(At(6).Get_AntCode(), 1);
  EXPECT_EQ(At(6).m_numText->text, "x1");
  EXPECT_FALSE(At(6).m_basicTxtObj->activeSelf());
  // Slot 7 is the second extra slot and opens at level 2 * 3 = 6, which the toast must name.
  At(7).OnClick_Open_Detail();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"from level 6"});
  EXPECT_FALSE(ThePicker().Get_IsOpen());

  // A commander not owned: every extra slot locked, and a tap does nothing.
  Detail().OnClick_Close();
  Commanders().Get_Commander_Object(2)->OnClick_Select();
  EXPECT_TRUE(At(6).m_lockPanel->activeSelf());
  At(6).OnClick_Open_Detail();
  // Still only the toast from slot 7: without the commander the unlock level is not announced
  // either.
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(LobbyCommanderStartCardTest, ThePickerListsAntsBelowThreeCopiesAndSortsThem) {
  const std::vector<int> deck = Base_Deck(0);
  const int base = deck.at(0);  // twice in the base deck
  int other = -1;               // an owned ant that is not in the base deck
  int top = -1;                 // a grade 3 ant
  const nlohmann::json* ants = ChartManager::Instance().GetChart("Ant_Info");
  for (int row = 0; row < ChartCell::RowCount(ants); ++row) {
    const int code = ItemCodeManager::Get_Ant_IndexToCode(row);
    // Ants of the base deck are passed over, so the two picked here start with no copies and only
    // the first deck entry starts with two.
    if (std::find(deck.begin(), deck.end(), code) != deck.end()) continue;
    if (other < 0 && ItemCodeManager::Get_AntGrade(code) == 0) other = code;
    if (top < 0 && ItemCodeManager::Get_AntGrade(code) == 3) top = code;
  }
  ASSERT_TRUE(other >= 0 && top >= 0);
  // The levels give each order its own leader: top wins by grade despite the lowest level, other
  // wins by level with 9 despite grade 0.
  Own_Card(base, 2);
  Own_Card(other, 9);
  Own_Card(top, 1);
  Own_Commander(0, 30);
  Open(0);
  At(6).OnClick_Open_Detail();
  ASSERT_TRUE(ThePicker().Get_IsOpen());
  EXPECT_TRUE(BackKeyIs({&ThePicker(), &Picker::OnClick_Close}));
  EXPECT_EQ(Listed().size(), 3u);
  EXPECT_EQ(ThePicker().Get_ShownTiles().front()->Get_Code(), top);  // by grade, highest first
  // The tile's place among its siblings must follow the sorted list, as that is what decides where
  // it is drawn.
  EXPECT_EQ(ThePicker().Get_ShownTiles().front()->gameObject()->GetSiblingIndex(), 0);
  ThePicker().Set_SortOrder(Picker::eSortOrder::E_LEVEL);
  ThePicker().Sort();
  EXPECT_EQ(ThePicker().Get_ShownTiles().front()->Get_Code(), other);
  ThePicker().Set_SortOrder(Picker::eSortOrder::E_TYPE);
  ThePicker().Sort();
  // E_TYPE sorts by ant code, ascending.
  std::vector<int> byCode = {base, other, top};
  std::sort(byCode.begin(), byCode.end());
  EXPECT_EQ(Listed(), byCode);

  // The base ant may join once more, the other ant three times; then neither is offered.
  auto equip = [&](int slot, int code) {
    // The picker stays open after equipping; tapping the next slot is enough to point it there.
    At(slot).OnClick_Open_Detail();
    for (Account_Commander_EquipStartCardObject* tile : ThePicker().Get_ShownTiles())
      if (tile->Get_Code() == code) tile->OnClick_Select();
    // Equipping clears the selection, so an ant that is no longer offered leaves nothing selected
    // and stops here, before OnClick_Equip().
    ASSERT_NE(ThePicker().Get_Selected(), nullptr);
    EXPECT_TRUE(ThePicker().m_equipButtonObj->activeSelf());
    ThePicker().OnClick_Equip();
  };
  // The limit of three counts base and extra copies together: 2 + 1 for the base ant, 0 + 3 for
  // the other. Both are then full and only top is left.
  equip(6, base);
  for (int slot = 7; slot < 10; ++slot) equip(slot, other);
  EXPECT_EQ(Listed(), std::vector<int>{top});
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_StartCard(0), base);
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_StartCard(3), other);
}

TEST_F(LobbyCommanderStartCardTest, EquipAndUnequipSaveAtOnceAndRefreshTheSlotAndTheMark) {
  Own_Card(1, 1);
  // Options are stored for all three reached levels, so the tile's mark can only come from the
  // empty slot.
  Own_Commander(0, 3, Commander::CharacteristicMap{{1, 0}, {2, 0}, {3, 0}});
  Open(0);
  EXPECT_TRUE(Commanders().Get_Commander_Object(0)->Get_IsEnableAlarm());  // slot 6 is open and empty
  At(6).OnClick_Open_Detail();
  EXPECT_EQ(ThePicker().m_currNameText->text, LanguageManager::Get_Text(516));
  EXPECT_FALSE(ThePicker().m_unequipButtonObj->activeSelf());
  // The equip button appears once a tile is selected, the unequip button only for a slot that
  // holds a card.
  EXPECT_FALSE(ThePicker().m_equipButtonObj->activeSelf());
  ThePicker().Get_ShownTiles().at(0)->OnClick_Select();
  ThePicker().Get_ShownTiles().at(0)->OnClick_Select();  // again: still chosen
  EXPECT_TRUE(ThePicker().Get_ShownTiles().at(0)->Get_IsSelect());
  ThePicker().OnClick_Equip();
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Commander"});
  // Once the save is done, neither the wait panel nor the lock on the escape key may remain, or
  // the picker could not be left with the back key.
  EXPECT_FALSE(Shown("LobbyCanvas/WaitPanel"));
  EXPECT_TRUE(UtilManager::Instance().Get_IsEscape());
  EXPECT_EQ(At(6).Get_AntCode(), 1);
  EXPECT_EQ(ThePicker().m_currNameText->text, ItemCodeManager::Get_AntName(1));
  EXPECT_EQ(ThePicker().m_currLevelText->text, "[Lv.1]");
  EXPECT_EQ(ThePicker().Get_Selected(), nullptr);
  EXPECT_FALSE(Commanders().Get_Commander_Object(0)->Get_IsEnableAlarm());
  EXPECT_TRUE(ThePicker().Get_IsOpen());

  // Unequipping writes -1 back and saves on its own, without a second confirmation; the slot is
  // empty again, so the tile's mark returns.
  ThePicker().OnClick_Unequip();
  EXPECT_EQ(P().Get_CommanderOfCode(0)->Get_StartCard(0), -1);
  EXPECT_TRUE(At(6).m_unequipObj->activeSelf());
  EXPECT_TRUE(Commanders().Get_Commander_Object(0)->Get_IsEnableAlarm());
  EXPECT_EQ(link_.saves.size(), 2u);
  Press_Back();
  EXPECT_FALSE(ThePicker().Get_IsOpen());
  EXPECT_TRUE(BackKeyIs({&Detail(), &Account_CommanderDetail::OnClick_Close}));
}

TEST_F(LobbyCommanderStartCardTest, TheAntCardAddsTheBonusTablesAndFloors) {
  Open(0);
  // Ant 0: cost from the chart, Hp 300, Atk 36, Def 9,4.
  SceneMoveDataManager& tables = SceneMoveDataManager::Instance();
  using eLE = LobbyCardController::eLevelEffect;
  // The tables are filled after the lobby is up and before the slot is tapped, so the card has to
  // read them when it opens.
  auto& me = tables.m_dicAntLevelEffect_Me[0];
  me[eLE::E_HP_PERCENT] = 10;
  me[eLE::E_HP_CONST] = 20;
  me[eLE::E_ATK_PERCENT] = 50;
  me[eLE::E_PHYSICS_DEF_PERCENT] = 100;
  me[eLE::E_ALL_DEF_CONST] = 1;
  me[eLE::E_SUMMON_COST_DISCOUNT_PERCENT] = 10;
  // A main option carries a percentage and a constant: 10% and 30 HP.
  tables.m_dicEquipmentMainAb[0][static_cast<int>(EquipmentController::eMainOption::E_HP)] = {10, 30};
  tables.m_dicEquipmentSubAb[0][static_cast<int>(EquipmentController::eSubOption::E_MAGICAL_DEF_CONST)] = 2;
  tables.m_dicEquipmentSubAb[0][static_cast<int>(EquipmentController::eSubOption::E_SUMMON_COST_DISCOUNT)] = 15;
  // The bonuses above are keyed by ant 0, so the first base slot must hold that ant for the sums
  // to apply.
  ASSERT_EQ(Base_Deck(0).at(0), 0);
  At(0).OnClick_Open_Detail();
  Account_CommanderUnitDetail& card = *Detail().m_unitDetail;
  ASSERT_TRUE(card.Get_IsOpen());
  EXPECT_FALSE(card.m_changeButton->gameObject()->activeSelf());  // a base slot
  const int cost = ItemCodeManager::Get_Ant_Cost(0);
  // The discounts of 10% and 15% add up to 25%, and the discount is what gets floored, so
  // fractions go against the player: a cost of 50 would lose 12, not 12.5, and become 38.
  EXPECT_EQ(card.m_costText->text, UtilManager::CalcMoneyToString(cost - static_cast<int>(std::floor(0.25f * cost))));
  // Percentages are summed before they meet the base value: 20% of 300 is 60. Applying them one
  // after the other would give 363 before the constants, and 413 in the end.
  EXPECT_EQ(card.m_hpText->text, "410");     // 300 + (0.1 + 0.1) x 300 + 20 + 30
  EXPECT_EQ(card.m_atkText->text, "54");     // 36 + 0.5 x 36
  EXPECT_EQ(card.m_phyDefText->text, "19");  // 9 + 1 x 9 + 1
  // The physical percentage must not reach this value; of the level effects only the constant for
  // all defences does.
  EXPECT_EQ(card.m_magDefText->text, "7");   // 4 + 1 + 2
  EXPECT_EQ(card.m_cardBgImage->sprite, "Card_BG_" + std::to_string(ItemCodeManager::Get_AntGrade(0)));
  // The card closes alone and gives the back key to the detail, which stays open.
  Press_Back();
  EXPECT_FALSE(card.Get_IsOpen());
  EXPECT_TRUE(BackKeyIs({&Detail(), &Account_CommanderDetail::OnClick_Close}));
}

}  // namespace
