// A family's draw into the reward popup with its analytics events.
#include "shop/GachaDraw.h"

#include "core/data/ItemCodeManager.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "lobby/RuneController.h"
#include "shop/BoxRewardEntries.h"
#include "shop/GachaManager.h"

namespace gacha_draw {

namespace {

// The offers and the claim give one piece a card draw, where the boxes ask for 5 or 10.
constexpr int kOnePiece = 1;

void ItemGet(const GachaFamily& family, platform::ReferenceKind kind, platform::ItemCategory category,
             const std::string& item, int quantity) {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemGet(link.Get_UserIndate(), category, item, static_cast<float>(quantity), kind,
                                    family.sRefCategory, family.sReference);
}

void Report(const GachaFamily& f, platform::ReferenceKind kind, const Equipment& e) {
  ItemGet(f, kind, platform::ItemCategory::Equipment, engine::Format("Equipment_{0}_{1}", e.Get_AntCode(), e.Get_Grade()),
          1);
}
void Report(const GachaFamily& f, platform::ReferenceKind kind, const Relic& r) {
  // The relic's name carries its code alone, without the grade, unlike the name the supply box
  // reports.
  ItemGet(f, kind, platform::ItemCategory::Infrastructure, engine::Format("Relic_{0}", r.Get_Code()), 1);
}
void Report(const GachaFamily& f, platform::ReferenceKind kind, const Rune& r) {
  // A rune is named by the key of its main option; neither form nor grade is part of the name.
  ItemGet(f, kind, platform::ItemCategory::Infrastructure, "Rune_" + RuneController::Get_MainOptionKey(r.Get_MainOptionToInt()), 1);
}

void Add_Cards(const GachaFamily& family, const GachaManager::CardDraws& draws, platform::ReferenceKind kind) {
  for (const auto& [code, amount] : draws) {
    box_entries::Add_Card(code, amount);
    // Gold given for a top level card gets its popup entry but no item event. Draws of the same
    // card arrive merged: three draws of code 7 make one event with quantity 3.
    if (code != GachaManager::kGoldKey)
      ItemGet(family, kind, platform::ItemCategory::Material, engine::Format("Ant_{0}", code), amount);
  }
}

template <class Item>
void Add_Gears(const GachaFamily& family, const GachaManager::GearDraws<Item>& draws, box_entries::GearKind gear,
               platform::ReferenceKind kind) {
  for (const auto& draw : draws) {
    box_entries::Add_Gear(draw, gear);
    // The entry that gathers the stones has a count and no item, so it reaches the popup and is
    // not reported.
    if (draw.second && draw.first == 0) Report(family, kind, *draw.second);
  }
}

}  // namespace

void Draw(const GachaFamily& family, int nNum, const std::vector<float>& grades, int nFixedGrade, bool isIncludeCount,
          platform::ReferenceKind kind) {
  GachaManager& gacha = GachaManager::Instance();
  // Index 0 of this table is the stone outcome. Cards do not use it, since a card draw has no
  // stones, and a fixed grade of 0 or more passes it over for gear too.
  const std::vector<float> stoneOrItem = ItemCodeManager::Get_Gacha_StoneOrItem_Probability();
  switch (family.eType) {
    case Player::eGachaType::E_CARD:
      // The draw lists are references into the GachaManager, refilled by the next draw of the same
      // family. Each is turned into entries and events before this call returns.
      return Add_Cards(family, gacha.Gacha_Card(nNum, grades, nFixedGrade, isIncludeCount, kOnePiece), kind);
    case Player::eGachaType::E_EQUIPMENT:
      return Add_Gears(family, gacha.Gacha_Equipment(nNum, stoneOrItem, grades, nFixedGrade, isIncludeCount),
                       box_entries::kEquipment, kind);
    case Player::eGachaType::E_RELIC:
      return Add_Gears(family, gacha.Gacha_Relic(nNum, stoneOrItem, grades, nFixedGrade, isIncludeCount),
                       box_entries::kRelic, kind);
    case Player::eGachaType::E_RUNE:
      return Add_Gears(family, gacha.Gacha_Rune(nNum, stoneOrItem, grades, nFixedGrade, isIncludeCount),
                       box_entries::kRune, kind);
  }
}

}  // namespace gacha_draw
