/*
 * Fills one scroll row; the scroll's grade picks both the panel and the picture, so scrolls of one
 * grade look alike and the name, looked up by code, tells them apart.
 */
#include "battle/GameOver_MoreInformation_Scroll.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameOver_MoreInformation_Scroll::Init(int scrollCode, int count) {
  const int grade = ItemCodeManager::Get_Scroll_Grade(scrollCode);
  if (m_gradeImage) m_gradeImage->sprite = engine::Format("GradePanel_{0}", grade);
  if (m_scrollImage) m_scrollImage->sprite = engine::Format("Scroll_{0}", grade);
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_Scroll_Name(scrollCode);
  if (m_countText) m_countText->text = engine::Format("x{0}", count);
}
