// The items of the single-kind boxes.
#include "shop/Box_Items.h"

#include "shop/BoxRewardEntries.h"
#include "shop/GachaManager.h"

namespace {

constexpr int kItemNum = 8;
constexpr int kMasterItemGrade = 3;

/// draw(count, fixed grade) for the box's items: a master box 1 at grade 3 and 7 rolled, others 8 rolled.
template <class Draw>
void Draw_Items(bool isMaster, Draw draw) {
  // The fixed draw comes first, so the guaranteed item leads the entries. Both kinds of box reach
  // 8 draws: 1 + 7 or 8.
  if (isMaster) draw(1, kMasterItemGrade);
  draw(isMaster ? kItemNum - 1 : kItemNum, -1);
}

}  // namespace

// A master box makes two calls, (1, 3) and (7, -1), each with 10 pieces; any other box makes the
// single call (8, -1) with 5.
void Box_CARD::Get_Reward_Private() {
  const int pieces = IsMaster() ? 10 : 5;
  // Capturing by reference is fine because Draw_Items runs the lambda before it returns and does
  // not keep it.
  Draw_Items(IsMaster(), [&](int count, int fixedGrade) {
    box_entries::Add_Cards(
        GachaManager::Instance().Gacha_Card(count, m_fProbability_ItemGrade, fixedGrade, false, pieces));
  });
}

void Box_EQUIPMENT::Get_Reward_Private() {
  Draw_Items(IsMaster(), [&](int count, int fixedGrade) {
    // The item odds of the grade apply to the rolled draws, while kOnlyItems settles the
    // stone-or-item choice.
    box_entries::Add_Gears(GachaManager::Instance().Gacha_Equipment(count, box_entries::kOnlyItems,
                                                                    m_fProbability_ItemGrade, fixedGrade, false),
                           box_entries::kEquipment);
  });
}

void Box_RELIC::Get_Reward_Private() {
  Draw_Items(IsMaster(), [&](int count, int fixedGrade) {
    // The entry text is only the item's id, so the kind passed below must match the family drawn
    // here.
    box_entries::Add_Gears(GachaManager::Instance().Gacha_Relic(count, box_entries::kOnlyItems,
                                                                m_fProbability_ItemGrade, fixedGrade, false),
                           box_entries::kRelic);
  });
}

// Follows the same path as equipment and relics; a change to the draw split belongs in Draw_Items,
// which all four boxes share.
void Box_RUNE::Get_Reward_Private() {
  Draw_Items(IsMaster(), [&](int count, int fixedGrade) {
    box_entries::Add_Gears(GachaManager::Instance().Gacha_Rune(count, box_entries::kOnlyItems, m_fProbability_ItemGrade,
                                                               fixedGrade, false),
                           box_entries::kRune);
  });
}
