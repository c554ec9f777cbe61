/*
 * Turns the reward text of a main stage's chart row into popup entries and the name of the save
 * section they touch. The text is split at slashes; its first field picks the branch, and the
 * later fields become entry data, an amount or a repeat count. Nothing is stored here: what comes
 * back is the caller's to show and pay out.
 */
#include "lobby/stage/StageClearReward.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using eItem = LobbyGetItem::eItem;

std::string At(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : ""; }

/// More entries than one popup could show mean a broken cell.
constexpr int kMaxCount = 100;

/// The same entry count times (a count that is no number grants nothing).
void Repeat(StageClearReward::stGrant& grant, eItem item, const std::string& data, const std::string& count) {
  int n = ChartCell::ToInt(count);
  if (n > kMaxCount) {
    engine::Log::Warning("clear reward: a count of {0} is more than {1}", n, kMaxCount);
    n = kMaxCount;
  }
  // A count of zero or below adds no entry, but the caller still sets its section.
  for (int i = 0; i < n; ++i) grant.entries.emplace_back(item, data);
}

/// An amount the reward grants: a whole number of zero or more.
bool IsAmount(const std::string& text) {
  int n = 0;
  return ChartCell::ParseInt(text, n) && n >= 0;
}

}  // namespace

std::string StageClearReward::Get_RewardData(int nMainStage, int nSubStage) {
  const auto* chart = ChartManager::Instance().GetChart(engine::Format("Stage_{0}_Info", nMainStage));
  return ChartCell::Text(chart, nSubStage, "Lobby_Reward");
}

StageClearReward::stGrant StageClearReward::Get_Grant(const std::string& sRewardData) {
  const auto f = ChartCell::Split(sRewardData, '/');
  const std::string kind = At(f, 0);
  stGrant grant;
  // STONE names the stone before the amount, so "STONE/2/5" checks "5", while "GOLD/300" checks
  // "300".
  const std::string& amount = At(f, kind == "STONE" ? 2 : 1);
  if ((kind == "GOLD" || kind == "RBJ" || kind == "STONE") && !IsAmount(amount)) {
    engine::Log::Warning("clear reward: '{0}' grants no amount of zero or more", sRewardData);
    return grant;
  }
  if (kind == "GOLD" || kind == "RBJ") {
    grant.entries.emplace_back(kind == "GOLD" ? eItem::E_GOLD : eItem::E_RAINBOW_JELLY, At(f, 1));
    grant.sSection = "Money";
  } else if (kind == "STONE") {
    // RANDOM is drawn anew on every call, so a caller must keep one grant for both showing and
    // paying, or the two can differ.
    const std::string stone = At(f, 1) == "RANDOM" ? std::to_string(engine::Random::Range(0, 3)) : At(f, 1);
    grant.entries.emplace_back(eItem::E_REINFORCE_STONE, engine::Format("{0}/{1}", stone, At(f, 2)));
    grant.sSection = "Money";
  } else if (kind == "ENERGYDRINK") {
    Repeat(grant, eItem::E_ENERGYDRINK, At(f, 1), At(f, 2));
    grant.sSection = "Inventory";
  } else if (kind == "TICKET") {
    // The last field is the count and those before it are the data: "TICKET/1/2/3" gives three
    // entries of "1/2".
    Repeat(grant, eItem::E_TICKET, engine::Format("{0}/{1}", At(f, 1), At(f, 2)), At(f, 3));
    grant.sSection = "Inventory";
  } else if (kind == "BOX") {
    Repeat(grant, eItem::E_BOX, engine::Format("{0}/{1}/{2}", At(f, 1), At(f, 2), At(f, 3)), At(f, 4));
    grant.sSection = "Inventory";
  } else if (kind == "BOXKEY") {
    Repeat(grant, eItem::E_BOXKEY, At(f, 1), At(f, 2));
    grant.sSection = "Box";
  }
  return grant;
}
