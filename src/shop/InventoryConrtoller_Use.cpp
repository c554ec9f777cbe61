// Using one inventory unit: what each family grants through the reward popup, the sections it saves and
// the use it reports.
#include <optional>
#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "platform/Analytics.h"
#include "shop/BoxFactory.h"
#include "shop/BoxRewardEntries.h"
#include "shop/GachaManager.h"
#include "shop/InventoryConrtoller.h"
#include "shop/RewardPopup.h"
#include "shop/ShopLinks.h"
#include "shop/ShopUi.h"

namespace {

using Fields = std::vector<std::string>;
/// What a granted box or ticket saves; a drink saves the first two, another family the first alone.
constexpr const char* kGrantSections = "Inventory/Money/Ant/Equipment/Relic/Rune";
constexpr const char* kDrinkSections = "Inventory/Money";
constexpr const char* kOtherSections = "Inventory";
constexpr const char* kRefCategory = "Inventory";
/// Tickets make 1 to 33 draws; a count beyond this comes only from damaged data and would stall the game.
constexpr int kMaxTicketDraws = 1000;

std::string Field(const Fields& fields, size_t i) { return i < fields.size() ? fields[i] : ""; }
int IntField(const Fields& fields, size_t i) { return ChartCell::ToInt(Field(fields, i), 0); }

void Report_Use(platform::ItemCategory category, const std::string& item, const std::string& key) {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemUse(link.Get_UserIndate(), category, item, 1.0f, platform::ReferenceKind::Items,
                                    kRefCategory, key);
}

/// Refuses (toasting the family) when the items of a box of that type have no room.
bool Has_Room(BoxController::eType type) {
  if (ItemCodeManager::Check_Box_Storage(type)) return true;
  shop_ui::Toast(ItemCodeManager::Get_Box_MaxStorage_Notice(type));
  return false;
}

std::optional<std::string> Use_EnergyDrink(const Fields& fields, const std::string& key) {
  const int fill = ItemCodeManager::Get_EnergyDrink_Fill_Num(ChartCell::ToInt(Field(fields, 1), -1));
  RewardPopup::Get().Add_Item(RewardPopup::eItem::E_STAMINA, std::to_string(fill));
  Report_Use(platform::ItemCategory::Consumable, "EnergyDrink_" + Field(fields, 1), key);
  return kDrinkSections;
}

std::optional<std::string> Use_Box(const Fields& fields, const std::string& key) {
  int type = -1;
  if (!ChartCell::ParseInt(Field(fields, 1), type) || type < 0 || type >= BoxController::kTypeCount) {
    engine::Log::Warning("inventory item \"{0}\" names no box type; it is kept", key);
    return std::nullopt;
  }
  const auto eType = static_cast<BoxController::eType>(type);
  if (!Has_Room(eType)) return std::nullopt;
  std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(eType));
  // Opened on the spot: it never joins the player's boxes, so its id and finish time are never read.
  box->Init(eType, -1, IntField(fields, 3), IntField(fields, 2), true, engine::WallClock::Now());
  box->Get_Reward_Gold();
  box->Get_Reward_RBJ();
  box->Get_Reward_Private();
  Report_Use(platform::ItemCategory::RandomBox, "Inventory_Box_" + BoxController::Get_TypeName(eType), key);
  return kGrantSections;
}

/// The gear draws of a ticket, after the family's storage check.
template <class Draw>
bool Use_GearTicket(BoxController::eType family, box_entries::GearKind kind, Draw draw) {
  if (!Has_Room(family)) return false;
  box_entries::Add_Gears(draw(), kind);
  return true;
}

std::optional<std::string> Use_Ticket(const Fields& fields, const std::string& key) {
  const std::string kind = Field(fields, 1);
  const int n = IntField(fields, 2);
  if (n < 1 || n > kMaxTicketDraws) {
    engine::Log::Warning("inventory item \"{0}\" asks for {1} draws; it is kept", key, n);
    return std::nullopt;
  }
  GachaManager& gacha = GachaManager::Instance();
  const std::vector<float> grades = ItemCodeManager::Get_Gacha_GradeProbability();
  const std::vector<float> stoneOrItem = ItemCodeManager::Get_Gacha_StoneOrItem_Probability();
  bool granted = true;
  if (kind == "CARD") {
    box_entries::Add_Cards(gacha.Gacha_Card(n, grades, -1, false, 1));
  } else if (kind == "EQUIPMENT") {
    granted = Use_GearTicket(BoxController::eType::EQUIPMENT, box_entries::kEquipment,
                             [&] { return gacha.Gacha_Equipment(n, stoneOrItem, grades, -1, false); });
  } else if (kind == "RELIC") {
    granted = Use_GearTicket(BoxController::eType::RELIC, box_entries::kRelic,
                             [&] { return gacha.Gacha_Relic(n, stoneOrItem, grades, -1, false); });
  } else if (kind == "RUNE") {
    granted = Use_GearTicket(BoxController::eType::RUNE, box_entries::kRune,
                             [&] { return gacha.Gacha_Rune(n, stoneOrItem, grades, -1, false); });
  }
  if (!granted) return std::nullopt;
  Report_Use(platform::ItemCategory::RandomBox, "Ticket_" + kind + "_" + Field(fields, 2), key);
  return kGrantSections;
}

/// Credits one unit of the key; the sections to save, or nothing when the unit is refused.
std::optional<std::string> Grant(const std::string& key) {
  const Fields fields = ChartCell::Split(key, '/');
  const std::string family = Field(fields, 0);
  if (family == "ENERGYDRINK") return Use_EnergyDrink(fields, key);
  if (family == "BOX") return Use_Box(fields, key);
  if (family == "TICKET") return Use_Ticket(fields, key);
  engine::Log::Warning("inventory item \"{0}\" is of no known family; it is removed", key);
  return kOtherSections;
}

}  // namespace

bool InventoryConrtoller::Use(const std::string& sMetaData) {
  Player& player = Player::Instance();
  if (player.Get_Inventory_ItemNum(sMetaData) <= 0) return false;
  RewardPopup::Get().Clear();
  const std::optional<std::string> sections = Grant(sMetaData);
  if (!sections) return false;
  player.Remove_Inventory(1, sMetaData);
  Init();
  ShopLinks::Get().Open_WaitPanel();
  ServerLink::Get().Async_Start_DataSave(*sections, UtilManager::void_void(this, &InventoryConrtoller::Open_GetItem),
                                         true);
  return true;
}

void InventoryConrtoller::Open_GetItem() {
  ShopLinks::Get().Close_WaitPanel();
  RewardPopup::Get().Open(UtilManager::void_void(this, &InventoryConrtoller::OnClick_Close), true);
}
