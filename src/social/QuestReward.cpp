// The reward strings of quests, achievements and the attendance board: "KIND/field/...", granted through
// the reward popup (each entry credits the player as it is added), with the save section the kind
// touches and its analytics events (one per grant, or in the attendance board's form). A kind outside
// the table grants nothing and names no section; a string whose fields do not read is logged and grants
// nothing.
#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/player/records/Counter.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/Analytics.h"
#include "shop/RewardPopup.h"
#include "social/QuestController.h"

namespace {

using eItem = RewardPopup::eItem;
using eKind = ItemCodeManager::eRewardKind;
using Fields = std::vector<std::string>;

constexpr int kStoneKinds = Player::kReinforceStoneNum;
/// A count this large is a chart mistake; granting it entry by entry would stall the game.
constexpr int kMaxEntryCount = 1000;

/// Who a grant is reported for: the source, its sub type and "{type}_{code}".
struct stSource {
  std::string sCategory;
  std::string sName;
  platform::ReferenceKind eKind = platform::ReferenceKind::Quests;
  QuestController::eItemReport eReport = QuestController::eItemReport::E_COUNT;
};

bool Number(const Fields& f, size_t i, int& out) { return i < f.size() && ChartCell::ParseInt(f[i], out); }

void Repeat(int count, eItem kind, const std::string& data) {
  for (int i = std::min(count, kMaxEntryCount); i > 0; --i) RewardPopup::Get().Add_Item(kind, data);
}

void Report_Item(const stSource& source, platform::ItemCategory category, const std::string& item, int quantity) {
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemGet(link.Get_UserIndate(), category, item, static_cast<float>(quantity),
                                    source.eKind, source.sCategory, source.sName);
}

void Grant_Currency(bool isGold, int amount, const stSource& source) {
  if (amount <= 0) return;
  Player& player = Player::Instance();
  const int before = isGold ? player.Get_Gold() : player.Get_RainbowJelly();
  RewardPopup::Get().Add_Item(isGold ? eItem::E_GOLD : eItem::E_RAINBOW_JELLY, std::to_string(amount));
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().CurrencyGet(link.Get_UserIndate(), isGold ? "Gold" : "RBJ", static_cast<float>(amount),
                                        static_cast<float>(counter::Add(before, amount)),
                                        source.eKind, source.sCategory, source.sName);
}

/// The stone kind of field 1: "RANDOM" draws one of the kinds anew at each grant.
bool StoneKind(const Fields& f, int& kind) {
  if (f[1] == "RANDOM") {
    kind = engine::Random::Range(0, kStoneKinds);
    return true;
  }
  return Number(f, 1, kind) && kind >= 0 && kind < kStoneKinds;
}

/// The popup entries and the report of a decoded reward of a known kind; false when a field does not read.
bool Grant(const ItemCodeManager::stReward& r, int extra, const stSource& source) {
  const Fields& f = r.sFields;
  const int n = r.nAmount;
  int a = 0, b = 0;
  switch (r.eKind) {
    case eKind::E_GOLD: Grant_Currency(true, counter::Add(n, extra), source); return true;
    case eKind::E_RBJ: Grant_Currency(false, counter::Add(n, extra), source); return true;
    case eKind::E_STONE:
      if (f[1] == "ALL") {
        for (int kind = 0; kind < kStoneKinds && n > 0; ++kind)
          RewardPopup::Get().Add_Item(eItem::E_REINFORCE_STONE, engine::Format("{0}/{1}", kind, n));
      } else {
        if (!StoneKind(f, a)) return false;
        if (n > 0) RewardPopup::Get().Add_Item(eItem::E_REINFORCE_STONE, engine::Format("{0}/{1}", a, n));
      }
      if (n <= 0) return true;
      if (source.eReport == QuestController::eItemReport::E_ATTENDANCE)
        Report_Item(source, platform::ItemCategory::Material, "ReinforceStone", 1);
      else
        Report_Item(source, platform::ItemCategory::Material, "ReinforceStone_" + f[1], n);
      return true;
    case eKind::E_TICKET:
      if (!Number(f, 2, b)) return false;
      if (n <= 0) return true;
      Repeat(n, eItem::E_TICKET, engine::Format("{0}/{1}", f[1], b));
      Report_Item(source, platform::ItemCategory::Consumable, engine::Format("Ticket_{0}_{1}", f[1], b), n);
      return true;
    case eKind::E_BOX:
      if (!Number(f, 1, a) || !Number(f, 2, b)) return false;
      if (n <= 0) return true;
      Repeat(n, eItem::E_BOX, engine::Format("{0}/{1}/{2}", a, b, ItemCodeManager::Get_Box_LevelOfDefenseStage()));
      if (source.eReport == QuestController::eItemReport::E_ATTENDANCE) {
        for (int i = std::min(n, kMaxEntryCount); i > 0; --i)
          Report_Item(source, platform::ItemCategory::RandomBox, engine::Format("Inventory_Box_{0}", a), 1);
      } else {
        Report_Item(source, platform::ItemCategory::RandomBox, engine::Format("Inventory_Box_{0}", a), n);
      }
      return true;
    case eKind::E_BOXKEY:
    case eKind::E_ENERGYDRINK: {
      if (!Number(f, 1, a)) return false;
      if (n <= 0) return true;
      const bool isKey = r.eKind == eKind::E_BOXKEY;
      Repeat(n, isKey ? eItem::E_BOXKEY : eItem::E_ENERGYDRINK, std::to_string(a));
      Report_Item(source, platform::ItemCategory::Consumable,
                  engine::Format(isKey ? "BoxKey_{0}" : "EnergyDrink_{0}", a), n);
      return true;
    }
    case eKind::E_NONE: return true;
  }
  return true;
}

const char* SectionOf(eKind kind) {
  switch (kind) {
    case eKind::E_GOLD:
    case eKind::E_RBJ:
    case eKind::E_STONE: return "Money";
    case eKind::E_TICKET:
    case eKind::E_BOX:
    case eKind::E_ENERGYDRINK: return "Inventory";
    case eKind::E_BOXKEY: return "Box";
    case eKind::E_NONE: break;
  }
  return "";
}

}  // namespace

bool QuestController::Get_IsExtraReward(const std::string& reward) {
  const eKind kind = ItemCodeManager::Decode_Reward(reward).eKind;
  return kind == eKind::E_GOLD || kind == eKind::E_RBJ;
}

bool QuestController::Insert_Reward(const std::string& type, const std::string& subType, int code,
                                    const std::string& reward, std::string& error, int extra) {
  RewardPopup::Get().Clear();
  error.clear();
  m_sSaveColumn = Append_Reward(type, subType, code, reward, extra, platform::ReferenceKind::Quests);
  return true;
}

std::string QuestController::Append_Reward(const std::string& type, const std::string& subType, int code,
                                           const std::string& reward, int extra, platform::ReferenceKind kind,
                                           eItemReport report) {
  const ItemCodeManager::stReward decoded = ItemCodeManager::Decode_Reward(reward);
  const stSource source{subType, engine::Format("{0}_{1}", type, code), kind, report};
  if (!decoded.isSuccess || !Grant(decoded, extra, source)) {
    engine::Log::Warning("{0} reward \"{1}\" does not read ({2}); nothing is granted", source.sName, reward,
                         decoded.sMessage.empty() ? "a field is not a number" : decoded.sMessage);
    return "";
  }
  return SectionOf(decoded.eKind);
}
