// The shape equipment and runes share: id, grade, level with experience, a main option with its base
// value, distinct sub options with theirs, equipped and locked flags, and the level formulas.
#pragma once

#include <vector>

#include "core/player/records/GearAbility.h"

template <class MainOption, class SubOption>
class GearItem {
 public:
  int Get_UUID() const { return m_nUUID; }
  int Get_Grade() const { return m_nGrade; }
  int Get_Level() const { return m_nLevel; }
  int Get_Exp() const { return m_nExp; }
  MainOption Get_MainOption() const { return m_eMainOption; }
  bool Get_IsMainConst() const { return m_isMainOptionConst; }
  bool Get_IsEquipped() const { return m_isEquipped; }
  bool Get_IsLock() const { return m_isLock; }

  int Get_MainOptionToInt() const { return static_cast<int>(m_eMainOption); }
  /// -1 for an index outside the sub options.
  int Get_SubOptionToInt(int index) const {
    return InRange(index) ? static_cast<int>(m_eArrSubOption[index]) : -1;
  }
  std::vector<int> Get_Array_SubOptionToInt() const {
    std::vector<int> out;
    for (SubOption option : m_eArrSubOption) out.push_back(static_cast<int>(option));
    return out;
  }
  int Get_SubOptionNum() const { return static_cast<int>(m_eArrSubOption.size()); }

  float Get_MainAbility_Origin() const { return m_fMainOptionAbility; }
  /// 0 for an index outside the sub values.
  float Get_SubAbility_Origin(int index) const { return InRangeAbility(index) ? m_fArrSubAbility[index] : 0.0f; }

  float Get_SubAbility(int index) const { return GearAbility::Sub(Get_SubAbility_Origin(index), m_nLevel); }
  float Get_Add_MainAbility(int addLevels) const { return GearAbility::AddMain(m_fMainOptionAbility, m_nLevel, addLevels); }
  float Get_Add_SubAbility(int addLevels, int index) const {
    return GearAbility::AddSub(Get_SubAbility_Origin(index), m_nLevel, addLevels);
  }
  /// What a re-rolled sub value would be worth at the current level.
  float Get_Change_SubAbility(float base) const { return GearAbility::Sub(base, m_nLevel); }

  void Set_UUID(int uuid) { m_nUUID = uuid; }
  void Set_Grade(int grade) { m_nGrade = grade; }
  void Set_Exp(int exp) { m_nExp = exp; }
  void Set_IsConst(bool is) { m_isMainOptionConst = is; }
  void Set_IsEquipped(bool is) { m_isEquipped = is; }
  void Set_IsLock(bool is) { m_isLock = is; }
  void Add_Level(int n) { m_nLevel += n; }
  void Add_Exp(int n) { m_nExp += n; }

  int m_nUUID = 0;
  int m_nGrade = 0;
  int m_nLevel = 0;
  int m_nExp = 0;
  bool m_isMainOptionConst = false;
  MainOption m_eMainOption{};
  float m_fMainOptionAbility = 0.0f;
  std::vector<SubOption> m_eArrSubOption;
  std::vector<float> m_fArrSubAbility;
  bool m_isEquipped = false;
  bool m_isLock = false;

 protected:
  float LevelledMain() const { return GearAbility::Main(m_fMainOptionAbility, m_nLevel); }

 private:
  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(m_eArrSubOption.size()); }
  bool InRangeAbility(int index) const { return index >= 0 && index < static_cast<int>(m_fArrSubAbility.size()); }
};
