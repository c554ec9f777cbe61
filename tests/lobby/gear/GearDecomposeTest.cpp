// The decompose panels: the outcome draw over the probabilities table, the pieces listed, the batch
// toggles, and a decomposition's credit, save, events and popup.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "lobby/gear/EquipmentDecompose.h"
#include "lobby/gear/GearSceneFixture.h"
#include "lobby/gear/RelicDecompose.h"
#include "lobby/gear/RuneDecompose.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {
namespace {

// One call of the draw: the number drawn, the shares in percent, the outcome of the piece before,
// and the index expected.
struct DrawCase {
  float r;
  std::vector<float> table;
  int previous;
  int outcome;
};

// The shares are added up until the sum reaches the draw. With {50, 30, 20} the limits are 50, 80
// and 100, so 60 gives entry 1 and 90 gives entry 2. A limit belongs to its own entry: 70 with
// {70, 30} is still entry 0.
TEST(GearDecomposeDraw, TheFirstEntryWhoseShareHoldsTheDrawOrThePreviousOutcomeAboveTheSum) {
  // The previous outcome matters just when no entry is reached: 95 lies above 60 + 30, so it
  // returns 1 or 0 as given. An empty table falls back the same way.
  const DrawCase cases[] = {
      {70.0f, {70, 30}, 0, 0},  {70.5f, {70, 30}, 0, 1},     {1.0f, {70, 30}, 1, 0},
      {100.0f, {70, 30}, 0, 1}, {60.0f, {50, 30, 20}, 0, 1}, {90.0f, {50, 30, 20}, 0, 2},
      {95.0f, {60, 30}, 1, 1},  {95.0f, {60, 30}, 0, 0},     {50.0f, {}, 0, 0},
  };
  for (const DrawCase& c : cases)
    EXPECT_EQ(GearDecomposeBase::Draw_Outcome(c.r, c.table, c.previous), c.outcome) << "draw " << c.r;
}

// Shared access to the equipment panel and the reward popup. The rune and relic tests reach their
// panels through their own controllers.
class GearDecomposeTest : public GearSceneTest {
 protected:
  // The base setup comes first; the three decompose charts are then set to their default content.
  void SetUp() override {
    GearSceneTest::SetUp();
    for (const char* chart : {"Equipment_Decompose", "Rune_Decompose", "Relic_Decompose"})
      ChartManager::Instance().SetChart(chart, DefaultChart(chart));
  }
  static EquipmentDetailPanel& Detail() { return *Equipments().m_possessionEquipment->Get_DetailPanel(); }
  static EquipmentDecompose& Panel() { return *Detail().m_equipmentDecompose; }
  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (EquipmentDetailObject* tile : Panel().Get_ShownTiles()) ids.push_back(tile->Get_UUID());
    return ids;
  }
  // Calls the tile's handler directly, without a tap on the screen. Returning from inside the loop
  // skips the failure below, which is reached just when no tile has the uuid.
  static void Pick(int uuid) {
    for (EquipmentDetailObject* tile : Panel().Get_ShownTiles())
      if (tile->Get_UUID() == uuid) return tile->OnClick_Select();
    ADD_FAILURE() << "no tile for " << uuid;
  }
  /// The popup's entries as kind and data.
  static std::vector<std::pair<int, std::string>> PopupEntries() {
    // Reads as many rows as the popup says it uses, counted from the front, and not every row
    // object it may hold.
    LobbyGetItemController* popup = LobbyGetItemController::Instance();
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < popup->Get_Num(); ++i) {
      const LobbyGetItemObject* row = popup->Get_Rows()[static_cast<size_t>(i)];
      out.emplace_back(static_cast<int>(row->Get_Item()), row->Get_Data());
    }
    return out;
  }
};

