// One commander the player owns: experience (its level comes from the commander level chart), the
// level-up rewards taken on both tracks, the characteristic chosen per level and the extra start cards.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class Commander {
 public:
  using CharacteristicMap = std::map<int, int>;

  /// The map may be absent (no choice made yet); the start cards are copied.
  void Init(int code, int exp, int levelUpReward, int levelUpRewardBoost,
            std::optional<CharacteristicMap> characteristic, const std::vector<int>& startCards);

  int Get_Code() const { return m_nCode; }
  int Get_Exp() const { return m_nExp; }
  int Get_LevelUpReward() const { return m_nLevelUpReward; }
  int Get_LevelUpReward_Boost() const { return m_nLevelUpReward_Boost; }
  void Set_LevelUpReward(int count) { m_nLevelUpReward = count; }
  void Set_LevelUpReward_Boost(int count) { m_nLevelUpReward_Boost = count; }

  /// Leading rows of chart "Commander_Level" whose running "Need_Exp" sum is within the experience,
  /// at most the commanders' top level.
  int Get_Level() const;
  /// Adds experience; at the top level the experience stops at the top level's threshold.
  void Add_Exp(int n);

  /// The option chosen at that level, -1 when there is none.
  int Get_Characteristic(int level) const;
  void Set_Characteristic(int level, int index);
  /// The map itself, nullptr when no choice was ever made.
  const CharacteristicMap* Get_Dic_Characteristic() const;
  /// "{level}/{index}" per entry for the commander save section; {"null"} when there is none.
  std::vector<std::string> Get_Characteristics_ToStringArray() const;

  const std::vector<int>& Get_StartCard_Array();
  void Set_StartCard_Array(const std::vector<int>& cards) { m_nArrStartCard = cards; }
  /// -1 for an empty slot or an index outside the slots.
  int Get_StartCard(int index);
  /// An index outside the slots changes nothing.
  void Set_StartCard(int index, int antCode);

  int m_nCode = 0;
  int m_nExp = 0;
  int m_nLevelUpReward = 0;
  int m_nLevelUpReward_Boost = 0;
  std::optional<CharacteristicMap> m_dicCharacteristic;
  std::optional<std::vector<int>> m_nArrStartCard;

 private:
  void Ensure_StartCards();
};
