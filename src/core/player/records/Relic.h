// One relic: its code, grade, level with experience and the ability values rolled when it was made.
// Levelled values add the code's per-level increases, rounding down to hundredths after every level.
#pragma once

#include <optional>
#include <vector>

class Relic {
 public:
  int Get_Code() const { return m_nCode; }
  int Get_UUID() const { return m_nUUID; }
  int Get_Grade() const { return m_nGrade; }
  int Get_Level() const { return m_nLevel; }
  int Get_Exp() const { return m_nExp; }
  bool Get_IsEquipped() const { return m_isEquipped; }
  bool Get_IsLock() const { return m_isLock; }
  /// 0 for an index outside the abilities.
  float Get_Ability_Origin(int index) const;
  const std::vector<float>& Get_Ability_Origin_Array() const { return m_fArrAbility; }

  /// The base values levelled to the current level.
  std::vector<float> Get_Ability_Array();
  /// The base values levelled to the current level + n (a reinforcement preview).
  std::vector<float> Get_Add_Ability_Array(int addLevels);
  /// The relic code's values are flat amounts rather than percentages.
  bool Get_IsAbilityConst();

  void Set_Code(int code);
  void Set_UUID(int uuid) { m_nUUID = uuid; }
  void Set_Grade(int grade) { m_nGrade = grade; }
  void Set_Exp(int exp) { m_nExp = exp; }
  void Set_IsEquipped(bool is) { m_isEquipped = is; }
  void Set_IsLock(bool is) { m_isLock = is; }
  /// An index outside the abilities changes nothing.
  void Set_Ability(int index, float value);
  void Set_Ability(const std::vector<float>& values) { m_fArrAbility = values; }
  void Add_Level(int n) { m_nLevel += n; }
  void Add_Exp(int n) { m_nExp += n; }

  int m_nCode = 0;
  int m_nUUID = 0;
  int m_nGrade = 0;
  int m_nLevel = 0;
  int m_nExp = 0;
  std::vector<float> m_fArrAbility;
  bool m_isEquipped = false;
  bool m_isLock = false;
  std::optional<std::vector<float>> m_fArr_AddAbility;  // read from the reinforce chart when first needed
  bool m_isAbilityConst = false;

 private:
  void Ensure_AddAbility();
  std::vector<float> Levelled(int levels);
};
