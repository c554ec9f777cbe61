// The start-up scene's controller: from a cold start to the tap that enters the lobby or the first battle.
// One straight road, each stage started from the previous one's completion: connect and server status,
// version, platform sign-in, backend sign-in, nickname, charts, asset package, first-time insert or
// load, tap panel. Every failure ends in a panel whose button quits (some open a page first); a package
// download that fails from the first address offers the second.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/BackendResult.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "server/BackendManager.h"
#include "server/save/SaveDriver.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine
class Login_TapToStart;

class LoginManager : public engine::Behaviour, public IBackendStartupHandler, public IDataLoadListener {
 public:
  static constexpr const char* kSceneName = "Login";
  /// The platform sign-in is asked at most this many times before the start-up gives up.
  static constexpr int kSignInAttempts = 3;
  /// How long the start-up waits for the platform's id token after a successful sign-in.
  static constexpr float kIdTokenWaitSeconds = 10.0f;
  /// The federation kind and tag of the platform games service at the backend.
  static constexpr const char* kFederation = "local-games";
  // Settings: the game's store page and the players' forum page.
  static constexpr const char* kStorePage = "https://hillguard.example/store";
  static constexpr const char* kForumPage = "https://hillguard.example/forum";

  static inline LoginManager* Instance = nullptr;
  /// Told each step of the road as the player sees it (status lines, notices and panels), for runs
  /// without a window.
  static inline std::function<void(const std::string&)> s_onStep;
  /// A scene the command line asked for that shows the player (the lobby, the battle): the start-up takes
  /// the package's download without asking and, once the player is loaded, goes there without the tap.
  static inline std::string s_sceneAfterLoad;

  /// Builds the start-up scene: the controller, its canvas and every element.
  static void BuildScene();

  ~LoginManager() override;

  // --- Status line and panels ---
  void Set_StatusText(const std::string& text);
  void Enable_StatusText(bool enable);
  /// Shows the notice and remembers the action its button runs (always one that ends the game).
  void Open_NoticePanel(const std::string& _sNotice, UtilManager::void_void _onclickEvent);
  void OnClick_Close_NoticePanel();
  void Open_FaildNicknamePanel(const std::string& _sError);
  void OnClick_Close_NicknamePanel();
  /// When the name is taken or cannot be used: the field to choose another, with the reason above it.
  void Open_NicknameEntryPanel(const std::string& _sReason, const std::string& _sName);
  /// Checks the field's name and, when it is free, takes it.
  void OnClick_Confirm_Nickname();
  bool Get_IsNicknameEntryOpen() const;
  /// The text is the reason and the period joined by '/'.
  void Open_UserBlockPanel(const std::string& _sError);
  void OnClick_Close_UserBlockPanel();
  void Open_Store();

  // --- Continuations ---
  void Complete_ConnectToServer(bool _isSuccess);
  void Complete_CheckVersion(BackendManager::eVersionCheck said);
  void Complete_ChartLoad();
  void Complete_DownloadBundle(bool _isSuccess, AssetBundleManager::eUrlType _eType);
  void Complete_FirstUserDataInsert(const backend::BackendResult& answer) override;
  void Complete_DataLoad(const backend::BackendResult& answer) override;

  void Check_AssetBundle();
  void Open_AssetBundle_DownloadPanel(AssetBundleManager::eUrlType _eType, const std::string& _sSize);
  void Active_AssetBundleProgress(bool _isActive);
  void OnClick_DownloadBundle();
  void OnClick_DownloadBundle_Close();
  /// The server's time for the day clock, then the first-player test.
  void Check_DataLoad();

  // IBackendStartupHandler: the poll's start-up steps.
  void Handle_ConnectToServer(const backend::BackendResult& answer) override;
  void Handle_SignUp(const backend::BackendResult& answer) override;
  void Handle_Nickname(const backend::BackendResult& answer) override;
  void Handle_GetChart(const backend::BackendResult& answer) override;

  /// The text of the panel that ended the road (notice, nickname failure, blocked account); "" while none.
  const std::string& Get_StopText() const { return m_sStopText; }
  /// The status line as shown (hidden or not).
  const std::string& Get_StatusText() const { return m_sStatus; }
  bool Get_IsStatusShown() const;
  /// True while a request of the start-up is on its way (the status line stays shown meanwhile).
  bool Get_IsWaiting() const;
  bool Get_IsDownloadPanelOpen() const;
  bool Get_IsDownloadBundle() const { return m_isDownloadBundle; }
  Login_TapToStart* Get_TapToStart() const { return m_tapToStart; }

  // --- Elements of the scene ---
  engine::Text* m_versionText = nullptr;
  engine::Text* m_statusText = nullptr;
  engine::Object* m_noticePanel = nullptr;
  engine::Text* m_noticeText = nullptr;
  engine::Object* m_failNicknamePanel = nullptr;
  engine::Text* m_faildNicknameErrorText = nullptr;
  engine::Object* m_nicknameEntryPanel = nullptr;
  engine::Text* m_nicknameEntryText = nullptr;
  engine::InputField* m_nicknameInput = nullptr;
  engine::Object* m_userBlockPanel = nullptr;
  engine::Text* m_userBlockReasonText = nullptr;
  engine::Text* m_userBlockPeriodText = nullptr;
  engine::Object* m_assetbundleDownloadPanel = nullptr;
  engine::Text* m_assetbundleDownloadText = nullptr;
  engine::Object* m_assetbundleProgressObj = nullptr;
  engine::Image* m_assetbundleProgressImg = nullptr;
  Login_TapToStart* m_tapToStart = nullptr;
  std::vector<std::string> m_arrClickEffectSprite = {"ClickEffect_0", "ClickEffect_1", "ClickEffect_2",
                                                     "ClickEffect_3"};

  // --- State ---
  UtilManager::void_void m_onClickEvent;
  AssetBundleManager::eUrlType m_eUrlType = AssetBundleManager::eUrlType::E_FIRST;
  bool m_isDownloadBundle = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Check_FirstTimeUser();
  engine::Routine Co_Connect();
  engine::Routine Co_PlatformSignIn();
  engine::Routine Co_After(float seconds, void (LoginManager::*next)());
  void Check_Nickname();
  /// Given the account row: the player's id, then the nickname the player goes on with.
  void Handle_UserInfo(backend::BackendResult info);
  /// Given the backend's check of the name: takes it as the player's and the account's nickname when it
  /// is free, or offers the field again with the reason.
  void Take_Nickname(const backend::BackendResult& free, const std::string& name);
  void Open_AssetBundle();
  void Start_FirstTimeInsert();
  void Start_Load();
  /// A notice whose button quits.
  void Quit_Notice(int code, const std::string& tail = "");
  void Quit_NoticeText(const std::string& notice);
  /// The backend client could not start: the shared server's address is not reached, or the backend
  /// on this device did not open.
  void Quit_NoClient();
  void Stop(const std::string& text);
  void Step(const std::string& text);
  BackendManager& Backend();

  Login_TapToStart* BuildTapPanel(engine::Object* canvas);
  void BuildViews(engine::Object* canvas);

  std::string m_sStatus;
  std::string m_sStopText;
};
