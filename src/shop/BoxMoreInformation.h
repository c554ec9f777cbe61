// The box information popup: a box's level and grade, its type, the odds of each item kind and item
// grade inside, and its gold and rainbow-jelly ranges.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "shop/BoxController.h"

class Box_Base;
class CanvasGroupController;

class BoxMoreInformation : public engine::Behaviour {
 public:
  void Open(const Box_Base& box, UtilManager::void_void escapeMethod);
  /// A box that is not stored (the reward popup's and the inventory's).
  void Open(BoxController::eType nType, int nGrade, int nLevel, UtilManager::void_void escapeMethod);
  void OnClick_Confirm();

  /// "[Lv.{0}]  {1}": the level and the grade's name.
  static std::string Get_GradeText(int nGrade, int nLevel);
  /// "{0} ~ {1}" of the grade's elements of the level's two range columns, in the money text form.
  static std::string Get_RangeText(int nLevel, int nGrade, const char* minColumn, const char* maxColumn);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  CanvasGroupController* m_cgc = nullptr;
  UtilManager::void_void m_escapeMethod;
  engine::Text* m_gradeText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_symbolImage = nullptr;
  std::vector<engine::Text*> m_arrItemProbText;
  std::vector<engine::Text*> m_arrGradeProbText;
  engine::Text* m_goldText = nullptr;
  engine::Text* m_RBJText = nullptr;
  engine::Button* m_confirmButton = nullptr;

 protected:
  void Awake() override;
};
