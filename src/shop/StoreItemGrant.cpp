// The store's product grammar and its grant: an "Item" text lists entries separated by '/', each entry
// a kind and its fields separated by ','. Each reward becomes a reward popup entry (which credits it);
// the two boosts set the player's flags. Unknown kinds are ignored; an entry whose numbers do not read
// is skipped with a log line.
#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shop/RewardPopup.h"
#include "shop/StoreController.h"

namespace {

using eItem = RewardPopup::eItem;

/// A count this large is a chart mistake; granting it entry by entry would stall the game.
constexpr int kMaxEntryCount = 1000;
constexpr int kTicketKinds = 4;

/// Field i of the entry as a number; false (logged) when it is missing or not a number.
bool Number(const std::vector<std::string>& fields, size_t i, const std::string& item, int& out) {
  if (i < fields.size() && ChartCell::ParseInt(fields[i], out)) return true;
  engine::Log::Warning("store item \"{0}\": field {1} of \"{2}\" is not a number, entry skipped", item, i,
                       fields.empty() ? "" : fields[0]);
  return false;
}

/// An amount to credit: a number of 0 or more; a negative one would take from the player (logged, skipped).
bool Amount(const std::vector<std::string>& fields, size_t i, const std::string& item, int& out) {
  if (!Number(fields, i, item, out)) return false;
  if (out >= 0) return true;
  engine::Log::Warning("store item \"{0}\": negative amount {1} of \"{2}\", entry skipped", item, out, fields[0]);
  return false;
}

/// How many entries a count field asks for: 0 for none or a negative count, at most kMaxEntryCount.
int EntryCount(int count, const std::string& item) {
  if (count > kMaxEntryCount)
    engine::Log::Warning("store item \"{0}\": count {1} cut to {2}", item, count, kMaxEntryCount);
  return std::clamp(count, 0, kMaxEntryCount);
}

void Repeat(int count, eItem kind, const std::string& data, const std::string& item) {
  for (int i = EntryCount(count, item); i > 0; --i) RewardPopup::Get().Add_Item(kind, data);
}

/// One entry of the item string; `entries` are all of them, for the castle index of "Tower".
void Grant_Entry(const std::vector<std::string>& f, const std::vector<std::string>& entries, const std::string& item) {
  const std::string& kind = f[0];
  int a = 0, b = 0, c = 0;
  RewardPopup& popup = RewardPopup::Get();
  if (kind == "Gold" && Amount(f, 1, item, a)) {
    popup.Add_Item(eItem::E_GOLD, std::to_string(a));
  } else if (kind == "RBJ" && Amount(f, 1, item, a)) {
    popup.Add_Item(eItem::E_RAINBOW_JELLY, std::to_string(a));
  } else if (kind == "Stamina" && Amount(f, 1, item, a)) {
    popup.Add_Item(eItem::E_STAMINA, std::to_string(a));
  } else if (kind == "RS" && Amount(f, 2, item, a)) {
    const int stone = static_cast<int>(ItemCodeManager::Get_ReinforceStone_StringToEnum(f.size() > 1 ? f[1] : ""));
    popup.Add_Item(eItem::E_REINFORCE_STONE, std::to_string(stone) + "/" + std::to_string(a));
  } else if (kind == "BOX" && Number(f, 1, item, a) && Number(f, 2, item, b) && Number(f, 3, item, c)) {
    const int level = ItemCodeManager::Get_Box_LevelOfDefenseStage();
    Repeat(c, eItem::E_BOX, std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(level), item);
  } else if (kind == "BOXKEY" && Number(f, 1, item, a) && Number(f, 2, item, b)) {
    Repeat(b, eItem::E_BOXKEY, std::to_string(a), item);
  } else if (kind == "ENERGYDRINK" && Number(f, 1, item, a) && Number(f, 2, item, b)) {
    Repeat(b, eItem::E_ENERGYDRINK, std::to_string(a), item);
  } else if (kind == "TICKET" && f.size() > 1 && Number(f, 2, item, a) && Number(f, 3, item, b)) {
    // Each random ticket draws its own kind.
    for (int i = EntryCount(b, item); i > 0; --i) {
      const std::string ticket =
          f[1] == "RANDOM" ? ItemCodeManager::Get_Ticket_CodeToString(engine::Random::Range(0, kTicketKinds)) : f[1];
      popup.Add_Item(eItem::E_TICKET, ticket + "/" + std::to_string(a));
    }
  } else if (kind == "ANTPASS" && Number(f, 1, item, a)) {
    popup.Add_Item(eItem::E_ANTPASS, std::to_string(a));
  } else if (kind == "ACCOUNT_BOOST") {
    Player::Instance().Set_Account_IsEnableLevelUpReward_Boost(true);
  } else if (kind == "COMMANDER_BOOST") {
    Player::Instance().Set_Commander_IsEnableLevelUpReward_Boost(true);
  } else if (kind == "Tower") {
    if (entries.size() > 1 && ChartCell::ParseInt(entries[1], a)) popup.Add_Item(eItem::E_TOWER, std::to_string(a));
    else engine::Log::Warning("store item \"{0}\": no castle index after Tower", item);
  }
}

}  // namespace

StoreController::ePriceType StoreController::Get_StringToPriceType(const std::string& text) {
  if (text == "Gold") return ePriceType::E_GOLD;
  if (text == "RBJ") return ePriceType::E_RBJ;
  return ePriceType::E_WON;
}

void StoreController::Insert_StoreItemToGetItemController(const std::string& item) {
  const std::vector<std::string> entries = ChartCell::Split(item, '/');
  for (const std::string& entry : entries) {
    const std::vector<std::string> fields = ChartCell::Split(entry, ',');
    if (!fields.empty() && !fields[0].empty()) Grant_Entry(fields, entries, item);
  }
}
