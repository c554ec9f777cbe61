/*
 * Builds the option controller's widgets and wires them to its handlers. The controller is added
 * to the hub's object and stored in the hub, then the widgets are created and their pointers set
 * on the controller, whose Start fills the title, switches and speed text. The option panel and
 * the surrender dialog inside it are left hidden; the controller shows them on a press. The
 * handlers hold a plain pointer to the controller, so it must outlive the widgets.
 */
#include "battle/BattleAidScreens.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/InGameOptionController.h"
#include "battle_systems/InGameRelicPanel.h"
#include "battle_systems/InGameRelicScreen.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace widgets;

constexpr int kSurrenderQuestionText = 10218;
constexpr int kYesText = 10220;
constexpr int kNoText = 10221;
constexpr int kMusicText = 10107;
constexpr int kEffectSoundText = 10108;
constexpr int kVibrationText = 10109;
constexpr int kSurrenderText = 10217;
constexpr int kContinueText = 10219;
constexpr int kCanvasOrder = 30;  // over every other battle panel: it pauses them all
const engine::Color kShade{0, 0, 0, 0.75f};

// The check mark is a separate picture handed back through check, because the controller switches
// it itself in Show_Check; the toggle is not told about it.
engine::Toggle* Build_Switch(engine::Object* box, const char* name, const std::string& caption, float y, engine::Object*& check) {
  engine::Object* o = Node(box, name, {0, y}, {420, 56});
  o->AddComponent<engine::Image>()->color = {0.17f, 0.24f, 0.31f, 1};
  auto* toggle = o->AddComponent<engine::Toggle>();
  Label(o, "Label", {-60, 0}, {280, 50}, 24, caption);
  check = Picture(o, "Check", {170, 0}, {40, 40}, kGold)->gameObject();
  return toggle;
}

// The dialog dims the whole option panel, relic slots included, and takes every touch over it.
void Build_Surrender(engine::Object* screen, InGameOptionController* options) {
  engine::Object* shade = engine::UI::CreateObject("SurrenderPanel", screen);
  engine::RectTransform::Of(shade)->Stretch();
  shade->AddComponent<engine::Image>()->color = kShade;
  engine::Object* o = Node(shade, "Box", {0, 0}, {520, 260});
  o->AddComponent<engine::Image>()->color = kPanel;
  Label(o, "Text", {0, 50}, {480, 80}, 26, LanguageManager::Get_Text(kSurrenderQuestionText));
  Press(o, "ConfirmBtn", {-110, -70}, {180, 56}, LanguageManager::Get_Text(kYesText), [options] { options->OnClick_Surrender(); });
  Press(o, "CancelBtn", {110, -70}, {180, 56}, LanguageManager::Get_Text(kNoText), [options] { options->OnClick_Close_SurrenderPanel(); });
  // The shade is stored and not the box, so hiding the dialog also removes the dimming.
  options->m_surrenderPanel = shade;
  shade->SetActive(false);
}

}  // namespace

void Build_OptionScreen(GameManager& hub) {
  engine::Object* canvas = engine::UI::CreateCanvas("OptionCanvas", kCanvasOrder);
  // The controller sits on the hub's object and not on the panel, so hiding the panel does not
  // stop its Update, which counts the speed cool-down.
  auto* options = hub.gameObject()->AddComponent<InGameOptionController>();
  hub.m_InGameOptionController = options;
  // Under the wave's clock in the top right corner, beside the enemy preview.
  Press(Aid_ButtonCanvas(), "OptionBtn", {-210, -145}, {64, 64}, "II", [options] { options->OnClick_Open_Option(); }, {1, 1});
  // Like the option button, this goes on the shared button canvas, since it must stay usable while
  // the option panel is hidden; "x1.0" stands only until Start writes the actual speed.
  engine::Object* speed = Press(Aid_ButtonCanvas(), "SpeedBtn", {-285, -145}, {80, 64}, "x1.0",
                                [options] { options->OnClick_Change_TimeScale(); }, {1, 1});
  options->m_speedText = speed->GetComponentInChildren<engine::Text>();
  engine::Object* screen = engine::UI::CreateObject("OptionPanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  options->m_optionPanel = screen;
  engine::Object* box = Node(screen, "Box", {0, 0}, {1000, 640});
  box->AddComponent<engine::Image>()->color = kPanel;
  options->m_titleText = Label(box, "Title", {0, 270}, {940, 44}, 26);
  // Rows are 56 high and 65 apart (190, 125, 60), which leaves a gap of 9. The slots of
  // m_arrCheckObj must keep this order, as the handlers address them by number.
  options->m_bgmToggle = Build_Switch(box, "BGM", LanguageManager::Get_Text(kMusicText), 190, options->m_arrCheckObj[0]);
  options->m_soundEffectToggle = Build_Switch(box, "EffectSound", LanguageManager::Get_Text(kEffectSoundText), 125, options->m_arrCheckObj[1]);
  options->m_vibrationToggle = Build_Switch(box, "Vibe", LanguageManager::Get_Text(kVibrationText), 60, options->m_arrCheckObj[2]);
  options->m_bgmToggle->onValueChanged.AddListener([options](bool on) { options->OnValueChange_BGM(on); });
  options->m_soundEffectToggle->onValueChanged.AddListener([options](bool on) { options->OnValueChange_SoundEffect(on); });
  options->m_vibrationToggle->onValueChanged.AddListener([options](bool on) { options->OnValueChange_Vibration(on); });
  engine::Object* relics = Node(box, "Relics", {0, -100}, {980, 160});
  options->m_relicRows = relics->AddComponent<InGameRelicPanel>();
  options->m_relicRows->m_popupEscape = [options] { options->OnClick_Close_Option(); };
  Build_RelicRows(options->m_relicRows, relics, screen);
  Press(box, "SurrenderBtn", {-130, -260}, {200, 56}, LanguageManager::Get_Text(kSurrenderText), [options] { options->OnClick_Open_SurrenderPanel(); });
  Press(box, "CloseBtn", {130, -260}, {200, 56}, LanguageManager::Get_Text(kContinueText), [options] { options->OnClick_Close_Option(); });
  Build_Surrender(screen, options);
  // Hides everything built under it at once; the surrender dialog was switched off on its own as
  // well, so opening the options does not bring it up.
  screen->SetActive(false);
}
