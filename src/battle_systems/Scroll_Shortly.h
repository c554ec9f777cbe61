// The icon of one running wave scroll in the icon bar; a tap on it opens the pop-up that describes the
// scroll. Icons are pooled: a released icon is free and hidden until the next running scroll takes it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"

class Scroll_Base;
namespace engine {
class Image;
}

class Scroll_Shortly : public engine::Behaviour {
 public:
  /// Takes the running scroll, shows the grade's icon at the end of the bar.
  void Init(int grade, std::shared_ptr<Scroll_Base> scroll);
  void OnClick_Information();
  void Refresh_Shortly_Information_WaveText();
  /// Closes the pop-up of its scroll, then frees and hides the icon.
  void Release();

  bool Get_IsPool() const { return m_isPool; }
  Scroll_Base* Get_Scroll() const { return m_scroll.get(); }

  engine::Image* m_scrollShortlyImage = nullptr;  // set with the scene

 private:
  bool m_isPool = true;
  std::shared_ptr<Scroll_Base> m_scroll;
};
