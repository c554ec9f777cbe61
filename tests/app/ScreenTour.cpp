#include "ScreenTour.h"

#include <SDL.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/BackendSetup.h"
#include "app/BattleBot.h"
#include "app/BotFinger.h"
#include "app/BotScreen.h"
#include "app/Display.h"
#include "app/DrawList.h"
#include "app/FrameLoop.h"
#include "app/Options.h"
#include "app/PackageTextures.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "app/StartScene.h"
#include "battle/InGameTutorialController.h"
#include "core/data/LanguageManager.h"
#include "engine/AppLifecycle.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/PlayerTexts.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "server/login/LoginManager.h"
#include "support/Files.h"

namespace hgtest {

namespace {

using engine::Object;

constexpr int kSettleFrames = 45;       // a panel's opening fade and its first layouts
constexpr int kStartUpFrames = 60 * 60;  // the longest the start-up may take to reach a screen
constexpr int kBattleFrames = 60 * 60 * 20;
constexpr int kGridStep = 40;  // pixels between the points tapped over a panel's area

bool IsBelow(const Object* o, const Object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

std::string PathOf(const Object* o) {
  std::string path;
  for (; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
  return path;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The texts a Korean screen may show: the text table's and the charts' Korean columns, each a pattern
/// in which "{n}" stands for any value.
class KoreanTexts {
 public:
  KoreanTexts() {
    for (const auto& [code, text] : LanguageManager::m_dicLanguage["Kor"]) Add(text);
    for (const auto& file : std::filesystem::directory_iterator(platform::Resources::Root() + "/charts")) {
      auto chart = engine::ParseJson(ReadFile(file.path().string()));
      if (!chart.value.is_object() || !chart.value.contains("rows") || !chart.value["rows"].is_array()) continue;
      for (const auto& row : chart.value["rows"])
        for (const auto& [key, cell] : row.items())
          if (key.ends_with("Kor") && cell.is_object() && cell.contains("S") && cell["S"].is_string())
            Add(cell["S"].get<std::string>());
    }
  }

  /// True when each line of the text (its markup left out) is a number, the player's name or one of the
  /// texts.
  bool Allows(const std::string& shown, const std::string& playerName) const {
    std::string plain = Plain(shown);
    size_t start = 0;
    while (start <= plain.size()) {
      size_t end = plain.find('\n', start);
      if (end == std::string::npos) end = plain.size();
      if (!LineAllowed(Trim(plain.substr(start, end - start)), playerName)) return false;
      start = end + 1;
    }
    return true;
  }

 private:
  void Add(const std::string& text) {
    std::string plain = Plain(text);
    size_t start = 0;
    while (start <= plain.size()) {
      size_t end = plain.find('\n', start);
      if (end == std::string::npos) end = plain.size();
      std::string line = Trim(plain.substr(start, end - start));
      if (!line.empty()) patterns_.push_back(Split(line));
      for (const std::string& word : hgtest::Wording(line)) vocabulary_.insert(Letters(word));
      start = end + 1;
    }
  }
  static std::string Plain(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '<') {
        size_t close = text.find('>', i);
        if (close != std::string::npos) {
          i = close;
          continue;
        }
      }
      out += text[i];
    }
    return out;
  }
  static std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
  }
  // The literal pieces between the "{n}" holes.
  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> pieces{""};
    for (size_t i = 0; i < line.size(); ++i) {
      size_t close = line[i] == '{' ? line.find('}', i) : std::string::npos;
      if (close != std::string::npos && close > i + 1 &&
          std::all_of(line.begin() + i + 1, line.begin() + close, [](char c) { return std::isdigit(c); })) {
        pieces.emplace_back();
        i = close;
      } else {
        pieces.back() += line[i];
      }
    }
    return pieces;
  }
  static bool Matches(const std::vector<std::string>& pieces, const std::string& line) {
    if (pieces.size() == 1) return pieces[0] == line;
    if (!line.starts_with(pieces.front()) || !line.ends_with(pieces.back()) ||
        line.size() < pieces.front().size() + pieces.back().size())
      return false;
    size_t at = pieces.front().size();
    const size_t last = line.size() - pieces.back().size();
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
      size_t found = line.find(pieces[i], at);
      if (found == std::string::npos || found + pieces[i].size() > last) return false;
      at = found + pieces[i].size();
    }
    return true;
  }
  bool LineAllowed(const std::string& line, const std::string& playerName) const {
    // No letter at all: a number, a time, a count out of a limit.
    if (std::none_of(line.begin(), line.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); }))
      return true;
    if (!playerName.empty() && line.find(playerName) != std::string::npos) return true;
    if (std::any_of(patterns_.begin(), patterns_.end(), [&](const auto& p) { return Matches(p, line); })) return true;
    // A line the code composes of table words, numbers and marks ("웨이브 1 / 3"), a language's own name, or
    // the wave banner's spelled-out clear.
    if (line == "English" || line == "한국어" || line == "C L E A R") return true;
    const std::vector<std::string> words = hgtest::Wording(line);
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return vocabulary_.count(Letters(w)); });
  }
  // A word without the signs around it: "획득!" is the word "획득".
  static std::string Letters(const std::string& word) {
    std::string out;
    char32_t c = 0;
    for (size_t i = 0, from = 0; i < word.size(); from = i)
      if (engine::Utf8Next(word, i, c) && (hgtest::IsHangul(c) || hgtest::IsLatin(c) || (c >= '0' && c <= '9')))
        out += word.substr(from, i - from);
    return out;
  }

  std::vector<std::vector<std::string>> patterns_;
  std::set<std::string> vocabulary_;  // every word of the table's and the charts' Korean texts
};

