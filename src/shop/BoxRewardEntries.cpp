// Draw results as reward popup entries.
#include "shop/BoxRewardEntries.h"

namespace box_entries {

// The amount is gold under the gold key and card pieces under any other code: code 12 with amount
// 5 becomes "12/5".
void Add_Card(int code, int amount) {
  if (code == GachaManager::kGoldKey)
    return RewardPopup::Get().Add_Item(RewardPopup::eItem::E_GOLD, std::to_string(amount));
  RewardPopup::Get().Add_Item(RewardPopup::eItem::E_CARD, std::to_string(code) + "/" + std::to_string(amount));
}

void Add_Cards(const GachaManager::CardDraws& draws) {
  for (const auto& [code, amount] : draws) Add_Card(code, amount);
}

void Add_Stones(Player::eReinforceStone kind, int count) {
  // The kind is written as its enumerator's number, so renumbering the enum changes the text the
  // popup receives.
  RewardPopup::Get().Add_Item(RewardPopup::eItem::E_REINFORCE_STONE,
                              std::to_string(static_cast<int>(kind)) + "/" + std::to_string(count));
}

}  // namespace box_entries
