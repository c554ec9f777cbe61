// The money record and its reader.
#include "server/save/Cloud_Money.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"

// Carries the currency balances and the stone counts between Player and the save section. Refresh
// overwrites the record's fields with the player's current values, whereas LoadToMoney adds the
// stored values to what the player holds, so running it twice would count them twice.
void Cloud_Money::Refresh() {
  const Player& player = Player::Instance();
  Gold = player.Get_Gold();
  RainbowJelly = player.Get_RainbowJelly();
  Stamina = player.Get_Stamina();
  const auto& stones = player.Get_ReinforceStone_Array();
  ReinforceStones.assign(stones.begin(), stones.end());
}

void Cloud_Money::FirstTimeUser() {
  // Gold and RainbowJelly are not assigned here; they are 0 in a newly made record.
  Stamina = ChartCell::Int(ChartManager::Instance().GetChart("Account_Level"), 0, "Max_Stamina");
  ReinforceStones.assign(Player::kReinforceStoneNum, 0);
}

nlohmann::json Cloud_Money::ToParam() const {
  return {{"Gold", Gold}, {"RainbowJelly", RainbowJelly}, {"Stamina", Stamina}, {"ReinforceStones", ReinforceStones}};
}

void Cloud_Money::LoadToMoney(SectionReader& in) {
  const int gold = in.Count("Gold");
  const int rainbowJelly = in.Count("RainbowJelly");
  const int stamina = in.Count("Stamina");
  const nlohmann::json* stones = in.List("ReinforceStones");
  // The balances and the list are read before the first Add, so if one of them is unreadable the
  // player stays unchanged.
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  player.Add_Gold(gold);
  player.Add_RainbowJelly(rainbowJelly);
  player.Add_Stamina(stamina);
  // The position in the list is the stone kind. An unreadable entry keeps its place: if entry 1
  // fails, entry 2 still counts for kind 2. A shorter list leaves the remaining kinds as they
  // were.
  for (size_t kind = 0; kind < stones->size() && kind < Player::kReinforceStoneNum; ++kind)
    if (auto count = SectionReader::ToCount((*stones)[kind]))
      player.Add_ReinforceStone(static_cast<Player::eReinforceStone>(kind), *count);
}

SaveSection Cloud_Money::Section() {
  return SaveSections::Of<Cloud_Money>("Money", "Money", "", &Cloud_Money::LoadToMoney);
}