class Tour {
 public:
  Tour(const std::string& language, const std::string& shots) : korean_(language == "ko"), shots_(shots) {}

  std::vector<TourFinding> Run() {
    std::string error;
    app::SdlSession sdl(false);
    std::unique_ptr<app::Display> display = app::Display::OpenOffscreen(1280, 720, error);
    if (!display) return {{"start-up", "display", error}};
    app::PackageTextures::UseAsSource();
    app::Presenter presenter(*display);
    display_ = display.get();
    presenter_ = &presenter;
    if (korean_) texts_ = std::make_unique<KoreanTexts>();
    if (const passwd* user = getpwuid(getuid())) playerName_ = user->pw_name;
    engine::SceneManager::LoadSceneImmediate(app::StartSceneName());
    StartUp() && Tutorial() && Lobby() && StageBattle();
    engine::AppLifecycle::OnQuit().Invoke();
    presenter_ = nullptr;
    return findings_;
  }

 private:
  // ---- moving through the game
  void Frame() {
    engine::Screen::SetSize(app::Display::kLogicalWidth, app::Display::kLogicalHeight);
    // A tap lands before the step, as a window's press does, and its release comes in the next frame.
    finger_.BeginFrame();
    if (tap_) finger_.Tap(*tap_);
    else if (bot_ && finger_.Looks()) finger_.Looked(bot_->Look(finger_));
    tap_.reset();
    headless_.BeginFrame();
    engine::Engine::Step(app::kFrameDelta);
    package_.Follow();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Runs frames until the test holds, at most `limit`; false (and a finding) when it never does.
  bool Until(const std::string& screen, const std::function<bool()>& test, int limit = kStartUpFrames) {
    for (int i = 0; i < limit; ++i) {
      if (test()) return true;
      Frame();
    }
    Find(screen, "reached", "the tour could not get there (scene '" + engine::SceneManager::ActiveSceneName() + "')");
    Draw();
    Save(screen + " (not reached)");
    return false;
  }
  bool Tap(Object* widget) {
    if (!app::bot::Tappable(widget)) return false;
    tap_ = app::bot::Centre(widget);
    Frames(kSettleFrames);
    return true;
  }
  void Back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    finger_.Key(e);
    e.type = SDL_KEYUP;
    finger_.Key(e);
    Frames(kSettleFrames);
  }
  void Find(const std::string& screen, const std::string& check, const std::string& detail) {
    findings_.push_back({screen, check, detail});
  }

  bool StartUp() {
    if (!Until("start-up/download", [] { return app::bot::Shown("Download") || app::bot::Shown("TapButton"); }))
      return false;
    if (Object* download = app::bot::Shown("Download")) {
      Look("start-up/download", nullptr);
      Tap(download);
    }
    if (!Until("start-up", [] { return app::bot::Tappable(app::bot::Shown("TapButton")); })) return false;
    Look("start-up", nullptr);
    if (Object* language = app::bot::Shown("LanguageButton"); language && Tap(language)) {
      Object* panel = TopPanel();
      Look("start-up/language", panel);
      Close("start-up/language", panel);
    }
    Tap(app::bot::Shown("TapButton"));
    return Until("tutorial", [] { return engine::SceneManager::ActiveSceneName() == "Game"; });
  }

