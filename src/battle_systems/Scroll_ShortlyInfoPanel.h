// The pop-up that describes a running wave scroll: its name, its explanation and the waves passed out
// of its waves. It closes at the next key or touch anywhere.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class Scroll_Base;
namespace engine {
class Text;
}

class Scroll_ShortlyInfoPanel : public engine::Behaviour {
 public:
  /// Describes the scroll at the position and shows the pop-up.
  void Init(Scroll_Base* scroll, engine::Vec3 position);
  void Refresh_WaveText();
  /// Hides the pop-up and forgets its scroll.
  void Close();

  bool Get_IsEnable() const;
  Scroll_Base* Get_Scroll() const { return m_scroll; }

  // Screen elements, set with the scene.
  engine::Text* m_nameText = nullptr;
  engine::Text* m_waveText = nullptr;
  engine::Text* m_expText = nullptr;

 protected:
  void Update() override;

 private:
  Scroll_Base* m_scroll = nullptr;  // the running list owns it while the pop-up can show it
};