// Pieces 4 and 5 stay out, being locked and worn. The three others differ in grade, third argument
// and ant code, and orders 0 and 2 must list them as 2, 3, 1 while order 1 reverses that.
TEST_F(GearDecomposeTest, TheListHoldsEveryFreePieceOfEveryAntSortedByTheChosenOrder) {
  OpenLobby();
  AddEquipment(1, 0, 9, 7);
  AddEquipment(2, 3, 1, 5);
  AddEquipment(3, 1, 4, 6);
  AddEquipment(4, 2, 0, 5).Set_IsLock(true);
  AddEquipment(5, 2, 0, 5).Set_IsEquipped(true);
  Open(Families()[0]);
  Detail().m_decomposeButton->onClick.Invoke();
  ASSERT_TRUE(Panel().Get_IsOpen());
  struct Case {
    int order;
    std::vector<int> ids;
  };
  for (const Case& c : {Case{0, {2, 3, 1}}, Case{1, {1, 3, 2}}, Case{2, {2, 3, 1}}}) {
    // Set through the dropdown, so its change handler has to rebuild the list for each order.
    Panel().m_dropDown_Sort->setValue(c.order);
    EXPECT_EQ(Listed(), c.ids) << "order " << c.order;
  }
  EXPECT_EQ(Panel().m_contentTr->child(0), Panel().Get_ShownTiles()[0]->gameObject()) << "placed at list positions";
}

// The count is traced through a mix of hand and batch picks: 1 by hand, 3 with the grade 0 toggle,
// since the piece already picked is not counted twice, and 1 once grade 1 is added and grade 0
// taken away.
TEST_F(GearDecomposeTest, BatchTogglesPickAndUnpickAGradesPiecesAndCountThem) {
  OpenLobby();
  for (int uuid : {1, 2, 3}) AddRune(uuid, 0, 0);
  AddRune(4, 1, 0);
  Open(Families()[1]);
  auto* detail = Runes().m_possessionRunePanel->Get_DetailPanel();
  detail->OnClick_Open_Decompose();
  RuneDecompose& panel = *detail->m_runeDecompose;
  panel.Get_ShownTiles().back()->OnClick_Select();  // a grade-0 piece by hand
  EXPECT_EQ(panel.Get_DecomposeNum(), 1);
  panel.m_arrDecomToggle[0]->setIsOn(true);
  EXPECT_EQ(panel.Get_DecomposeNum(), 3);
  panel.m_arrDecomToggle[1]->setIsOn(true);
  // Turning the toggle off also releases the piece that was picked by hand.
  panel.m_arrDecomToggle[0]->setIsOn(false);
  EXPECT_EQ(panel.Get_DecomposeNum(), 1);
  for (RuneDetailObject* tile : panel.Get_ShownTiles()) EXPECT_EQ(tile->Get_IsSelect(), tile->Get_Grade() == 1);
}

// Pieces 1, 2 and 3 have grades 0, 2 and 1 and bring 100, 900 and 300 gold. The locked piece 4
// cannot be picked and is the one left over.
TEST_F(GearDecomposeTest, NothingPickedDoesNothingAndPiecesTurnIntoOneGoldAndOneStoneEntry) {
  RecordedAnalytics analytics;
  OpenLobby();
  P().Add_Gold(1000);
  AddEquipment(1, 0, 0, 5);
  AddEquipment(2, 2, 0, 6);
  AddEquipment(3, 1, 0, 5);
  AddEquipment(4, 3, 0, 5).Set_IsLock(true);
  Open(Families()[0]);
  Detail().m_decomposeButton->onClick.Invoke();
  // Forgets the saves made while opening, so the list compared later holds just the
  // decomposition's own save.
  link_.saves.clear();
  Panel().m_decomposeButton->onClick.Invoke();
  EXPECT_TRUE(Panel().Get_IsOpen()) << "nothing picked: the button does nothing";

  // A single share of 100 catches every draw at entry 0, which is the gold outcome, so the totals
  // do not depend on chance.
  Panel().m_fArrProbability = {100.0f};  // every piece gives gold
  Pick(1), Pick(2), Pick(3);
  Panel().OnClick_Decompose();
  EXPECT_FALSE(Panel().Get_IsOpen());
  EXPECT_EQ(P().Get_PossessionEquipmentNum(), 1);
  EXPECT_EQ(P().Get_Gold(), 1000 + 900 + 300 + 100) << "each piece gives its own grade's gold";
  // The popup adds the gold of the three pieces into one entry, 900 + 300 + 100 = 1300, although
  // the events report each piece separately.
  EXPECT_EQ(PopupEntries(), (std::vector<std::pair<int, std::string>>{{0, "1300"}}));
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Equipment"});
  EXPECT_FALSE(LobbyManager::Instance()->m_waitPanel->activeSelf());
  EXPECT_TRUE(LobbyGetItemController::Instance()->Get_IsOpen()) << "the popup opens after the save";

  std::vector<std::string> names;
  std::vector<int> balances;
  // Events come in pairs, the piece used and the gold it gave. The order is that of the list and
  // not of the picks: the grade 2 piece comes first, so the balance goes from 1000 to 1900, 2200
  // and 2300.
  for (const auto& e : analytics.Recorded()) {
    names.push_back(e["event"]);
    if (e["event"] == "currency get") balances.push_back(e["values"][3]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"item use", "currency get", "item use", "currency get", "item use",
                                             "currency get"}));
  // A running balance: what the gold will be once everything won so far is credited.
  EXPECT_EQ(balances, (std::vector<int>{1900, 2200, 2300}));
  EXPECT_EQ(analytics.Recorded()[0]["values"][2], "Equipment_6_2");
  EXPECT_EQ(analytics.Recorded()[0]["values"][5], "Decompose Equipment");
}