  /// The first battle's tutorial: each step's screen once, as the bot plays through it.
  bool Tutorial() {
    app::BattleBot bot;
    bot_ = &bot;
    std::set<int> seen;
    bool result = false;
    for (int i = 0; i < kBattleFrames && engine::SceneManager::ActiveSceneName() == "Game"; ++i) {
      InGameTutorialController* tutorial = InGameTutorialController::Instance();
      if (tutorial && tutorial->Get_IsShowingMessage() && seen.insert(tutorial->Get_Tutorial_Index()).second) {
        Frames(kSettleFrames);
        Look("tutorial/step " + std::to_string(tutorial->Get_Tutorial_Index()), TopPanel());
      }
      if (!result && app::bot::Tappable(app::bot::ShownBelow(app::bot::Shown("GameOverCanvas/ResultPanel"), "Button_Home"))) {
        result = true;
        Look("tutorial/result", app::bot::Shown("GameOverCanvas/ResultPanel"));
      }
      Frame();
    }
    bot_ = nullptr;
    return Until("lobby", [] { return app::bot::Shown("LobbyCanvas/MoneyBar") != nullptr; });
  }

  /// The lobby, then each of its windows and the tabs of each.
  bool Lobby() {
    Frames(kSettleFrames * 2);
    Dismiss_Rewards("lobby");
    Look("lobby", nullptr);
    std::vector<std::string> buttons;
    for (Object* child : app::bot::ShownChildren(app::bot::Shown("LobbyCanvas"), ""))
      if (child->GetComponent<engine::Selectable>()) buttons.push_back(child->name());
    for (const std::string& name : buttons) {
      Object* button = app::bot::Shown("LobbyCanvas/" + name);
      const std::string screen = "lobby/" + name;
      if (!Tap(button)) {
        Find(screen, "opens", "the button takes no tap at its centre");
        continue;
      }
      Object* panel = TopPanel();
      Look(screen, panel);
      if (panel) Tabs(screen, panel);
      Close(screen, panel);
    }
    Back();
    if (Object* quit = TopPanel()) {
      Look("lobby/quit", quit);
      Back();
    }
    return true;
  }

  /// Taps each tab of a panel in turn and looks at what it shows.
  void Tabs(const std::string& screen, Object* panel) {
    std::vector<engine::Selectable*> tabs;
    std::vector<engine::Selectable*> all;
    panel->GetComponentsInChildren(all);
    for (engine::Selectable* s : all) {
      const Object* o = s->gameObject();
      auto isTab = [](const Object* x) { return x && x->name().find("Tab") != std::string::npos; };
      if (o->activeInHierarchy() && (isTab(o) || isTab(o->parent()))) tabs.push_back(s);
    }
    for (engine::Selectable* tab : tabs) {
      Object* o = tab->gameObject();
      if (!o->activeInHierarchy()) continue;
      const std::string name = screen + "/" + o->name();
      if (!Tap(o)) {
        Find(name, "opens", "the tab takes no tap at its centre");
        continue;
      }
      // A page the tab shows is part of the window, with the window's tabs and close button; a popup
      // it opens over the window is a panel of its own.
      Object* top = TopPanel();
      Look(name, top && IsBelow(top, panel) ? panel : top);
    }
  }

  /// Leaves a window by the back key, as a phone's player would; when that leaves it open, by its close
  /// button (`closeName`, else one of the usual names).
  void Close(const std::string& screen, Object* panel, const char* closeName = nullptr) {
    if (!panel) return;
    engine::ObjectRef ref = panel->ref();
    Back();
    if (ref.live() && ref.live()->activeInHierarchy()) {
      Find(screen, "back key", "the back key leaves " + PathOf(panel) + " open");
      std::vector<const char*> names{"Close", "CloseBtn", "Button_Close", "ExitButton"};
      if (closeName) names.insert(names.begin(), closeName);
      for (const char* name : names)
        if (Tap(app::bot::ShownBelow(panel, name))) break;
    }
  }

  void Dismiss_Rewards(const std::string& screen) {
    for (int i = 0; i < 5; ++i) {
      Object* popup = app::bot::Shown("LobbyCanvas/GetItemPanel");
      if (!popup) return;
      Look(screen + "/rewards", popup);
      Tap(app::bot::ShownBelow(popup, "Confirm"));
    }
  }

