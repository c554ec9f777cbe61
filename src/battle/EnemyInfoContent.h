// One row of the coming wave's preview: an enemy or boss code of the stage with how many come.
#pragma once

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class EnemyInfoContent : public engine::Behaviour {
 public:
  void Init(GameManager::eAIType eAIType, int nCode, int nNum);
  void Set_UI_Enemy();
  void Set_UI_Boss();
  void Release();
  void OnClick_Info();

  GameManager::eAIType Get_AIType() const { return m_eAIType; }
  int Get_Code() const { return m_nCode; }

  // Widgets, set by whoever builds the row.
  engine::Object* m_previewPos = nullptr;
  engine::Text* m_countText = nullptr;
  engine::Object* m_bossMark = nullptr;

 private:
  GameManager::eAIType m_eAIType = GameManager::eAIType::E_ENEMY;
  int m_nCode = 0;
  engine::ObjectRef m_figure;
};
