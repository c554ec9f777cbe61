// The account window and the lobby's account summary: the summary's icon, nickname, level and experience
// filled at lobby start; the window's three tabs (profile, commanders, tower skins), its opening and
// close, and the alarm mark that tells the player a commander needs attention.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class Account_Commander;
class Account_Profile;
class Account_Tower;
class CanvasGroupController;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class AccountController : public engine::Behaviour, public engine::SceneSingleton<AccountController> {
 public:
  /// Also the tab index.
  enum class eContents { E_PROFILE = 0, E_COMMANDER = 1, E_TOWER = 2 };
  static constexpr float kFadeSpeed = 3;

  /// At lobby start: the summary (icon, name, level), the commander list and tab 0.
  virtual void Init();
  void Refresh_Account_Exp();
  /// Fades the window in on the tab last chosen, takes the back key and refills the profile and tower tabs.
  void OnClick_Open();
  void OnClick_Close();
  /// The chosen tab's button grey and the others white; only its panel shown.
  void OnClick_Contents(int nIndex);
  /// The summary's mark follows the commander tab's.
  void Check_Alarm();
  /// The summary's and the profile tab's icons from the player's icon index.
  void Refresh_ProfileIcon();
  /// What the back key does once a level-up reward's popup closes: the commander detail's close for a
  /// commander row (the window's when there is no detail), the window's for an account row.
  UtilManager::void_void Get_CloseAfterReward(bool isCommander);

  bool Get_IsOpen() const;
  int Get_CurrContents() const { return m_nCurrContents; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// The window's template in the asset package, made under the lobby canvas when the lobby is built.
  std::string m_sPanelTemplate;
  /// The canvas child the window is drawn just below: the reward popup, which with the wait panels and
  /// the dialog stays above it.
  engine::Object* m_panelBefore = nullptr;
  engine::Object* m_accountPanel = nullptr;
  CanvasGroupController* m_cgc = nullptr;
  std::vector<engine::Image*> m_arrContentsBtnImg;
  std::vector<engine::Object*> m_arrContentsPanel;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Image* m_profileImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_expPercentText = nullptr;
  engine::Text* m_expProgressText = nullptr;
  engine::Image* m_expProgressImage = nullptr;
  engine::Object* m_alarmObj = nullptr;
  Account_Profile* m_account_Profile = nullptr;
  Account_Commander* m_account_Commander = nullptr;
  Account_Tower* m_account_Tower = nullptr;

 protected:
  void Awake() override;

 private:
  void Build_Panel();
  void Place_Panel();
  int m_nCurrContents = 0;
};
