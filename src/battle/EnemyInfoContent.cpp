/*
 * Init stores the kind and code, fills in the count and chooses the boss or enemy look; a click
 * later opens the info panel from those stored values.
 */
#include "battle/EnemyInfoContent.h"

#include <string>

#include "battle/AI_InfoController.h"
#include "battle/EnemyFigure.h"
#include "engine/ui/Text.h"

void EnemyInfoContent::Init(GameManager::eAIType eAIType, int nCode, int nNum) {
  m_eAIType = eAIType;
  m_nCode = nCode;
  if (m_countText) m_countText->text = "x" + std::to_string(nNum);
  // Any kind other than boss is drawn as an enemy.
  if (eAIType == GameManager::eAIType::E_BOSS) Set_UI_Boss();
  else Set_UI_Enemy();
  gameObject()->SetActive(true);
}

void EnemyInfoContent::Set_UI_Enemy() {
  AI_InfoController* controller = AI_InfoController::Instance();
  enemy_view::Show_Figure(m_figure, m_previewPos, "Enemy", m_nCode,
                          controller ? controller->Get_EnemyUIScale(m_nCode) : engine::Vec2{1, 1});
  // Switched off explicitly, because a reused row may have shown a boss before.
  if (m_bossMark) m_bossMark->SetActive(false);
}

void EnemyInfoContent::Set_UI_Boss() {
  AI_InfoController* controller = AI_InfoController::Instance();
  enemy_view::Show_Figure(m_figure, m_previewPos, "Boss", m_nCode,
                          controller ? controller->Get_BossUIScale(m_nCode) : engine::Vec2{1, 1});
  if (m_bossMark) m_bossMark->SetActive(true);
}

// Only hides the row; the figure stays and the next Init restyles it.
void EnemyInfoContent::Release() { gameObject()->SetActive(false); }

void EnemyInfoContent::OnClick_Info() {
  if (AI_InfoController* controller = AI_InfoController::Instance())
    controller->Open_AI_InfoPanel_Of_Enemy(static_cast<int>(m_eAIType), m_nCode);
}
