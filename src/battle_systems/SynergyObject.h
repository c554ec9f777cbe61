// One synergy of the panel and its counting state: a text row counts every listed event (or each ant
// of a grade up to a count), an image row counts each listed ant on its own icon. On completion it
// activates the synergy, and the first time ever it discovers it and saves the section "Synergy".
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_systems/SynergyController.h"
#include "engine/Behaviour.h"

class SynergyObject_Unit;
namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class SynergyObject : public engine::Behaviour {
 public:
  /// Reads the chart row at the index; the row stays hidden until a tab shows it.
  void Init(const nlohmann::json* _jd, int _nSynergyCode, int _nIndex);
  void Check_Synergy(int _nAntCode, SynergyController::eActivateType _eActivateType);
  void Set_Active(bool on);
  /// Back to the row's place in chart order.
  void SetSibling_Origin();
  /// To the top of the list.
  void SetSibling_Activate();

  int Get_SynergyCode() const { return m_nSynergyCode; }
  SynergyController::eTarget Get_Target() const { return m_eTarget; }
  bool Get_IsComplete() const { return m_isComplete; }
  int Get_Progress() const { return m_nProgress; }

  engine::Text* m_numberingText = nullptr;
  engine::Text* m_conditionText = nullptr;
  engine::Text* m_objectiveText = nullptr;
  engine::Text* m_abilityText = nullptr;
  engine::Object* m_typeTextObj = nullptr;
  engine::Object* m_typeImageObj = nullptr;
  std::vector<SynergyObject_Unit*> m_arrSynergyObject_Unit;
  engine::Image* m_ActivatePanelImage = nullptr;
  engine::Object* m_QMObj = nullptr;
  engine::Object* m_openObj = nullptr;

 private:
  void Init_Image();
  void Init_Text();
  void Init_Ability();
  void Show_Discovered(bool discovered);
  bool Count_Image(int antCode);
  bool Count_Specific(int antCode);
  bool Count_Normal();
  void Write_Objective(int target);
  int Specific_Target() const;
  void Complete();

  const nlohmann::json* m_jd = nullptr;
  int m_nSynergyCode = 0;
  int m_nIndex = 0;
  SynergyController::eTarget m_eTarget = SynergyController::eTarget::E_OTHER;
  SynergyController::eUIType m_eUIType = SynergyController::eUIType::E_TEXT;
  SynergyController::eObjectiveType m_eObjectiveType = SynergyController::eObjectiveType::E_NORMAL;
  SynergyController::eActivateType m_eActivateType = SynergyController::eActivateType::E_SPAWN;
  int m_nObejective = 0;
  int m_nProgress = 0;
  bool m_isComplete = false;
  std::map<int, SynergyObject_Unit*> m_dicSynergyObject;
  std::map<int, int> m_dicSpecificGradeObjecive;
};
