// One row of the between-wave replacement list: an ant on the field, its side and what it sells for.
#pragma once

#include <array>

#include "battle/GameManager.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

class AI_Info;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ReplacementObject : public engine::Behaviour {
 public:
  /// Fills the row with the ant under the side's content area; the sale price is that percentage of the
  /// red jelly paid for it, floored.
  void Init(AI_Info* antAI, engine::Object* parent, float fSalePrice);
  /// Hidden, unselected and free for the next filling.
  void Release();
  void OnClick_Select();
  void Set_Sibling(int index);

  AI_Info* Get_AIInfo() const { return m_antAI; }
  int Get_Code() const;
  GameManager::eDirection Get_Direction() const { return m_eDirection; }
  int Get_Cost() const;
  int Get_Population() const;
  int Get_SalePrice() const { return m_nSalePrice; }
  bool Get_IsSelect() const { return m_isSelect; }
  bool Get_IsPool() const { return m_isPool; }

  // Widgets, set by whoever builds the row.
  engine::Object* m_skeletonHolder = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_classImage = nullptr;
  std::array<engine::Object*, 4> m_arrStarObj{};
  engine::Image* m_hpBar = nullptr;
  engine::Object* m_checkObj = nullptr;

 private:
  AI_Info* m_antAI = nullptr;
  GameManager::eDirection m_eDirection = GameManager::eDirection::E_NONE;
  int m_nSalePrice = 0;
  bool m_isSelect = false;
  bool m_isPool = true;
  engine::ObjectRef m_figure;
};
