// One commander skill button of the battle screen: it builds its skill from the chosen commander, shows
// the cost, the uses left, the reload and the timed effect, and uses an active skill on a tap that was
// not a long press, after the red jelly and jelly piece checks.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "battle_systems/CommanderSkill.h"
#include "engine/Behaviour.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class CommanderSkillButton : public engine::Behaviour {
 public:
  static constexpr float kLongPressTime = 0.6f;  // seconds held before a press no longer uses the skill

  void Init(int _nCommanderCode, const nlohmann::json* _jd);
  void OnPointer_Down();
  void OnPointer_Up();
  void Set_RemainCountText();
  bool Get_IsActiveSkill() const { return m_isActiveSkill; }
  void Update_Skill();
  /// The skill's use with the button's continuation flag; false without a skill or when it refuses.
  bool Use();

  CommanderSkill* Get_Skill() const { return m_commanderSkill.get(); }
  bool Get_IsReload() const { return m_isReload; }
  float Get_Remain_ReloadTime() const { return m_fRemain_ReloadTime; }
  bool Get_IsUpdate_Continue() const { return m_isUpdate_Continue; }

  int m_nSkillIndex = 0;  // set with the scene
  // Screen elements, set with the scene.
  engine::Image* m_skillImage = nullptr;
  engine::Image* m_typeImage = nullptr;
  engine::Image* m_reloadImage = nullptr;
  engine::Text* m_reloadText = nullptr;
  engine::Text* m_remainCountText = nullptr;
  engine::Object* m_costPanel = nullptr;
  engine::Image* m_costImage = nullptr;
  engine::Text* m_costText = nullptr;
  engine::Object* m_continueObj = nullptr;
  engine::Image* m_continueImage = nullptr;

 protected:
  void Update() override;

 private:
  void Set_CostPanel();
  void Poll_Pointer();
  void Update_Press();
  void Update_Reload();
  void Update_Continue();
  void Stop_Reload();
  void Refresh_Reload();
  /// The active use after a short press; a refusal shows its notice and spends nothing.
  void Try_Use();

  int m_nCommanderCode = 0;
  std::unique_ptr<CommanderSkill> m_commanderSkill;
  bool m_isActiveSkill = false;
  bool m_isReload = false;
  float m_fRemain_ReloadTime = 0;
  bool m_isUpdate_Continue = false;
  bool m_isTickTime = false;
  float m_fElpasedTime = 0;
  bool m_isEnableExpPanel = false;
  bool m_isPressed = false;
};
