// The base of the commander's six skills: the price of one use, the stored uses that a reload brings back
// one at a time, and the timed effect some skills run. A skill is a plain object owned by its button.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class CommanderController;
class GameManager;

class CommanderSkill {
 public:
  virtual ~CommanderSkill() = default;

  /// Stores the code and reads the skill's cost from the commander chart's row 0.
  virtual void Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd);
  /// Per-frame work of the skill.
  virtual void Update_Skill() {}
  /// The effect; false when the skill refuses. The flag says whether a timed effect started.
  virtual bool Use(bool& _isUpdate_Continue);
  /// Adds uses up to the maximum; true when the store is then full.
  virtual bool Add_RemainSkillCount(int _nNum);

  virtual int Get_Max_SkillCount() const { return m_nSkillCount; }
  virtual int Get_RemainSkillCount() const { return m_nRemain_SkillCount; }
  virtual float Get_ReloadTime() const { return m_fReloadTime; }
  virtual int Get_Cost_RJ() const { return m_nCost_RJ; }
  virtual int Get_Cost_JP() const { return m_nCost_JP; }
  virtual bool Get_IsUpdate_Continue() const { return m_isUpdate_ContinueTime; }
  virtual float Get_Init_ContinueTime() const { return m_fInit_ContinueTime; }
  virtual float Get_ContinueTime() const { return m_fContinueTime; }

  /// A new skill of the class named "CommanderSkill_{commander}_{index}"; nullptr for any other name.
  static std::unique_ptr<CommanderSkill> Create(const std::string& className);

 protected:
  /// Whether the chosen commander holds the unique characteristic of the level.
  bool Has_Unique(int level) const;
  /// Row 0's "Skill_1_ReloadTime" of the chart, in seconds.
  static float Read_ReloadTime(const nlohmann::json* _jd);
  /// Takes one stored use; false when none is left.
  bool Spend_Use();
  static GameManager* Hub();

  int m_nCommanderCode = 0;
  int m_nSkillCount = 0;
  int m_nRemain_SkillCount = 0;
  float m_fReloadTime = 0;
  int m_nCost_RJ = 0;
  int m_nCost_JP = 0;
  bool m_isUpdate_ContinueTime = false;
  float m_fInit_ContinueTime = 0;
  float m_fContinueTime = 0;
};
