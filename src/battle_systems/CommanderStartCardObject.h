// One start card of the commander detail panel: a base start card (a pair of the commander's chart
// cards) or one of the player's extra start cards, shown with its count. An extra card equal to one
// shown already raises that one's count and hides itself.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class CommanderDetailPanel;
namespace engine {
class Image;
class Text;
}  // namespace engine

class CommanderStartCardObject : public engine::Behaviour {
 public:
  static constexpr int kBaseCardCount = 2;

  /// Sets up object index of that commander; cardList is row 0's "Card" text of its chart.
  void Init(int _nIndex, int _nCommander, const std::string& cardList);
  void Add_Num(int _nNum);
  void Reset_AntCode() { m_nAntCode = -1; }
  int Get_AntCode() const { return m_nAntCode; }
  int Get_Num() const { return m_nNum; }
  void OnClick_Open_Detail();

  CommanderDetailPanel* m_detailPanel = nullptr;
  engine::Image* m_bgImage = nullptr;
  engine::Image* m_antImage = nullptr;
  engine::Text* m_numText = nullptr;

 private:
  int Read_AntCode(const std::string& cardList) const;
  void Hide();

  int m_nAntCode = -1;
  int m_nIndex = 0;
  int m_nCommander = 0;
  int m_nNum = 0;
};