// Entries 1 and 2 both stand for stones, so different outcomes must still be merged into one popup
// entry. In its data "1/3" the first number is the relic's stone kind and the second the amount,
// one stone for each of three pieces.
TEST_F(GearDecomposeTest, StoneOutcomesMakeOneStoneEntryOfTheFamilysKindAndTheBackKeyClosesTheWindow) {
  OpenLobby();
  for (int uuid : {1, 2, 3}) AddRelic(uuid, 1, 0, uuid);
  Relics().OnClick_Open_RelicPanel();
  auto* detail = Relics().m_possessionRelicPanel->Get_DetailPanel();
  detail->m_decomposeButton->onClick.Invoke();
  RelicDecompose& panel = *detail->m_relicDecompose;
  panel.m_fArrProbability = {0.0f, 50.0f, 50.0f};  // two stone entries, never gold
  panel.m_arrDecomToggle[1]->setIsOn(true);
  panel.OnClick_Decompose();
  EXPECT_EQ(P().Get_PossessionRelic_Num(), 0);
  EXPECT_EQ(P().Get_ReinforceStone(Player::eReinforceStone::E_RELIC), 3);
  EXPECT_EQ(PopupEntries(), (std::vector<std::pair<int, std::string>>{{3, "1/3"}}));
  EXPECT_EQ(link_.saves.back(), "SaveTime/Money/Relic");
  // The popup lies over the window and is confirmed first. The decompose panel closed itself, so a
  // single back key then closes the whole window.
  LobbyGetItemController::Instance()->OnClick_Confirm();
  EXPECT_TRUE(Relics().Get_IsOpen());
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Relics().Get_IsOpen());
}

// Checks the split by what must hold for every mix and not by an exact count. If 6 of the 20 runes
// gave stones, the other 14 would give 1400 gold and the stone entry would read "2/6".
TEST_F(GearDecomposeTest, ASeededRunSplitsPiecesBetweenGoldAndStones) {
  OpenLobby();
  for (int uuid = 1; uuid <= 20; ++uuid) AddRune(uuid, 0, 0);
  Open(Families()[1]);
  auto* detail = Runes().m_possessionRunePanel->Get_DetailPanel();
  detail->OnClick_Open_Decompose();
  RuneDecompose& panel = *detail->m_runeDecompose;
  panel.m_fArrProbability = {70.0f, 30.0f};
  panel.m_arrDecomToggle[0]->setIsOn(true);
  // Seeded right before the draws, so random numbers used while opening the lobby cannot shift the
  // result.
  engine::Random::InitState(7);
  panel.OnClick_Decompose();
  const int stones = P().Get_ReinforceStone(Player::eReinforceStone::E_RUNE);
  // Both outcomes have to occur, or the popup would not hold the two entries expected below.
  EXPECT_GT(stones, 0);
  EXPECT_LT(stones, 20);
  EXPECT_EQ(P().Get_Gold(), (20 - stones) * 100);
  const auto entries = PopupEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].second, "2/" + std::to_string(stones));
}

}  // namespace
}  // namespace hgtest
