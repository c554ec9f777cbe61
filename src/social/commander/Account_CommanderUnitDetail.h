// The ant card of a start card: its pictures, name, population, class, skill, and its cost, HP, attack
// and defences as the lobby's bonus tables (card levels, equipment, rune page) make them; with a change
// button on an extra slot.
#pragma once

#include "core/services/UtilManager.h"
#include "lobby/card/UnitCardView.h"

namespace engine {
class Button;
}  // namespace engine

class Account_CommanderUnitDetail : public UnitCardView {
 public:
  static stStats Get_Stats(int nAntCode);

  void Init(int nAntCode, bool isChange, UtilManager::void_void escapeMethod);
  void OnClick_Close();
  /// Closes, then opens the picker of the slot the card came from.
  void OnClick_Change();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_nAntCode = -1;
  UtilManager::void_void m_escapeMethod;
  engine::Button* m_changeButton = nullptr;
  engine::Button* m_closeButton = nullptr;

 protected:
  void Awake() override;
};
