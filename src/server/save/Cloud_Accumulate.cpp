// The lifetime totals record and its reader.
#include "server/save/Cloud_Accumulate.h"

#include "core/player/Player.h"

// Copies lifetime totals between the Player and a record that becomes JSON for the save. Refresh
// or FirstTimeUser fills the fields, ToParam writes them out, and LoadToAccumulate takes stored
// values straight to the Player without a record in between. Field names in ToParam and in the
// reader must match.
void Cloud_Accumulate::Refresh() {
  const Player& player = Player::Instance();
  Gold = player.Get_AccumulateGold();
  RainbowJelly = player.Get_AccumulateRBJ();
  Stamina = player.Get_AccumulateStamina();
  PlayTime = player.Get_PlayTime();
  const auto& stones = player.Get_AccumulateReinforceStone_Array();
  ReinforceStones.assign(stones.begin(), stones.end());
}

// Only the stone list needs filling, one zero per kind; the other totals keep the zeros of a newly
// made record.
void Cloud_Accumulate::FirstTimeUser() { ReinforceStones.assign(Player::kReinforceStoneNum, 0); }

nlohmann::json Cloud_Accumulate::ToParam() const {
  return {{"Gold", Gold},
          {"RainbowJelly", RainbowJelly},
          {"Stamina", Stamina},
          {"PlayTime", PlayTime},
          {"ReinforceStones", ReinforceStones}};
}

void Cloud_Accumulate::LoadToAccumulate(SectionReader& in) {
  const int playTime = in.Int("PlayTime");
  const int gold = in.Int("Gold");
  const int rainbowJelly = in.Int("RainbowJelly");
  const int stamina = in.Int("Stamina");
  const nlohmann::json* stones = in.List("ReinforceStones");
  // Nothing reaches the Player until the required fields have been read, so a failed section
  // changes no total.
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  player.Set_PlayTime(playTime);
  player.Set_AccumulateGold(gold);
  player.Set_AccumulateRBJ(rainbowJelly);
  player.Set_AccumulateStamina(stamina);
  // Both bounds matter: two stored elements set kinds 0 and 1 only, and elements past the last
  // kind are ignored.
  for (size_t kind = 0; kind < stones->size() && kind < Player::kReinforceStoneNum; ++kind)
    if (auto count = SectionReader::ToInt((*stones)[kind]))
      player.Set_AccumulateReinforceStone(static_cast<Player::eReinforceStone>(kind), *count);
}

SaveSection Cloud_Accumulate::Section() {
  return SaveSections::Of<Cloud_Accumulate>("Accumulate", "Accumulate", "Accumulate",
                                            &Cloud_Accumulate::LoadToAccumulate);
}
