// The supply box's rounds and its single rewards with their analytics events.
#include "shop/Box_SUPPLY.h"

#include "core/data/ItemCodeManager.h"
#include "core/services/ServerLink.h"
#include "engine/Random.h"
#include "platform/Analytics.h"
#include "shop/BoxRewardEntries.h"
#include "shop/BucketPick.h"
#include "shop/GachaManager.h"

namespace {

// The values are the indexes of the item type odds as well as the n of Get_Reward_Supply, so their
// order must match that table. kKindNum is the excluded end of the random range.
enum eKind { kCard = 0, kEquipment = 1, kRelic = 2, kRune = 3, kStone = 4, kKindNum = 5 };
constexpr int kRounds = 8;
constexpr int kMasterItemGrade = 3;
constexpr const char* kRefCategory = "Random Box";

std::string StoneName(Player::eReinforceStone kind) {
  switch (kind) {
    case Player::eReinforceStone::E_EQUIPMENTS: return "E_EQUIPMENTS";
    case Player::eReinforceStone::E_RELIC: return "E_RELIC";
    case Player::eReinforceStone::E_RUNE: return "E_RUNE";
    case Player::eReinforceStone::E_TOTAL: break;
  }
  // Reached for E_TOTAL and for a value outside the enum.
  return "E_TOTAL";
}

std::string ItemName(const Equipment& e) {
  // Equipment puts the ant code before the grade, while relics and runes put the grade first: ant
  // code 12 at grade 3 gives Equipment_12_3, relic code 12 at grade 3 gives Relic_3_12.
  return "Equipment_" + std::to_string(e.Get_AntCode()) + "_" + std::to_string(e.Get_Grade());
}
std::string ItemName(const Relic& r) {
  return "Relic_" + std::to_string(r.Get_Grade()) + "_" + std::to_string(r.Get_Code());
}
std::string ItemName(const Rune& r) {
  return "Rune_" + std::to_string(r.Get_Grade()) + "_" + std::to_string(r.Get_MainOptionToInt());
}

platform::ItemCategory Category(const Equipment&) { return platform::ItemCategory::Equipment; }
// Relics and runes share one category; the prefix of the item name tells them apart.
platform::ItemCategory Category(const Relic&) { return platform::ItemCategory::Infrastructure; }
platform::ItemCategory Category(const Rune&) { return platform::ItemCategory::Infrastructure; }

void ItemGet(platform::ItemCategory category, const std::string& item, const std::string& reference) {
  ServerLink& link = ServerLink::Get();
  // The quantity is fixed at 1, which fits because each gear or stone round here draws a single
  // reward.
  link.Get_AnalyticsEvent().ItemGet(link.Get_UserIndate(), category, item, 1.0f, platform::ReferenceKind::Items,
                                    kRefCategory, reference);
}

void StoneGet(Player::eReinforceStone kind, const std::string& reference) {
  ItemGet(platform::ItemCategory::Material, "Stone_" + StoneName(kind), reference);
}

/// The gear draws of one round: each result to the popup and to analytics.
template <class Item>
void Supply_Gear(const GachaManager::GearDraws<Item>& draws, box_entries::GearKind kind, const std::string& reference) {
  for (const auto& draw : draws) {
    box_entries::Add_Gear(draw, kind);
    // A gear draw is a pair of stone count and item. An item comes with count 0; a stone result
    // has a count and no item, so the item must be tested before it is read.
    if (draw.second && draw.first == 0) ItemGet(Category(*draw.second), ItemName(*draw.second), reference);
    else StoneGet(kind.eStone, reference);
  }
}

}  // namespace

std::string Box_SUPPLY::Reference() const {
  return "BOX/" + BoxController::Get_TypeName(m_eType) + "/Grade_" + std::to_string(m_nGrade) + "/Level_" +
         std::to_string(m_nLevel);
}

void Box_SUPPLY::Get_Reward_Private() {
  int rounds = kRounds;
  if (IsMaster()) {
    // Starting at kStone makes the loop run at least once. Rolling again on stones leaves the
    // other four kinds equally likely, one in four each, without regard to the supply odds.
    int kind = kStone;
    while (kind == kStone) kind = engine::Random::Range(0, kKindNum);  // the guaranteed item is never stones
    Get_Reward_Supply(kind, kMasterItemGrade);
    // The guaranteed item uses up one round, so a master box also comes to 1 + 7 = 8 rounds.
    rounds = kRounds - 1;
  }
  for (int i = 0; i < rounds; ++i) {
    const int kind = bucket::Pick(m_fProbability_ItemType);
    // A roll that falls into no kind uses up its round without a reward. The -1 asks for a rolled
    // item grade.
    if (kind >= 0) Get_Reward_Supply(kind, -1);
  }
}

void Box_SUPPLY::Get_Reward_Supply(int n, int nFixedGrade) {
  GachaManager& gacha = GachaManager::Instance();
  const std::vector<float>& grades = m_fProbability_ItemGrade;
  switch (n) {
    case kCard: return Supply_Card(nFixedGrade);
    case kEquipment:
      // The false keeps box draws out of the count toward the free legend claim. The returned list
      // belongs to the GachaManager and is cleared by its next equipment draw, so it is used up at
      // once.
      return Supply_Gear(gacha.Gacha_Equipment(1, box_entries::kOnlyItems, grades, nFixedGrade, false),
                         box_entries::kEquipment, Reference());
    case kRelic:
      return Supply_Gear(gacha.Gacha_Relic(1, box_entries::kOnlyItems, grades, nFixedGrade, false), box_entries::kRelic,
                         Reference());
    case kRune:
      return Supply_Gear(gacha.Gacha_Rune(1, box_entries::kOnlyItems, grades, nFixedGrade, false), box_entries::kRune,
                         Reference());
    case kStone: {
      // The top of the range is left out, so each stone kind is equally likely and E_TOTAL is not
      // drawn.
      const auto stone = static_cast<Player::eReinforceStone>(engine::Random::Range(0, Player::kReinforceStoneNum));
      box_entries::Add_Stones(stone, 1);
      return StoneGet(stone, Reference());
    }
    default: return;
  }
}

void Box_SUPPLY::Supply_Card(int nFixedGrade) {
  // The doubled pieces hold for every card of a master box, those of the seven rolled rounds
  // included.
  const int pieces = IsMaster() ? 10 : 5;
  const std::string reference = Reference();
  ServerLink& link = ServerLink::Get();
  const GachaManager::CardDraws draws =
      GachaManager::Instance().Gacha_Card(1, m_fProbability_ItemGrade, nFixedGrade, false, pieces);
  // Holds one entry at most, and none when the grade roll hits no grade.
  for (const auto& [code, amount] : draws) {
    box_entries::Add_Card(code, amount);
    // A card already at the top level comes back as gold under this key, with the gold as its
    // amount. Add_Card has run by now, so the balance reported next is the one after the gold was
    // credited.
    if (code == GachaManager::kGoldKey) {
      link.Get_AnalyticsEvent().CurrencyGet(link.Get_UserIndate(), "Gold", static_cast<float>(amount),
                                            static_cast<float>(Player::Instance().Get_Gold()),
                                            platform::ReferenceKind::Items, kRefCategory, reference);
    } else {
      link.Get_AnalyticsEvent().CharacterGet(link.Get_UserIndate(), "Ant_" + std::to_string(code),
                                             ItemCodeManager::Get_Ant_ClassToString(code), kRefCategory,
                                             platform::ReferenceKind::Items, reference);
    }
  }
}