  /// A stage from the battle window, its screens and HUD windows, and its result.
  bool StageBattle() {
    Tap(app::bot::Shown("LobbyCanvas/BattleButton"));
    Object* stages = app::bot::Shown("LobbyCanvas/BattlePanel");
    if (!stages) {
      Find("battle", "reached", "the battle window does not open");
      return false;
    }
    if (!app::bot::ShownBelow(stages, "SubStagePanel")) {
      for (Object* tile : app::bot::ShownChildren(app::bot::ShownBelow(stages, "Content"), "StageSelectContent"))
        if (!app::bot::ShownBelow(tile, "Lock") && Tap(tile)) break;
    }
    Object* sub = app::bot::ShownBelow(stages, "SubStagePanel");
    // The chosen main stage's tile is shown in the sub-stage panel, as part of it: a tap on it goes back
    // to the choice of main stage.
    if (sub) Look("lobby/stage", sub, {app::bot::ShownBelow(stages, "ChosenStage")});
    if (!sub || !Tap(app::bot::ShownBelow(sub, "StartButton")) ||
        !Until("battle", [] { return engine::SceneManager::ActiveSceneName() == "Game"; }))
      return false;
    app::BattleBot bot;
    // The bot is left at rest: its last tap lands, and a card it raised for a summon goes back to the
    // hand by the back key, as a player's would, so that the tour's own taps find the screen as it is.
    auto play = [&](const std::function<bool()>& until, int limit) {
      bot_ = &bot;
      bool reached = false;
      for (int i = 0; i < limit && engine::SceneManager::ActiveSceneName() == "Game" && !reached; ++i) {
        reached = until();
        if (!reached) Frame();
      }
      bot_ = nullptr;
      if (!reached) return false;
      Frames(2);
      if (app::bot::Shown("CardCanvas/CardSelectPanel")) {
        Frames(kSettleFrames);  // the card comes to the centre before it can go back
        Back();
      }
      return until();
    };
    if (Until("battle/commander", [] { return app::bot::Shown("CommanderCanvas/CommanderSelectPanel") != nullptr; })) {
      Frames(kSettleFrames);
      Look("battle/commander", TopPanel());
    }
    if (play([] { return app::bot::Shown("CardCanvas/CardInitPanel") != nullptr; }, kStartUpFrames)) {
      Frames(kSettleFrames);
      // The dealt cards and their piles are part of the opening hand: a tap on a card marks it for exchange.
      Look("battle/opening hand", TopPanel(), {app::bot::Shown("CardCanvas/HandPanel")});
    }
    if (!play([] { return app::bot::Tappable(app::bot::Shown("BattleCanvas/Ready/StartWave")); }, kStartUpFrames)) {
      Find("battle", "reached", "no wave to start");
      return false;
    }
    Look("battle", nullptr);
    Hud_Windows();
    // The replacement, once the first wave's ants stand between waves.
    if (play([] { return app::bot::Shown("AidButtonCanvas/ReplaceBtn") != nullptr; }, kBattleFrames)) {
      Frames(kSettleFrames);
      Hud_Window({"battle/replacement", "", "ReplaceCanvas/ReplacePanel", "CloseBtn"},
                 app::bot::Shown("AidButtonCanvas/ReplaceBtn"));
    } else {
      Find("battle/replacement", "reached", "no wave ended with the replacement offered");
    }
    const bool ended = play([] {
      return app::bot::Tappable(app::bot::ShownBelow(app::bot::Shown("GameOverCanvas/ResultPanel"), "Button_Home"));
    }, kBattleFrames);
    if (!ended) {
      Find("battle/result", "reached", "the battle did not end");
      return false;
    }
    Look("battle/result", app::bot::Shown("GameOverCanvas/ResultPanel"));
    return true;
  }

  /// A battle window: its HUD button, the panel the button opens and, when the back key leaves it open,
  /// the panel's own close button.
  struct HudWindow {
    const char* screen;
    const char* button;
    const char* panel;
    const char* close;
  };

