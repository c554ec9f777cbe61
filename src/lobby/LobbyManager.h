// The lobby root: it starts every lobby controller in a fixed order when the scene starts, owns the
// money bar with the stamina countdown, the two wait panels that every saving action shows, the exit
// dialog at the end of the back-key chain, the celebration effects and the currency plus buttons. The
// player state redraws its money texts through it while the lobby scene lives.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "lobby/root/MoneyBar.h"

class BattleController;
class LobbyOption;
class PublicTopPanel;
namespace engine {
class Button;
class Object;
}  // namespace engine

class LobbyManager : public engine::Behaviour, public engine::SceneSingleton<LobbyManager> {
 public:
  virtual void Set_GoldText();
  virtual void Set_RainbowJellyText();
  /// "{0} / {1}": stamina and its cap.
  virtual void Set_StaminaText();

  /// Shown while a save runs: the back key is off until it closes.
  void Open_WaitPanel();
  void Close_WaitPanel();
  void Open_WaitPanel_BlackAlpha();
  void Close_WaitPanel_BlackAlpha();

  void Particle_Coin(bool isPlay);
  void Particle_Confetti(bool isPlay);
  void Particle_Confetti_2(bool isPlay);

  /// Closes every window, then opens the store's normal tab on the sub tab.
  void OnClick_Money_Plus(int nIndex);
  /// The lobby's store button: the store window on its first tab.
  static void OnClick_Open_Store();
  void OnClick_Go_Cafe();
  void OnClick_Open_GameExit();
  void OnClick_Close_GameExit();
  void OnClick_Confirm_GameExit();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  MoneyBar m_moneyBar;
  PublicTopPanel* m_publicTopPanel = nullptr;
  BattleController* m_battleController = nullptr;
  LobbyOption* m_lobbyOption = nullptr;
  engine::Object* m_waitPanel = nullptr;
  engine::Object* m_waitPanel_BlackAlpha = nullptr;
  engine::Object* m_gameExitPanel = nullptr;
  engine::Object* m_particle_coin = nullptr;
  engine::Object* m_particle_confetti = nullptr;
  engine::Object* m_particle_confetti_2 = nullptr;
  /// The plus buttons beside the currencies, each with the store sub tab it opens.
  std::vector<engine::Button*> m_arrMoneyPlusButton;
  std::vector<int> m_arrMoneyPlusIndex;
  engine::Button* m_exitButton = nullptr;
  engine::Button* m_cafeButton = nullptr;
  engine::Button* m_storeButton = nullptr;
  engine::Button* m_exitConfirmButton = nullptr;
  engine::Button* m_exitCancelButton = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Bind_Buttons();
  void Set_WaitPanel(engine::Object* panel, bool isOpen);
};
