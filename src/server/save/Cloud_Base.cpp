// The account record and its reader.
#include "server/save/Cloud_Base.h"

#include "core/player/Player.h"

namespace {
// Moves the account values between the Player and a map that holds them under this single key.
// Refresh and FirstTimeUser write the entry, ToParam nests it in JSON, and LoadToBase looks it up
// under the same key, so changing the key would make stored accounts unreadable.
constexpr const char* kAccount = "Account";
}

void Cloud_Base::Refresh() {
  const Player& player = Player::Instance();
  // Indexing creates the entry on the first call and reuses it later, so repeated refreshes never
  // add a second one.
  Cloud_Base_Account& account = Account[kAccount];
  account.Exp = player.Get_AccountExp();
  account.ProfileIcon = player.Get_ProfileIcon();
  account.LevelUpReward = player.Get_LevelUpReward();
  account.LevelUpReward_Boost = player.Get_LevelUpReward_Boost();
  account.IsEnableLevelUpReward_Boost = player.Get_Account_IsEnableLevelUpReaward_Boost();
  account.TutorialLevel = player.Get_Tutorial_Level();
}

// Overwrites the whole entry with its defaults, zeros and false, even if it was filled before.
void Cloud_Base::FirstTimeUser() { Account[kAccount] = {}; }

nlohmann::json Cloud_Base::ToParam() const {
  nlohmann::json accounts = nlohmann::json::object();
  for (const auto& [key, a] : Account)
    accounts[key] = {{"Exp", a.Exp},
                     {"ProfileIcon", a.ProfileIcon},
                     {"LevelUpReward", a.LevelUpReward},
                     {"LevelUpReward_Boost", a.LevelUpReward_Boost},
                     {"IsEnableLevelUpReward_Boost", a.IsEnableLevelUpReward_Boost},
                     {"TutorialLevel", a.TutorialLevel}};
  return {{"Account", accounts}};
}

void Cloud_Base::LoadToBase(SectionReader& in) {
  // The values sit one level down, inside the map's entry, so they are read through that entry's
  // own reader.
  SectionReader account = in.Entry(in.Map("Account"), kAccount);
  const int exp = account.Int("Exp");
  const int icon = account.Int("ProfileIcon");
  const int reward = account.Int("LevelUpReward");
  const int rewardBoost = account.Int("LevelUpReward_Boost");
  const bool boost = account.Bool("IsEnableLevelUpReward_Boost");
  const int tutorial = account.Int("TutorialLevel");
  // A failure in the nested entry also shows on the section's reader, so this one check covers all
  // six reads before the Player is changed.
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  player.Set_AccountExp(exp);
  player.Set_ProfileIcon(icon);
  player.Set_LevelUpReward(reward);
  player.Set_LevelUpReward_Boost(rewardBoost);
  player.Set_Account_IsEnableLevelUpReward_Boost(boost);
  player.Set_Tutorial_Level(tutorial);
}

SaveSection Cloud_Base::Section() {
  return SaveSections::Of<Cloud_Base>("Base", "Base", "Base", &Cloud_Base::LoadToBase);
}
