/*
 * Drives the start-up scene as a chain in which each answer starts the next step: connection,
 * server status, version, platform sign-in, account and nickname, charts, asset package, server
 * time, then the first insert or the load. Requests go out through BackendManager, and their
 * answers come back on the main thread, to the Handle_ methods or to callbacks tied to this scene.
 * Most failures end the chain at a panel that quits the game; a refused name, a failed first
 * download and a missing server time let it go on. Status lines and panel texts also pass through
 * Step, so the log and s_onStep can follow the progress.
 */
#include "server/login/LoginManager.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "backend/BackendService.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "core/services/Callback.h"
#include "core/services/ClickEffectManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/SoundManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "platform/Download.h"
#include "engine/ui/Text.h"
#include "platform/GamesSignIn.h"
#include "platform/Links.h"
#include "server/AnalyticsManager.h"
#include "server/login/Login_TapToStart.h"

namespace {
// Text codes of the start-up scene.
constexpr int kConnecting = 0, kSigningIn = 2, kCharts = 12, kPackage = 22, kDownloading = 23, kInserting = 24,
              kLoading = 25;
// Texts for panels, where the codes above are for the status line. Three are patterns with a place
// to fill: kDamagedStore takes the answer's message, kNoServer the address and kDownloadPanel the
// package size.
constexpr int kNoStatus = 1, kSignInFailed = 3, kMaintenance = 5, kUnavailable = 6, kTaken = 7,
              kNicknameCheck = 8, kNoCharts = 13, kOldVersion = 17, kDownloadPanel = 18, kSecondAddress = 19,
              kNoPackage = 20, kNoNickname = 21, kInsertFailed = 26, kLoadFailed = 27, kNoServer = 9051,
              kNoLocalBackend = 9052, kDamagedStore = 9661, kNotAllowed = 9662;
const char* const kLoginMusic = "Sounds/Sound_Login";

std::string Text(int code) { return LanguageManager::Get_Text(code); }

/// The text of row[field] when it is a text, else "".
std::string TextOf(const nlohmann::json& row, const char* field) {
  // A missing field, a JSON null and a value of another type all come back as "", so callers need
  // only one test for empty.
  auto it = row.find(field);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The number as "#.#" writes it: one decimal at most, no zero digits of its own ("" for 0, ".5", "45").
std::string PercentText(double value) {
  // Rounding to whole tenths comes before the split, so a carry reaches the whole part: 99.96
  // gives 1000 tenths and "100", 12.34 gives 123 and "12.3", 0.5 gives 5 and ".5".
  long long tenths = std::llround(value * 10);
  std::string text = tenths >= 10 ? std::to_string(tenths / 10) : "";
  if (tenths % 10) text += "." + std::to_string(tenths % 10);
  return text;
}

void OpenPage(const char* address) { platform::Links::Open(address); }

// A handler of a start-up answer: skipped when the scene is gone before the answer comes.
using Answer = Callback<const backend::BackendResult&>;

/// The backend's answer for a name another player holds ("409") or that it does not take ("400").
bool IsRefusedName(const backend::BackendResult& free) { return free.statusCode == "409" || free.statusCode == "400"; }
}  // namespace

// BackendManager can outlive this scene and holds plain pointers to it, so they are taken back
// here; HasInstance covers a shutdown in which the manager went first. Instance is cleared only
// while it still names this object, so a newer LoginManager keeps its place.
LoginManager::~LoginManager() {
  if (Instance == this) Instance = nullptr;
  if (BackendManager::HasInstance()) {
    BackendManager::Instance().Set_StartupHandler(nullptr);
    BackendManager::Instance().Set_VersionHandler(nullptr);
    BackendManager::Instance().Get_SaveDriver().Set_DataLoadListener(nullptr);
  }
}

BackendManager& LoginManager::Backend() { return BackendManager::Instance(); }

// The language pack is loaded before anything asks for a text, and the handlers are registered
// before Start sets off the first request, whose answer would otherwise find no receiver.
void LoginManager::Awake() {
  Instance = this;
  LanguageManager::Instance().Load_LanguagePack();
  LanguageManager::Instance().Check_SystemLanguage();
  SoundManager::Instance().Init();
  BackendManager& backend = Backend();
  backend.Set_StartupHandler(this);
  // This lambda holds a bare `this`, unlike the Callback objects used further down, so it depends
  // on the destructor removing it.
  backend.Set_VersionHandler([this](BackendManager::eVersionCheck said) { Complete_CheckVersion(said); });
  backend.Get_SaveDriver().Set_DataLoadListener(this);
}

void LoginManager::Start() {
  // The start-up music is built into the app: the package is not there yet on a first start.
  SoundManager::Instance().Play_BGM(SoundManager::BuiltInClip(kLoginMusic), true);
  if (m_versionText) m_versionText->text = engine::Format("Ver {0}", UtilManager::Instance().Get_Version());
  StartCoroutine(Co_Connect());
}

// Returns nothing about the connection: the answer arrives later in Handle_ConnectToServer,
// through the handler set in Awake.
engine::Routine LoginManager::Co_Connect() {
  Set_StatusText(Text(kConnecting));
  co_await engine::WaitSeconds(1.0f);
  Backend().ConnectToServer();
}

// --- Status line and panels ----------------------------------------------------------------------

void LoginManager::Step(const std::string& text) {
  engine::Log::Info("start-up: {0}", text);
  if (s_onStep) s_onStep(text);
}

// The text is kept in m_sStatus even when the scene has no label, so the current status can be
// read without one.
void LoginManager::Set_StatusText(const std::string& text) {
  m_sStatus = text;
  if (m_statusText) m_statusText->text = text;
  Step(text);
}

void LoginManager::Enable_StatusText(bool enable) {
  if (m_statusText) m_statusText->gameObject()->SetActive(enable);
}

bool LoginManager::Get_IsStatusShown() const { return m_statusText && m_statusText->gameObject()->activeSelf(); }

// Covers only the start-up requests of BackendManager; a package download or the pause of a
// coroutine does not count as waiting.
bool LoginManager::Get_IsWaiting() const {
  return BackendManager::HasInstance() && BackendManager::Instance().Get_IsStartupWaiting();
}

// Records and reports the text but halts nothing itself. The chain ends because the caller returns
// without starting another step.
void LoginManager::Stop(const std::string& text) {
  m_sStopText = text;
  Step(text);
}

// There is one panel and one stored event, so a second notice replaces both the text and the
// action of the first.
void LoginManager::Open_NoticePanel(const std::string& _sNotice, UtilManager::void_void _onclickEvent) {
  m_onClickEvent = std::move(_onclickEvent);
  if (m_noticeText) m_noticeText->text = _sNotice;
  if (m_noticePanel) m_noticePanel->SetActive(true);
  Stop(_sNotice);
}

// The panel is not hidden here: each event that this class passes in leaves the game.
void LoginManager::OnClick_Close_NoticePanel() {
  if (m_onClickEvent) m_onClickEvent();
}

void LoginManager::Quit_Notice(int code, const std::string& tail) { Quit_NoticeText(Text(code) + tail); }

void LoginManager::Quit_NoticeText(const std::string& notice) {
  Open_NoticePanel(notice, UtilManager::void_void([] { UtilManager::Instance().Exit_Game(); }));
}

// Picks the notice by whether there is an address to show: with no client, or a client whose
// address is empty, the local-backend text is used; otherwise the address is filled into the
// no-server text.
void LoginManager::Quit_NoClient() {
  const backend::BackendService* service = BackendManager::Get_Service();
  const std::string address = service ? service->Address() : "";
  if (address.empty()) return Quit_Notice(kNoLocalBackend);
  Quit_NoticeText(engine::Format(Text(kNoServer), address));
}

// The page has to be opened before Exit_Game, which ends the program.
void LoginManager::Open_Store() {
  OpenPage(kStorePage);
  UtilManager::Instance().Exit_Game();
}

void LoginManager::Open_FaildNicknamePanel(const std::string& _sError) {
  if (m_faildNicknameErrorText) m_faildNicknameErrorText->text = _sError;
  if (m_failNicknamePanel) m_failNicknamePanel->SetActive(true);
  Stop(_sError);
}

void LoginManager::OnClick_Close_NicknamePanel() {
  OpenPage(kForumPage);
  UtilManager::Instance().Exit_Game();
}

// Expects "reason/period", and ignores whatever follows a second slash: "abuse/3 days/x" shows
// "abuse" and "3 days". Without a slash the whole text is the reason and the period stays empty.
void LoginManager::Open_UserBlockPanel(const std::string& _sError) {
  size_t slash = _sError.find('/');
  std::string reason = _sError.substr(0, slash);
  std::string period = slash == std::string::npos ? "" : _sError.substr(slash + 1);
  period = period.substr(0, period.find('/'));
  if (m_userBlockReasonText) m_userBlockReasonText->text = reason;
  if (m_userBlockPeriodText) m_userBlockPeriodText->text = period;
  if (m_userBlockPanel) m_userBlockPanel->SetActive(true);
  Stop(reason + " / " + period);
}

void LoginManager::OnClick_Close_UserBlockPanel() { UtilManager::Instance().Exit_Game(); }

// --- Connect, status, version --------------------------------------------------------------------

void LoginManager::Handle_ConnectToServer(const backend::BackendResult& answer) {
  // Tested ahead of isSuccess so that a damaged store shows its own message; the general branch
  // below would report an unreachable server instead.
  if (answer.errorCode == backend::kDamagedStore)
    return Open_NoticePanel(engine::Format(Text(kDamagedStore), answer.message),
                            UtilManager::void_void([] { UtilManager::Instance().Exit_Game(); }));
  if (!answer.isSuccess) return Quit_NoClient();
  Backend().Check_ServerStatus(Callback<int>(this, [this](int status) {
    switch (status) {
      case 0: return Complete_ConnectToServer(true);
      case 1: return Quit_Notice(kMaintenance);
      case 2: return Quit_Notice(kUnavailable);
      // Takes the 3 that Read_ServerStatus gives for a failed request, and any status not listed
      // above.
      default: return Quit_Notice(kNoStatus);
    }
  }));
}

void LoginManager::Complete_ConnectToServer(bool _isSuccess) {
  if (!_isSuccess) return Quit_NoClient();
  // The outcome comes to Complete_CheckVersion through the version handler set in Awake.
  Backend().Check_Version();
}

// A server that gave no answer is unreachable, not newer: only its answer sends the player to the store.
void LoginManager::Complete_CheckVersion(BackendManager::eVersionCheck said) {
  if (said == BackendManager::eVersionCheck::E_NO_ANSWER) return Quit_NoClient();
  if (said == BackendManager::eVersionCheck::E_OLD_VERSION) {
    Open_NoticePanel(Text(kOldVersion), UtilManager::void_void(this, &LoginManager::Open_Store));
    return;
  }
  // Only E_PASSED gets this far, as the other two outcomes have returned above.
  Set_StatusText(Text(kSigningIn));
  StartCoroutine(Co_PlatformSignIn());
}

// --- Sign-in and nickname ------------------------------------------------------------------------

// The platform may fail without the player refusing, so the asking is bounded; so is the token's wait.
engine::Routine LoginManager::Co_PlatformSignIn() {
  bool signedIn = false;
  for (int attempt = 0; attempt < kSignInAttempts && !signedIn; ++attempt) {
    // signedIn is a local of this coroutine and is tested on the next line, so the loop relies on
    // Authenticate calling back before it returns. A failed attempt signs out first, so the next
    // one starts afresh.
    platform::GamesSignIn::Authenticate([&signedIn](bool ok) { signedIn = ok; });
    if (!signedIn) platform::GamesSignIn::SignOut();
  }
  if (!signedIn) {
    Quit_Notice(kSignInFailed);
    co_return;
  }
  std::string token;
  // The token is looked for before the first wait, so one that is already there costs no frame.
  // Unscaled time keeps the limit running even if the game's time scale is 0, and the user id is
  // read again on each pass, together with the token.
  for (float waited = 0;; waited += engine::Time::unscaledDeltaTime()) {
    Backend().m_sCurrOSId = platform::GamesSignIn::GetUserId();
    token = platform::GamesSignIn::GetIdToken();
    if (!token.empty() || waited >= kIdTokenWaitSeconds) break;
    co_await engine::NextFrame();
  }
  if (token.empty()) {
    platform::GamesSignIn::SignOut();
    Quit_Notice(kSignInFailed);
    co_return;
  }
  Backend().AuthorizeFederation(token, kFederation, kFederation);
}

void LoginManager::Handle_SignUp(const backend::BackendResult& answer) {
  if (answer.isSuccess) return Check_Nickname();
  // For a blocked account, errorCode carries the "reason/period" text that the block panel splits.
  if (answer.statusCode == "403") return Open_UserBlockPanel(answer.errorCode);
  platform::GamesSignIn::SignOut();
  Quit_Notice(kSignInFailed, answer.ToString());
}

// An account read that fails, or has no player id, ends the road like a failed sign-in: only a readable
// account without a nickname is a player who still needs one.
void LoginManager::Check_Nickname() {
  Backend().Get_UserInfo(Answer(this, [this](const backend::BackendResult& answer) { Handle_UserInfo(answer); }));
}

void LoginManager::Handle_UserInfo(backend::BackendResult info) {
  const std::string name = platform::GamesSignIn::GetUserDisplayName();
  // Points into info.returnValue, so it must not be used once info is replaced. The branch that
  // replaces info returns straight away.
  const nlohmann::json* row = nullptr;
  if (info.isSuccess && info.returnValue.is_object()) {
    auto it = info.returnValue.find("row");
    if (it != info.returnValue.end() && it->is_object()) row = &*it;
  }
  if (!row || TextOf(*row, "inDate").empty()) {
    platform::GamesSignIn::SignOut();
    // The request itself succeeded, so info has no error to show; a made-up failure gives the
    // notice a cause. This is why info is taken by value.
    if (info.isSuccess) info = backend::BackendResult::Fail("502", "BadAnswer", "the account has no inDate");
    return Quit_Notice(kSignInFailed, info.ToString());
  }
  Backend().m_sUserIndate = TextOf(*row, "inDate");
  const std::string nickname = TextOf(*row, "nickname");
  // An account already named like the platform's display name skips the name check. Otherwise the
  // display name is tried: with nickname "alex2" and display name "alex", a free "alex" becomes
  // the new nickname, while a refused one leaves "alex2". An account with no nickname goes to the
  // entry panel when the name is refused.
  if (!nickname.empty() && nickname == name) {
    AnalyticsManager::Instance().PlayerLogin();
    Player::Instance().Set_Name(name);
    return Backend().GetChartToServer(), Set_StatusText(Text(kCharts));
  }
  if (nickname.empty())
    AnalyticsManager::Instance().Join();
  else
    AnalyticsManager::Instance().PlayerLogin();
  Backend().Check_NicknameDuplication(name, Answer(this, [this, name, nickname](const backend::BackendResult& free) {
    // Another player (a second "alex" on a shared server) holds the desktop name: a nickname this player
    // chose before stays theirs, and a new player chooses one.
    if (IsRefusedName(free) && !nickname.empty()) {
      Player::Instance().Set_Name(nickname);
      return Backend().GetChartToServer(), Set_StatusText(Text(kCharts));
    }
    Take_Nickname(free, name);
  }));
}

// Shared by the automatic check and the confirm button, so a player can be refused any number of
// times and each refusal reopens the entry panel with its reason. A check that fails for another
// cause closes that panel and ends at the failure panel.
void LoginManager::Take_Nickname(const backend::BackendResult& free, const std::string& name) {
  if (IsRefusedName(free))
    return Open_NicknameEntryPanel(Text(free.statusCode == "409" ? kTaken : kNotAllowed), name);
  if (m_nicknameEntryPanel) m_nicknameEntryPanel->SetActive(false);
  if (!free.isSuccess) return Open_FaildNicknamePanel(Text(kNicknameCheck));
  // The local name is set before the server has stored it; should the storing fail,
  // Handle_Nickname ends the start-up, so play does not go on under that name.
  Player::Instance().Set_Name(name);
  Backend().Async_Create_Nickname(name);
}

void LoginManager::Open_NicknameEntryPanel(const std::string& _sReason, const std::string& _sName) {
  if (m_nicknameEntryText) m_nicknameEntryText->text = _sReason;
  if (m_nicknameInput) m_nicknameInput->setText(_sName);
  if (m_nicknameEntryPanel) m_nicknameEntryPanel->SetActive(true);
  Step(_sReason);
}

bool LoginManager::Get_IsNicknameEntryOpen() const { return m_nicknameEntryPanel && m_nicknameEntryPanel->activeSelf(); }

void LoginManager::OnClick_Confirm_Nickname() {
  // The typed text is sent as it stands; whether it is acceptable is decided by the answer alone.
  if (!m_nicknameInput || !Get_IsNicknameEntryOpen()) return;
  const std::string name = m_nicknameInput->text();
  // A tap while the check is on its way asks nothing more.
  Backend().Check_NicknameDuplication(
      name, Answer(this, [this, name](const backend::BackendResult& free) { Take_Nickname(free, name); }));
}

void LoginManager::Handle_Nickname(const backend::BackendResult& answer) {
  if (!answer.isSuccess) {
    engine::Log::Debug("nickname: {0}", answer.ToString());
    return Quit_Notice(kNoNickname);
  }
  Set_StatusText(Text(kCharts));
  Backend().GetChartToServer();
}

// --- Charts and the asset package ----------------------------------------------------------------

void LoginManager::Handle_GetChart(const backend::BackendResult& answer) {
  if (!answer.isSuccess) return Quit_Notice(kNoCharts);
  ChartManager::Instance().SetChartUUID(answer.returnValue);
  ChartManager::Instance().SetChartJsonData();
  Complete_ChartLoad();
  // Runs whatever the package check found, because Complete_ChartLoad returns as soon as it has
  // opened a panel or started the next request.
  Backend().Check_CloudMessage();
}

void LoginManager::Complete_ChartLoad() { Check_AssetBundle(); }

void LoginManager::Check_AssetBundle() {
  Set_StatusText(Text(kPackage));
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  std::string size;
  if (bundle.Check_AssetBundles(size)) {
    Open_AssetBundle();
    return Check_DataLoad();
  }
  // A false result has two meanings, so the chart error is tested before the download is offered;
  // otherwise a package that cannot be checked would look like one that is merely missing.
  if (bundle.Get_HasChartError()) return Quit_Notice(kNoPackage);
  Open_AssetBundle_DownloadPanel(AssetBundleManager::eUrlType::E_FIRST, size);
}

// The tap effect's template and sprites come from the package, so it starts once the package is open.
void LoginManager::Open_AssetBundle() {
  AssetBundleManager& bundle = AssetBundleManager::Instance();
  bundle.Load();
  ClickEffectManager::Instance().Init(bundle.LoadGameObject("ClickEffect"), m_arrClickEffectSprite);
}

void LoginManager::Open_AssetBundle_DownloadPanel(AssetBundleManager::eUrlType _eType, const std::string& _sSize) {
  m_eUrlType = _eType;
  std::string text = _eType == AssetBundleManager::eUrlType::E_FIRST ? engine::Format(Text(kDownloadPanel), _sSize)
                                                                      : Text(kSecondAddress);
  if (m_assetbundleDownloadText) m_assetbundleDownloadText->text = text;
  if (m_assetbundleDownloadPanel) m_assetbundleDownloadPanel->SetActive(true);
  Step(text);
  // With a scene set to follow the load, no tap is awaited: the download starts by itself, for the
  // second address as well as the first.
  if (!s_sceneAfterLoad.empty()) OnClick_DownloadBundle();
}

bool LoginManager::Get_IsDownloadPanelOpen() const {
  return m_assetbundleDownloadPanel && m_assetbundleDownloadPanel->activeSelf() && !m_isDownloadBundle;
}

void LoginManager::OnClick_DownloadBundle() {
  if (m_assetbundleDownloadPanel) m_assetbundleDownloadPanel->SetActive(false);
  // The flag and the bar are set before the download is asked for, so a completion that comes back
  // within the call can still clear them.
  m_isDownloadBundle = true;
  Active_AssetBundleProgress(true);
  AssetBundleManager::Instance().DownloadAssetBundle(
      m_eUrlType, Callback<bool, AssetBundleManager::eUrlType>(this, [this](bool ok, AssetBundleManager::eUrlType type) {
        Complete_DownloadBundle(ok, type);
      }));
}

void LoginManager::OnClick_DownloadBundle_Close() { UtilManager::Instance().Exit_Game(); }

void LoginManager::Active_AssetBundleProgress(bool _isActive) {
  if (m_assetbundleProgressObj) m_assetbundleProgressObj->SetActive(_isActive);
  if (_isActive && m_assetbundleProgressImg) m_assetbundleProgressImg->setFillAmount(0);
}

void LoginManager::Update() {
  if (!m_isDownloadBundle) return;
  const auto& request = AssetBundleManager::Instance().GetWebRequest();
  // The flag goes up before the request is sure to exist, so a frame may find none yet.
  if (!request) return;
  float progress = request->progress();
  if (m_assetbundleProgressImg) m_assetbundleProgressImg->setFillAmount(progress);
  std::string percent = PercentText(progress * 100.0);
  // Written straight to the label and not through Set_StatusText, which would log a step on every
  // frame. A progress of 0.4567 shows as "45.7%".
  m_sStatus = Text(kDownloading) + engine::Format(" {0}% ({1} / {2}MB)", percent,
                                                  UtilManager::FormatBytes(request->downloadedBytes()),
                                                  AssetBundleManager::Instance().Get_Size());
  if (m_statusText) m_statusText->text = m_sStatus;
}

void LoginManager::Complete_DownloadBundle(bool _isSuccess, AssetBundleManager::eUrlType _eType) {
  // Cleared before anything else: opening the second panel may start a new download at once, which
  // raises the flag again, and a later clear would wipe it. A failure on the second address ends
  // the start-up, so there are two tries at most.
  m_isDownloadBundle = false;
  Active_AssetBundleProgress(false);
  if (_isSuccess) {
    Open_AssetBundle();
    return Check_DataLoad();
  }
  if (_eType == AssetBundleManager::eUrlType::E_FIRST)
    return Open_AssetBundle_DownloadPanel(AssetBundleManager::eUrlType::E_SECOND, "");
  Quit_Notice(kNoPackage);
}

// --- The player's data ---------------------------------------------------------------------------

engine::Routine LoginManager::Co_After(float seconds, void (LoginManager::*next)()) {
  // The status text set by the caller stays up for this time before the next step begins.
  co_await engine::WaitSeconds(seconds);
  (this->*next)();
}

// The day clock takes the server's time before the player's data is read, so a new player's periods and
// the store's records count from it; without an answer the clock keeps this device's time, with a warning.
void LoginManager::Check_DataLoad() {
  // No other start-up request may be on its way here: Async_Startup would refuse this one, its
  // handler would not run, and the chain would go no further.
  Backend().Async_Startup([](backend::BackendService& s) { return s.GetServerTime(); },
                          Callback<const backend::BackendResult&>(this, [this](const backend::BackendResult& answer) {
                            // The fraction is cut off, not rounded, so the clock is not set ahead
                            // of the answer: 12:00:00.750 becomes 12:00:00.
                            if (std::optional<BackendManager::TimePoint> time = BackendManager::Read_ServerTime(answer))
                              TimeManager::Instance().Sync_To_Server(std::chrono::floor<std::chrono::seconds>(*time));
                            else
                              engine::Log::Warning("start-up: no server time ({0}); the clock keeps this device's",
                                                   answer.ToString());
                            // Reached with or without a server time; this is the one request in
                            // the chain whose failure does not hold the player up.
                            Check_FirstTimeUser();
                          }));
}

// A read that fails is neither a new nor a known player: inserting then could add a second set of rows.
void LoginManager::Check_FirstTimeUser() {
  Backend().Get_SaveDriver().Check_FirstTimeUser(Callback<SaveDriver::eFirstTimeUser>(this, [this](SaveDriver::eFirstTimeUser said) {
    switch (said) {
      case SaveDriver::eFirstTimeUser::E_NEW_PLAYER:
        Set_StatusText(Text(kInserting));
        StartCoroutine(Co_After(0.5f, &LoginManager::Start_FirstTimeInsert));
        return;
      case SaveDriver::eFirstTimeUser::E_KNOWN_PLAYER:
        Set_StatusText(Text(kLoading));
        StartCoroutine(Co_After(0.5f, &LoginManager::Start_Load));
        return;
      case SaveDriver::eFirstTimeUser::E_READ_FAILED:
        Quit_Notice(kLoadFailed);
        return;
    }
  }));
}

void LoginManager::Start_FirstTimeInsert() { Backend().Get_SaveDriver().Start_DataSave_FirstTimeUser(); }
void LoginManager::Start_Load() { Backend().Get_SaveDriver().Start_DataLoad(); }

void LoginManager::Complete_FirstUserDataInsert(const backend::BackendResult& answer) {
  if (!answer.isSuccess) return Quit_Notice(kInsertFailed);
  Set_StatusText(Text(kLoading));
  // A new player's rows are read back by the same load that a known player takes, so both roads
  // meet in Complete_DataLoad.
  StartCoroutine(Co_After(0.5f, &LoginManager::Start_Load));
}

void LoginManager::Complete_DataLoad(const backend::BackendResult& answer) {
  if (!answer.isSuccess) return Quit_Notice(kLoadFailed);
  // With a following scene set, the day check is started here and the scene loaded without a tap.
  // On the other road this method starts neither and leaves the rest to m_tapToStart.
  if (!s_sceneAfterLoad.empty()) {
    TimeManager::Instance().Start_DateCheckFunc();
    SceneLoadManager::Instance().Load_Scene(s_sceneAfterLoad);
    return;
  }
  Enable_StatusText(false);
  if (m_tapToStart) m_tapToStart->Open();
  // Reported through Step alone, since the status line has just been hidden.
  Step("tap to start");
}