  /// The windows the HUD opens while a wave is made ready. The replacement opens only between waves, once
  /// ants have fought: it is looked at after the first wave.
  void Hud_Windows() {
    static const HudWindow kWindows[] = {
        {"battle/store", "AidButtonCanvas/StoreBtn", "StoreCanvas/StorePanel", "CloseBtn"},
        {"battle/scrolls", "AidButtonCanvas/ScrollBtn", "ScrollCanvas/ScrollInfoPanel", "CloseBtn"},
        {"battle/synergies", "AidButtonCanvas/SynergyBtn", "SynergyCanvas/SynergyPanel", "CloseBtn"},
        {"battle/relics", "AidButtonCanvas/RelicBtn", "RelicCanvas/RelicPanel", "CloseBtn"},
    };
    for (const HudWindow& w : kWindows) Hud_Window(w, app::bot::Shown(w.button));
    // The enemies' preview shows on the side they come from.
    Object* enemies = app::bot::Shown("AidButtonCanvas/EnemyInfoBtn_L");
    if (!enemies) enemies = app::bot::Shown("AidButtonCanvas/EnemyInfoBtn_R");
    Hud_Window({"battle/enemies", "", "AI_InfoCanvas/EnemyInfoPanel", "CloseBtn"}, enemies);
    Object* options = Open("battle/options", app::bot::Shown("AidButtonCanvas/OptionBtn"), "OptionCanvas/OptionPanel");
    if (!options) return;
    Look("battle/options", options);
    Object* surrender = Open("battle/options/surrender", app::bot::ShownBelow(options, "SurrenderBtn"),
                             "OptionCanvas/OptionPanel/SurrenderPanel");
    if (surrender) {
      Look("battle/options/surrender", surrender);
      Close("battle/options/surrender", surrender, "CancelBtn");
    }
    Close("battle/options", options, "CloseBtn");
  }

  void Hud_Window(const HudWindow& w, Object* button) {
    Object* panel = Open(w.screen, button, w.panel);
    if (!panel) return;
    Look(w.screen, panel);
    Tabs(w.screen, panel);
    Close(w.screen, panel, w.close);
  }

  /// Taps a button as a player does, at its centre, or where it shows when something covers its centre,
  /// and returns the panel it opens (nullptr, with a finding, when none opens).
  Object* Open(const std::string& screen, Object* button, const std::string& panelPath) {
    if (!button) {
      Find(screen, "opens", "its button is not shown");
      return nullptr;
    }
    if (!Tap(button)) {
      engine::UI::Hit hit = engine::UI::Raycast(app::bot::Centre(button));
      Find(screen, "opens", "its button takes no tap at its centre (" + (hit.object ? PathOf(hit.object) : "nothing") + ")");
      const std::optional<engine::Vec2> shown = ShownPoint(button);
      if (!shown) return nullptr;
      tap_ = *shown;
      Frames(kSettleFrames);
    }
    Object* panel = app::bot::Shown(panelPath);
    if (!panel) Find(screen, "opens", "a tap on its button opens no " + panelPath);
    return panel;
  }

  /// A point of the button where a tap reaches it, when there is one.
  static std::optional<engine::Vec2> ShownPoint(const Object* button) {
    auto* rect = button->GetComponent<engine::RectTransform>();
    auto* control = button->GetComponent<engine::Selectable>();
    if (!rect || !control || !control->IsInteractable()) return std::nullopt;
    const engine::Rect area = rect->ScreenRect();
    for (float y = area.y + 2; y < area.y + area.height; y += 4)
      for (float x = area.x + 2; x < area.x + area.width; x += 4)
        if (engine::UI::Raycast({x, y}).selectable == control) return engine::Vec2{x, y};
    return std::nullopt;
  }

  // ---- looking at a screen
  /// The topmost open panel: the last drawn raycast-taking image that covers a tenth of the screen and
  /// is not a control; nullptr when the screen has none.
  Object* TopPanel() {
    Draw();
    const float screenArea = float(app::Display::kLogicalWidth) * float(app::Display::kLogicalHeight);
    for (auto it = list_.ui().rbegin(); it != list_.ui().rend(); ++it) {
      const Object* o = it->object;
      if (it->alpha < 0.05f || it->rect.w * it->rect.h < screenArea / 10) continue;
      auto* graphic = o->GetComponent<engine::Graphic>();
      if (!graphic || !graphic->raycastTarget || o->GetComponent<engine::Selectable>()) continue;
      Object* panel = const_cast<Object*>(o);
      // A dimming drawn as the sibling of its box: the panel is their parent.
      std::vector<engine::Selectable*> inside;
      panel->GetComponentsInChildren(inside);
      if (inside.empty() && panel->parent() && !panel->parent()->GetComponent<engine::Canvas>()) panel = panel->parent();
      return panel;
    }
    return nullptr;
  }

