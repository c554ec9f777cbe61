/*
 * Fills a row for the first card of a group, counts further cards, and hides the row on release so
 * that it can serve another group.
 */
#include "battle_systems/CardGroupContent.h"

#include <string>

#include "core/data/ItemCodeManager.h"
#include "core/data/TextColor.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"

void CardGroupContent::Show_Group(int code, int star, int weaponCode) {
  m_nCode = code;
  m_nStar = star;
  m_nWeaponCode = weaponCode;
  // The row keeps the raw star, which grouping compares, while the figure and star mark use the
  // converted one.
  const int shownStar = ItemCodeManager::Get_Ant_CalcStar(star);
  if (code != m_nFigureCode || star != m_nFigureStar) {
    m_nFigureCode = code;
    m_nFigureStar = star;
    card_view::Show_Figure(m_skeletonGraphic, m_skeletonUIPos, "UI_Ant", code, shownStar, weaponCode);
  }
  m_nNum = 1;
  if (m_nameText)
    m_nameText->text = engine::Format("<color=#{0}>{1}</color>",
                                      TextColor::Get_GradeColorToSting(ItemCodeManager::Get_AntGrade(code)),
                                      ItemCodeManager::Get_AntName(code));
  Refresh_NumText();
  if (m_classImage)
    m_classImage->sprite = engine::Format("Icon_Class_{0}", static_cast<int>(ItemCodeManager::Get_Ant_Class(code)));
  // At most one mark is lit; a converted star outside 0 to 3 lights none.
  for (size_t i = 0; i < m_arrStarObj.size(); ++i)
    if (m_arrStarObj[i]) m_arrStarObj[i]->SetActive(static_cast<int>(i) == shownStar);
  gameObject()->SetActive(true);
}

// The figure's own code and star are kept, so showing the same ant and star next skips the
// rebuild.
void CardGroupContent::Release() {
  m_nCode = -1;
  m_nStar = -1;
  m_nNum = -1;
  gameObject()->SetActive(false);
}

void CardGroupContent::Add_Num() {
  ++m_nNum;
  Refresh_NumText();
}

void CardGroupContent::Set_Sibling(int index) { gameObject()->SetSiblingIndex(index); }

void CardGroupContent::Refresh_NumText() {
  if (m_numText) m_numText->text = engine::Format("x{0}", m_nNum);
}
