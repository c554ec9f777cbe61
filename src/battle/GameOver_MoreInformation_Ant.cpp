/*
 * Fills one ant row from its code, star and count, skipping any element that is not set.
 */
#include "battle/GameOver_MoreInformation_Ant.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameOver_MoreInformation_Ant::Init(int antCode, int star, int count) {
  if (m_gradeImage) m_gradeImage->sprite = engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(antCode));
  if (m_antImage) m_antImage->sprite = engine::Format("Icon_Ant_{0}", antCode);
  // Each mark is switched on or off, so star 2 leaves only index 2 lit and a star above 3 leaves
  // none.
  for (size_t i = 0; i < m_arrStarObj.size(); ++i)
    if (m_arrStarObj[i]) m_arrStarObj[i]->SetActive(static_cast<int>(i) == star);
  if (m_countText) m_countText->text = engine::Format("x{0}", count);
}
