// One row of the scroll list: every held scroll of one code, stacked, with the code's picture, name and
// count "x{0}". A row whose last scroll left is free and hidden, and the next new code takes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"

class Scroll_Base;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ScrollInfoContent : public engine::Behaviour {
 public:
  /// Takes the first scroll of a code into this free row and shows it.
  void Init(std::shared_ptr<Scroll_Base> scroll, int code);
  /// Stacks one more scroll of the row's code.
  void Add_Scroll(std::shared_ptr<Scroll_Base> scroll, int code);
  /// The scroll leaves the row; the emptied row becomes free and hidden.
  void Release(Scroll_Base* scroll);
  /// The row's button: the detail of its first scroll.
  void OnClick_Open_Detail();

  /// The code of the row's first scroll; -1 for an empty row.
  int Get_ScrollCode() const;
  int Get_ScrollNum() const { return static_cast<int>(m_listScroll.size()); }
  bool Get_IsPool() const { return m_isPool; }
  const std::vector<std::shared_ptr<Scroll_Base>>& Get_Scrolls() const { return m_listScroll; }

  // Screen elements, set with the scene.
  engine::Text* m_nameText = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Image* m_scrollImage = nullptr;

 private:
  void Refresh_NumText();

  std::vector<std::shared_ptr<Scroll_Base>> m_listScroll;
  bool m_isPool = true;
};
