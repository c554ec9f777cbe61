// One row of the achievement panel: a levelled goal's name, progress towards the current level's target
// (or "MAX" once every level is taken), reward icon and count grown by the level, and its claim button.
// A claim keeps the progress beyond the target and moves the achievement up one level.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"

class AchievementPanel;
class Achievement_Info;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class AchievementObject : public engine::Behaviour {
 public:
  static constexpr const char* kMaxText = "MAX";

  void Init(AchievementPanel* panel, int code, const nlohmann::json& row);
  /// "x{0}": the reward's amount, plus Increase_Reward × level for gold and rainbow jelly, grouped by
  /// thousands.
  void Refresh_Reward_Text();
  /// Redraws progress and the claim state; a claimable row not yet counted is counted once.
  void Refresh_Progress();
  /// Takes the level's reward, carries the surplus progress over and moves up one level.
  void OnClick_Get();

  int Get_Code() const { return m_nCode; }
  const nlohmann::json& Get_Chart() const { return m_jd; }
  /// The type index of the player's record; 0 when the player holds no record of the code.
  int Get_Type() const;
  bool Get_IsAlarm() const { return m_isAlarm; }
  bool Get_IsClaimable() const;
  /// Base + Increase × level.
  int Get_Target(int level) const;
  /// Increase_Reward × level.
  int Get_Extra(int level) const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Text* m_nameText = nullptr;
  engine::Text* m_progressText = nullptr;
  engine::Image* m_progressBar = nullptr;
  engine::Image* m_rewardImage = nullptr;
  engine::Image* m_leftBottomImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Object* m_lockObj = nullptr;
  engine::Object* m_checkObj = nullptr;
  engine::Button* m_getButton = nullptr;

 protected:
  void Awake() override;

 private:
  Achievement_Info* Record() const;
  int Cell(const char* column) const;
  std::string Reward() const;

  AchievementPanel* m_panel = nullptr;
  int m_nCode = 0;
  nlohmann::json m_jd;
  bool m_isAlarm = false;
};
