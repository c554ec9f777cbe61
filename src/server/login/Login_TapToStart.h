// The tap-to-start panel: the blinking caption, the language choice and the tap that leaves the start-up.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class Text;
class Button;
}  // namespace engine
class Login_LanguageObject;

class Login_TapToStart : public engine::Behaviour {
 public:
  /// Refreshes the check marks, shows the panel and starts the blinking caption.
  void Open();
  void Init_Language();
  /// The tap: the day clock starts and, after the status text and a second, the next scene loads.
  void Onclick_TaptoStart();
  void OnClick_Open_Language();
  void OnClick_Close_Language();
  /// Sets the language of the index unless it is the current one; refreshes every check mark.
  void Select_Language(int index);

  bool Get_IsOpen() const { return m_isOpen; }
  bool Get_IsTapped() const { return m_isTapped; }
  /// The caption's alpha byte, 0 to 255.
  int Get_Alpha() const { return m_nAlpha; }

  engine::Text* m_taptostartText = nullptr;
  engine::Object* m_languagePanel = nullptr;
  std::vector<Login_LanguageObject*> m_arrLanguageObj;
  engine::Button* m_languageButton = nullptr;
  engine::Button* m_tapToStartButton = nullptr;

 private:
  engine::Routine Co_Blink();
  engine::Routine Co_Start();

  engine::RoutineHandle m_blink{};
  int m_nAlpha = 255;
  bool m_isOpen = false;
  bool m_isTapped = false;
};
