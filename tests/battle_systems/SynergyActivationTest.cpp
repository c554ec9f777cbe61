// Synergies completed in a battle on the default charts reach what reads their bonuses: the store's
// prices, the costs of hand and deck cards, the live ants' stats and the population cap.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "battle/GameSceneFixture.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/InGameStorePanel.h"
#include "battle_systems/SynergyController.h"
#include "battle_systems/SynergyObject.h"
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"

namespace {

using Act = SynergyController::eActivateType;

class SynergyActivationTest : public hgtest::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    Load_AllDefaultCharts();
    Own_Ants();  // the store offers only ants the player owns
  }
  void Report(int ant, int times) {
    for (int i = 0; i < times; ++i) hub->m_synergyController->Check_Synergy(ant, Act::E_SPAWN);
  }
  bool Complete(int code) const { return hub->m_synergyController->Get_SynergyObject(code)->Get_IsComplete(); }
  std::vector<CardInfoPtr> Cards() const {
    std::vector<CardInfoPtr> all = hub->m_cardController->Get_HandCardInfoList();
    for (const CardInfoPtr& card : hub->m_cardController->m_deck->Get_DeckList()) all.push_back(card);
    return all;
  }
};

// The store's price bonus is a discount on its ant cards; scrolls keep their price.
TEST_F(SynergyActivationTest, AStorePriceBonusReprisesTheCardsOnOffer) {
  Open_Stage();
  auto card_on_offer = [&] {
    for (InGameStorePanel* panel : hub->m_storeController->Get_Panels())
      if (!panel->Get_IsSoldOut() && panel->Get_ItemType() == InGameStoreController::eItemType::E_UNIT &&
          panel->Get_OriginPrice_RJ() >= 7)
        return true;
    return false;
  };
  for (int roll = 0; roll < 30 && !card_on_offer(); ++roll) hub->m_storeController->StoreItemUpdate();
  ASSERT_TRUE(card_on_offer());
  std::map<InGameStorePanel*, int> before;
  for (InGameStorePanel* panel : hub->m_storeController->Get_Panels()) before[panel] = panel->Get_Price_RJ();
  for (int ant : {200, 1200, 2200}) Report(ant, 1);  // synergy 10: store prices -15 %
  ASSERT_TRUE(Complete(10));
  int cards = 0;
  for (auto [panel, price] : before) {
    if (panel->Get_IsSoldOut()) continue;
    const bool card = panel->Get_ItemType() == InGameStoreController::eItemType::E_UNIT;
    // 15 % more off the list price, joined to the card's standing discount before flooring (so one
    // red jelly either way).
    const int least = static_cast<int>(std::floor(0.15f * static_cast<float>(panel->Get_OriginPrice_RJ())));
    if (card) {
      EXPECT_LE(panel->Get_Price_RJ(), price - least + 1) << panel->Get_Index();
      EXPECT_LT(panel->Get_Price_RJ(), price) << panel->Get_Index();
      EXPECT_GE(panel->Get_Price_RJ(), price - least - 1) << panel->Get_Index();
    } else {
      EXPECT_EQ(panel->Get_Price_RJ(), price) << panel->Get_Index();
    }
    cards += card && least > 0 ? 1 : 0;
  }
  EXPECT_GT(cards, 0);
}

TEST_F(SynergyActivationTest, ASummonCostBonusRecostsHandAndDeck) {
  Open_Stage();
  std::map<CardInfo*, int> before;
  for (const CardInfoPtr& card : Cards()) before[card.get()] = card->m_nCost;
  for (int ant : {0, 1000, 2000}) Report(ant, 3);  // synergy 6: summon costs -10 %
  ASSERT_TRUE(Complete(6));
  int cut = 0;
  for (const CardInfoPtr& card : Cards()) {
    EXPECT_EQ(card->m_nCost, CardInfo::Calc_Cost(ChartCell::Int(ChartManager::Instance().GetChart("Ant_Info"),
                                                                 ItemCodeManager::Get_Ant_CodeToIndex(card->m_nAntCode),
                                                                 "Cost"),
                                                  card->m_nStar, 10))
        << card->m_nAntCode;
    cut += card->m_nCost < before[card.get()] ? 1 : 0;
  }
  EXPECT_GT(cut, 0);
}

TEST_F(SynergyActivationTest, AStatBonusReachesLiveAntsOfItsClassAndTheCapBonusTheMoney) {
  Open_Stage();
  hub->Set_StageStatus(GameManager::eStatus::E_BATTLE);
  hub->Spawn_Ant(GameManager::eDirection::E_LEFT, CardInfo(100, 0, 1));   // an attacker
  hub->Spawn_Ant(GameManager::eDirection::E_LEFT, CardInfo(1000, 0, 1));  // a defender
  const AI_Base* attacker = hub->Get_Dictionary_AntAI()[100][0]->Get_AI();
  const AI_Base* defender = hub->Get_Dictionary_AntAI()[1000][0]->Get_AI();
  const float attack = attacker->Get_Init_Atk(), defence = defender->Get_Init_Atk();
  Report(100, 14);  // synergy 0 counts attacker spawns: 15 with the real one
  ASSERT_TRUE(Complete(0));
  EXPECT_FLOAT_EQ(attacker->Get_Init_Atk(), attack * 1.1f);
  EXPECT_EQ(defender->Get_Init_Atk(), defence);

  const int cap = hub->m_moneyController->Get_Max_Population();
  const nlohmann::json* ants = ChartManager::Instance().GetChart("Ant_Info");
  for (int row = 0; row < ChartCell::RowCount(ants); ++row)
    if (ChartCell::Int(ants, row, "Grade") == 0) Report(ChartCell::Int(ants, row, "Code"), 1);
  ASSERT_TRUE(Complete(4));  // every common ant once: population +2
  EXPECT_EQ(hub->m_moneyController->Get_Max_Population(), cap + 2);
}

}  // namespace