  void Draw() {
    presenter_->DrawFrame();
    list_.Collect();
  }

  /// Draws the screen and checks it; `panel` is its topmost open panel (nullptr: the whole screen).
  /// `alsoPanel` are parts of the panel kept elsewhere in the scene.
  void Look(const std::string& screen, Object* panel, std::vector<const Object*> alsoPanel = {}) {
    alsoPanel_ = std::move(alsoPanel);
    Draw();
    Save(screen);
    Check_Placeholders(screen);
    Check_Controls(screen, panel);
    Check_Scrolls(screen, panel);
    if (korean_) Check_Texts(screen);
  }

  /// The frame drawn last, for a person to look at, when the tour keeps its pictures.
  void Save(const std::string& screen) {
    if (shots_.empty()) return;
    std::string file = screen;
    std::replace(file.begin(), file.end(), '/', '-');
    std::replace(file.begin(), file.end(), ' ', '_');
    std::string error;
    display_->SavePng(shots_ + "/" + std::string(korean_ ? "ko-" : "en-") + file + ".png", error);
  }

  void Check_Placeholders(const std::string& screen) {
    std::set<std::string> names(presenter_->painter().placeholdersThisFrame().begin(),
                                presenter_->painter().placeholdersThisFrame().end());
    if (names.empty()) return;
    std::string detail;
    for (const std::string& n : names) detail += (detail.empty() ? "" : ", ") + n;
    Find(screen, "placeholder", detail);
  }

  /// The widgets this frame drew, with their rectangles (logical space, y down).
  std::vector<const app::UiItem*> Drawn() const {
    std::vector<const app::UiItem*> out;
    for (const app::UiItem& item : list_.ui())
      if (item.alpha > 0.05f) out.push_back(&item);
    return out;
  }

  static bool InsideMasks(const Object* o, engine::Vec2 p) {
    for (const Object* up = o->parent(); up; up = up->parent())
      if (up->GetComponent<engine::RectMask2D>())
        if (auto* rect = up->GetComponent<engine::RectTransform>(); rect && !rect->ScreenRect().Contains(p)) return false;
    return true;
  }

  bool InPanel(const Object* o, const Object* panel) const {
    return IsBelow(o, panel) ||
           std::any_of(alsoPanel_.begin(), alsoPanel_.end(), [o](const Object* part) { return part && IsBelow(o, part); });
  }

  void Check_Controls(const std::string& screen, Object* panel) {
    std::string missed, over;
    std::set<const Object*> checked;
    for (const app::UiItem* item : Drawn()) {
      const Object* o = item->object;
      auto* control = o->GetComponent<engine::Selectable>();
      if (!control || !control->IsInteractable() || !checked.insert(o).second) continue;
      if (panel && !InPanel(o, panel)) continue;
      const engine::Vec2 centre = app::bot::Centre(o);
      if (!InsideMasks(o, centre) || centre.x < 0 || centre.y < 0 || centre.x > engine::Screen::width() ||
          centre.y > engine::Screen::height())
        continue;
      engine::UI::Hit hit = engine::UI::Raycast(centre);
      if (hit.selectable != control)
        missed += (missed.empty() ? "" : ", ") + o->name() + " (" + (hit.object ? hit.object->name() : "nothing") + ")";
    }
    if (!missed.empty()) Find(screen, "tap at centre", missed);
    if (!panel) return;
    auto* rect = panel->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect area = rect->ScreenRect();
    // Where each widget lies in the drawing order, and the first drawn widget of the panel.
    std::map<const Object*, size_t> drawnAt;
    size_t panelStart = list_.ui().size();
    for (size_t i = 0; i < list_.ui().size(); ++i) {
      drawnAt[list_.ui()[i].object] = i;
      if (panelStart == list_.ui().size() && IsBelow(list_.ui()[i].object, panel)) panelStart = i;
    }
    auto above = [&](const Object* o) {
      auto at = drawnAt.find(o);
      return at != drawnAt.end() && at->second > panelStart;
    };
    std::set<std::string> intruders;
    for (float y = area.y + kGridStep / 2; y < area.y + area.height; y += kGridStep)
      for (float x = area.x + kGridStep / 2; x < area.x + area.width; x += kGridStep) {
        engine::UI::Hit hit = engine::UI::Raycast({x, y});
        // A control outside the panel, or anything of another panel that lies over it and swallows the tap.
        if (hit.selectable && !InPanel(hit.selectable->gameObject(), panel))
          intruders.insert(hit.selectable->gameObject()->name());
        else if (!hit.selectable && hit.object && !InPanel(hit.object, panel) && above(hit.object))
          intruders.insert(hit.object->name() + " (over it)");
      }
    for (const std::string& n : intruders) over += (over.empty() ? "" : ", ") + n;
    if (!over.empty()) Find(screen, "outside tap", over);
  }

