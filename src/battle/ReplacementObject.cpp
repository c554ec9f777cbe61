/*
 * Fills a reusable list row from an ant and reports selection changes to the ReplaceController.
 * Init and Release form a cycle: Init shows the row with fresh data, and Release hides it and
 * marks it as free. Side and sale price are stored at filling time, while code, cost and
 * population are read from the ant on each call.
 */
#include "battle/ReplacementObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/ReplaceController.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/TextColor.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"

void ReplacementObject::Init(AI_Info* antAI, engine::Object* parent, float fSalePrice) {
  m_antAI = antAI;
  m_eDirection = antAI ? antAI->Get_Direction() : GameManager::eDirection::E_NONE;
  // Get_Cost reads m_antAI, so the ant must be stored first. A cost of 55 at 50 percent gives
  // 27.5, floored to 27.
  m_nSalePrice = static_cast<int>(std::floor(static_cast<float>(Get_Cost()) * fSalePrice / 100.0f));
  gameObject()->SetParent(parent);
  const int code = Get_Code();
  // The clamp keeps the star within the four entries of m_arrStarObj.
  const int star = std::clamp(ItemCodeManager::Get_Ant_CalcStar(antAI ? antAI->Get_Star() : 0), 0, 3);
  card_view::Show_Figure(m_figure, m_skeletonHolder, "UI_Ant", code, star,
                         Player::Instance().Get_Ant_EquipWeaponGrade(code));
  if (m_nameText)
    m_nameText->text = engine::Format("<color=#{0}>{1}</color>",
                                      TextColor::Get_GradeColorToSting(ItemCodeManager::Get_AntGrade(code)),
                                      ItemCodeManager::Get_AntName(code));
  if (m_classImage)
    m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Ant_Class(code)));
  for (size_t i = 0; i < m_arrStarObj.size(); ++i)
    if (m_arrStarObj[i]) m_arrStarObj[i]->SetActive(static_cast<int>(i) == star);
  const AI_Base* ai = antAI ? antAI->Get_AI() : nullptr;
  // Without an ant or its AI the bar is drawn empty.
  if (m_hpBar) m_hpBar->setFillAmount(ai ? ai->Get_Curr_Hp_ForPersent() : 0);
  m_isPool = false;
  gameObject()->SetActive(true);
}

// Clears the selection without calling Add_Select, so the controller's running totals do not
// change here. Init does not reset the selection, so a used row has to pass through here before it
// is filled again.
void ReplacementObject::Release() {
  m_isSelect = false;
  if (m_checkObj) m_checkObj->SetActive(false);
  m_isPool = true;
  gameObject()->SetActive(false);
}

// Sends signed differences rather than totals. The stored price does not change between two
// fillings, so deselecting takes back exactly what selecting added.
void ReplacementObject::OnClick_Select() {
  m_isSelect = !m_isSelect;
  if (m_checkObj) m_checkObj->SetActive(m_isSelect);
  if (ReplaceController* controller = ReplaceController::Instance())
    controller->Add_Select(m_isSelect ? 1 : -1, m_isSelect ? m_nSalePrice : -m_nSalePrice);
}

void ReplacementObject::Set_Sibling(int index) { gameObject()->SetSiblingIndex(index); }

int ReplacementObject::Get_Code() const { return m_antAI ? m_antAI->Get_Code() : -1; }

int ReplacementObject::Get_Cost() const { return m_antAI ? m_antAI->Get_Cost() : 0; }

int ReplacementObject::Get_Population() const {
  const AI_Base* ai = m_antAI ? m_antAI->Get_AI() : nullptr;
  return ai ? ai->Get_Population() : 0;
}
