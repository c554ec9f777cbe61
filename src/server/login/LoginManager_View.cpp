// The start-up scene's elements, built in code: version and status lines, the three quitting panels, the
// nickname field, the package download panel with its progress bar, and the tap-to-start panel with the
// language choice.
#include <array>

#include "core/data/LanguageManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "server/login/LoginManager.h"
#include "server/login/Login_LanguageObject.h"
#include "server/login/Login_TapToStart.h"

namespace {

constexpr int kTitleText = 10202;
constexpr int kOkText = 9001;
const engine::Color kPanel{0.08f, 0.1f, 0.14f, 0.94f};
const engine::Color kButton{0.2f, 0.55f, 0.35f, 1};
constexpr int kNicknameChars = 20;  // the longest nickname the backend takes

// Base of the panels, buttons, progress bar and check marks: a coloured image at an offset inside
// its parent, so children move with the box they belong to.
engine::Object* Box(engine::Object* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                    engine::Color color) {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  o->AddComponent<engine::Image>()->color = color;
  return o;
}

engine::Text* Label(engine::Object* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, int fontSize,
                    const std::string& text = "") {
  engine::Object* o = engine::UI::CreateObject(name, parent);
  engine::RectTransform::Of(o)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  auto* label = o->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

// Builds a Box with a caption child. Login_TapToStart::Init_Language finds that caption through
// GetComponentInChildren, so a button made with empty text can be worded later, as the language
// button is.
engine::Button* AddButton(engine::Object* parent, const std::string& name, engine::Vec2 at, const std::string& text,
                          std::function<void()> onClick) {
  engine::Object* o = Box(parent, name, at, {240, 64}, kButton);
  Label(o, "Text", {0, 0}, {240, 64}, 26, text);
  auto* button = o->AddComponent<engine::Button>();
  // An empty handler adds no listener; the language choices pass nullptr because their handler
  // needs a component that is added to the finished button.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button;
}

/// A hidden panel with a message label and one button.
engine::Object* Panel(engine::Object* canvas, const std::string& name, engine::Text*& message,
                      std::function<void()> onClick) {
  engine::Object* panel = Box(canvas, name, {0, 0}, {640, 320}, kPanel);
  message = Label(panel, "Message", {0, 40}, {600, 180}, 28);
  AddButton(panel, "OK", {0, -110}, LanguageManager::Get_Text(kOkText), std::move(onClick));
  panel->SetActive(false);
  return panel;
}

}  // namespace

// The controller sits on its own object and must exist before BuildViews, whose button handlers
// capture its pointer.
void LoginManager::BuildScene() {
  engine::Object* canvas = engine::UI::CreateCanvas("LoginCanvas");
  auto* login = engine::Object::Create("LoginManager")->AddComponent<LoginManager>();
  login->BuildViews(canvas);
}

// Creation order is stacking order: later siblings lie over earlier ones, so the popups are built
// after the full-screen tap panel and cover it when shown.
void LoginManager::BuildViews(engine::Object* canvas) {
  Label(canvas, "Title", {0, 200}, {900, 120}, 72, LanguageManager::Get_Text(kTitleText));
  m_versionText = Label(canvas, "Version", {-520, -320}, {240, 40}, 20);
  m_statusText = Label(canvas, "Status", {0, -240}, {1000, 48}, 26);

  m_assetbundleProgressObj = Box(canvas, "Progress", {0, -290}, {800, 24}, {0.2f, 0.2f, 0.2f, 1});
  engine::Object* fill = engine::UI::CreateObject("Fill", m_assetbundleProgressObj);
  // The fill covers the whole bar and progress shows as the horizontally filled share of it, so a
  // quarter done paints 200 of the 800 units without resizing anything.
  engine::RectTransform::Of(fill)->Stretch();
  m_assetbundleProgressImg = fill->AddComponent<engine::Image>();
  m_assetbundleProgressImg->color = {0.35f, 0.8f, 0.45f, 1};
  m_assetbundleProgressImg->type = engine::Image::Type::Filled;
  m_assetbundleProgressImg->fillMethod = engine::Image::FillMethod::Horizontal;
  m_assetbundleProgressObj->SetActive(false);

  m_tapToStart = BuildTapPanel(canvas);

  // Panel makes one button and this popup needs two. At 240 wide they span -250 to -10 and 10 to
  // 250, which leaves a gap of 20 inside the 640 wide panel.
  m_assetbundleDownloadPanel = Box(canvas, "DownloadPanel", {0, 0}, {640, 320}, kPanel);
  m_assetbundleDownloadText = Label(m_assetbundleDownloadPanel, "Message", {0, 40}, {600, 180}, 28);
  AddButton(m_assetbundleDownloadPanel, "Download", {-130, -110}, LanguageManager::Get_Text(kOkText), [this] { OnClick_DownloadBundle(); });
  AddButton(m_assetbundleDownloadPanel, "Close", {130, -110}, "X", [this] { OnClick_DownloadBundle_Close(); });
  m_assetbundleDownloadPanel->SetActive(false);

  m_noticePanel = Panel(canvas, "NoticePanel", m_noticeText, [this] { OnClick_Close_NoticePanel(); });
  m_failNicknamePanel =
      Panel(canvas, "NicknamePanel", m_faildNicknameErrorText, [this] { OnClick_Close_NicknamePanel(); });
  m_nicknameEntryPanel = Panel(canvas, "NicknameEntryPanel", m_nicknameEntryText, [this] { OnClick_Confirm_Nickname(); });
  // Panel's message label spans -50 to 130 in height and would overlap the field, which spans -22
  // to 42. Moved to y 100 with height 60, it covers 70 to 130 and leaves the field free.
  engine::RectTransform::Of(m_nicknameEntryText->gameObject())->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {600, 60});
  engine::Object* field = Box(m_nicknameEntryPanel, "Field", {0, 10}, {440, 64}, {0.95f, 0.95f, 0.95f, 1});
  m_nicknameInput = field->AddComponent<engine::InputField>();
  m_nicknameInput->characterLimit = kNicknameChars;
  m_nicknameInput->textComponent = Label(field, "Text", {0, 0}, {420, 60}, 28);
  m_nicknameInput->textComponent->color = {0.1f, 0.1f, 0.1f, 1};
  // Panel needs somewhere to put its message label, but a block is shown as a separate reason and
  // period. The label stays empty and its pointer is dropped.
  engine::Text* blockTitle = nullptr;
  m_userBlockPanel = Panel(canvas, "UserBlockPanel", blockTitle, [this] { OnClick_Close_UserBlockPanel(); });
  m_userBlockReasonText = Label(m_userBlockPanel, "Reason", {0, 60}, {600, 60}, 28);
  m_userBlockPeriodText = Label(m_userBlockPanel, "Period", {0, 0}, {600, 60}, 24);
}

