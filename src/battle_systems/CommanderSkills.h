// The six commander skills, two per commander code: the opening red jelly and the free reroll (0), the
// healing every second and the timed reflection (1), the red jelly on every scroll use and the scroll
// grant (2). Unique characteristics of the chosen commander change their values.
#pragma once

#include "battle_systems/CommanderSkill.h"

/// Passive: half the stage's starting red jelly, once, at the battle opening.
class CommanderSkill_0_0 : public CommanderSkill {
 public:
  void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) override;
  bool Use(bool& _isUpdate_Continue) override;
};

/// Active: a free reroll of the hand.
class CommanderSkill_0_1 : public CommanderSkill {
 public:
  void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) override;
  bool Use(bool& _isUpdate_Continue) override;
};

/// Passive: every second of frame time, heals the barriers and the castle that are not at full HP.
class CommanderSkill_1_0 : public CommanderSkill {
 public:
  static constexpr float kCureHp_Per = 0.0025f;
  static constexpr float kLowHp = 0.3f;

  void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) override;
  void Update_Skill() override;
  bool Use(bool& _isUpdate_Continue) override;

 private:
  float m_fCureHp_Per = kCureHp_Per;
  float m_fElapsedTime = 0;
  bool m_isDummy = false;
};

/// Active, timed: the castle and both barriers reflect a share of each hit for some seconds.
class CommanderSkill_1_1 : public CommanderSkill {
 public:
  void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) override;
  void Update_Skill() override;
  bool Use(bool& _isUpdate_Continue) override;
  /// The reflection percent a use adds: 10, or 11 with the characteristic.
  float Get_Reflection() const;

 private:
  void Add_Reflection(float percent) const;

  float m_fAddReflection_Percent = 0;
};

/// Passive: red jelly, and with the characteristic a jelly piece, on every scroll use.
class CommanderSkill_2_0 : public CommanderSkill {
 public:
  void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) override;
  bool Use(bool& _isUpdate_Continue) override;
  int Get_Min_RedJelly() const { return m_nMin_RedJelly; }
  int Get_Max_RedJelly() const { return m_nMax_RedJelly; }

 private:
  int m_nMin_RedJelly = 10;
  int m_nMax_RedJelly = 20;
};

/// Active: one random scroll of grade 0, or of grade 0 or 1 with the characteristic.
class CommanderSkill_2_1 : public CommanderSkill {
 public:
  void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) override;
  bool Use(bool& _isUpdate_Continue) override;
};
