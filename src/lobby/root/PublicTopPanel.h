// The one top bar that each full-screen lobby window borrows while it is open: a caption, a close button
// that runs the borrowing window's close, and the money bar. Only one window holds it at a time.
#pragma once

#include <string>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "lobby/root/MoneyBar.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PublicTopPanel : public engine::Behaviour {
 public:
  /// Moves the bar under the window at the child position, writes the caption, keeps the close action,
  /// refreshes the money texts and shows the bar.
  void Init(engine::Object* parent, int nSibiling, const std::string& sCaptionText, UtilManager::void_void escapeMethod);
  void Release();
  void OnClick_Close();
  void Set_GoldText() { m_moneyBar.Set_GoldText(); }
  void Set_RainbowJellyText() { m_moneyBar.Set_RainbowJellyText(); }
  void Set_StaminaText() { m_moneyBar.Set_StaminaText(); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_captionText = nullptr;
  engine::Button* m_closeButton = nullptr;
  UtilManager::void_void m_escapeMethod;
  MoneyBar m_moneyBar;

 protected:
  void Awake() override;
  void Update() override { m_moneyBar.Tick_StaminaCountdown(); }
};