  void Check_Scrolls(const std::string& screen, Object* panel) {
    std::set<const engine::ScrollRect*> seen;
    std::string cut;
    for (const app::UiItem* item : Drawn())
      for (const Object* up = item->object; up; up = up->parent()) {
        auto* scroll = up->GetComponent<engine::ScrollRect>();
        if (!scroll || !seen.insert(scroll).second || (panel && !IsBelow(up, panel)) || !scroll->content) continue;
        auto* viewRect = scroll->viewport ? scroll->viewport : up->GetComponent<engine::RectTransform>();
        const Object* content = scroll->content->gameObject();
        const Object* first = nullptr;
        for (const auto& child : content->children())
          if (child->activeInHierarchy() && child->GetComponent<engine::RectTransform>()) {
            first = child.get();
            break;
          }
        if (!viewRect || !first) continue;
        const engine::Rect view = viewRect->ScreenRect();
        const engine::Rect row = first->GetComponent<engine::RectTransform>()->ScreenRect();
        // The first row starts at the view's start: its top edge in view (a horizontal list: its left).
        const bool shown = Overlaps(view, row) &&
                           (scroll->vertical ? row.y + row.height <= view.y + view.height + 2 : true) &&
                           (scroll->horizontal && !scroll->vertical ? row.x >= view.x - 2 : true);
        if (!shown) cut += (cut.empty() ? "" : ", ") + up->name();
      }
    if (!cut.empty()) Find(screen, "first row", cut);
  }

  void Check_Texts(const std::string& screen) {
    std::set<std::string> foreign;
    const engine::Rect whole{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    for (const app::UiItem* item : Drawn()) {
      auto* text = item->object->GetComponent<engine::Text>();
      if (!text || text->text.empty() || text->color.a < 0.05f) continue;
      auto* rect = item->object->GetComponent<engine::RectTransform>();
      if (rect && !Overlaps(rect->ScreenRect(), whole)) continue;
      if (!texts_->Allows(text->text, playerName_)) foreign.insert(text->text);
    }
    std::string detail;
    for (const std::string& t : foreign) detail += (detail.empty() ? "\"" : ", \"") + t + "\"";
    if (!detail.empty()) Find(screen, "text table", detail);
  }

  bool korean_;
  std::string shots_;
  std::string playerName_;
  std::unique_ptr<KoreanTexts> texts_;
  std::vector<const Object*> alsoPanel_;  // of the screen looked at
  app::Display* display_ = nullptr;
  app::Presenter* presenter_ = nullptr;
  app::DrawList list_;
  app::BotFinger finger_;
  std::optional<engine::Vec2> tap_;
  app::BattleBot* bot_ = nullptr;  // plays the battle between the tour's own taps
  app::HeadlessDriver headless_;
  app::PackageTextures package_;
  std::vector<TourFinding> findings_;
};

}  // namespace

std::vector<TourFinding> RunScreenTour(const std::string& language, const std::string& dataFolder,
                                       const std::string& shotFolder) {
  // The built program's data: the charts, the texts and the asset package it downloads.
  platform::Resources::SetRoot((std::filesystem::path(HG_PROGRAM).parent_path() / "data").string());
  platform::DataFolder::SetOverride(dataFolder);
  if (!platform::DataFolder::Ensure() || !platform::Prefs::UseFile(platform::DataFolder::File("prefs.db")))
    return {{"start-up", "data folder", dataFolder}};
  LanguageManager::Choose_Language(app::LanguageIndex(language));
  app::InstallBackend("");
  engine::Random::InitState(7);
  app::RegisterScenes();
  return Tour(language, shotFolder).Run();
}

}  // namespace hgtest