// Fills in the pointers that Login_TapToStart works with and returns it hidden; Open shows it. The
// handlers capture tap, which sits on the same tree as the buttons.
Login_TapToStart* LoginManager::BuildTapPanel(engine::Object* canvas) {
  engine::Object* root = engine::UI::CreateObject("TapToStart", canvas);
  engine::RectTransform::Of(root)->Stretch();
  auto* tap = root->AddComponent<Login_TapToStart>();
  // The whole screen is the tap button; the language button lies over it.
  engine::Object* area = engine::UI::CreateObject("TapButton", root);
  engine::RectTransform::Of(area)->Stretch();
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  tap->m_tapToStartButton = area->AddComponent<engine::Button>();
  tap->m_tapToStartButton->onClick.AddListener([tap] { tap->Onclick_TaptoStart(); });
  tap->m_taptostartText = Label(root, "Caption", {0, -160}, {800, 60}, 40);
  tap->m_languageButton = AddButton(root, "LanguageButton", {520, 300}, "", [tap] { tap->OnClick_Open_Language(); });

  tap->m_languagePanel = Box(root, "LanguagePanel", {0, 0}, {480, 300}, kPanel);
  const std::array<const char*, 2> names = {"한국어", "English"};
  for (int i = 0; i < 2; ++i) {
    // The array position doubles as the language code that Login_LanguageObject compares, so names
    // must keep that order. Rows go downward by 90: y 70 for index 0, -20 for index 1, above Close
    // at -110.
    engine::Button* button = AddButton(tap->m_languagePanel, names[i], {0, 70.0f - 90.0f * i}, names[i], nullptr);
    auto* choice = button->gameObject()->AddComponent<Login_LanguageObject>();
    choice->m_nIndex = i;
    choice->m_owner = tap;
    // The mark spans -154 to -126, just left of the button's edge at -120.
    // Login_LanguageObject::Init decides whether it shows, run from Open before the panel appears.
    choice->m_checkImageObj = Box(button->gameObject(), "Check", {-140, 0}, {28, 28}, {1, 0.85f, 0.2f, 1});
    button->onClick.AddListener([choice] { choice->OnClick_Select_Language(); });
    tap->m_arrLanguageObj.push_back(choice);
  }
  AddButton(tap->m_languagePanel, "Close", {0, -110}, "X", [tap] { tap->OnClick_Close_Language(); });
  tap->m_languagePanel->SetActive(false);
  root->SetActive(false);
  return tap;
}
