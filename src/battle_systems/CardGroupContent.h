// One row of a list of battle cards grouped by ant code and star: the ant's figure, its name in the
// grade colour, the count "x{0}", the class icon and the star mark. The deck and tomb list and the card
// picker both fill their rows with the grouping below, so they count and order cards the same way.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CardGroupContent : public engine::Behaviour {
 public:
  /// Shows the first card of a group, counting 1. The figure is rebuilt only when the code or the star
  /// differs from the ones it shows, so a row reused for the same ant keeps its figure.
  void Show_Group(int code, int star, int weaponCode);
  /// The row becomes free (code, star and count -1) and hidden.
  void Release();
  /// One more card of the group.
  void Add_Num();
  /// The row's drawing order in its container.
  void Set_Sibling(int index);

  int Get_Code() const { return m_nCode; }
  int Get_Star() const { return m_nStar; }
  int Get_Num() const { return m_nNum; }
  int Get_WeaponCode() const { return m_nWeaponCode; }
  bool Get_IsFree() const { return m_nCode == -1; }

  // Screen elements, set by whoever builds the row.
  engine::Object* m_skeletonUIPos = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Image* m_classImage = nullptr;
  std::array<engine::Object*, 4> m_arrStarObj{};

 protected:
  int m_nCode = -1;
  int m_nStar = -1;
  int m_nNum = -1;
  int m_nWeaponCode = 0;

 private:
  void Refresh_NumText();

  engine::ObjectRef m_skeletonGraphic;
  int m_nFigureCode = -1;
  int m_nFigureStar = -1;
};

namespace card_groups {

/// Frees every row.
template <class Row>
void Release_All(const std::vector<Row*>& rows) {
  for (Row* row : rows) row->Release();
}

/// One card of an ant code and star joins the rows: the row of that group counts it and nothing is
/// returned; otherwise the first free row, or a new one made and appended, is returned for the caller
/// to set up.
template <class Row>
Row* Take(std::vector<Row*>& rows, int code, int star, const std::function<Row*()>& make) {
  for (Row* row : rows)
    if (!row->Get_IsFree() && row->Get_Code() == code && row->Get_Star() == star) {
      row->Add_Num();
      return nullptr;
    }
  for (Row* row : rows)
    if (row->Get_IsFree()) return row;
  Row* made = make ? make() : nullptr;
  if (made) rows.push_back(made);
  return made;
}

/// Orders the rows by ant code, free rows (code -1) first, and draws them in that order.
template <class Row>
void Sort_ByCode(std::vector<Row*>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Get_Code() < b->Get_Code(); });
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Set_Sibling(static_cast<int>(i));
}

}  // namespace card_groups
