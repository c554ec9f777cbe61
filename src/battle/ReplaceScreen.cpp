/*
 * Builds the replacement screen once and hands its parts to a ReplaceController that it adds to
 * the hub's own object. The open button sits on the shared button canvas, while the panel with its
 * two columns, price label and buttons sits on a canvas of its own. Rows are not made here: the
 * controller receives Build_Row as its row maker and can call it whenever it needs another row.
 * Clicks on the buttons go to the controller, and clicks on a row go to the row, which passes its
 * change in count and price on to the controller.
 */
#include "battle/BattleAidScreens.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/ReplaceController.h"
#include "battle/ReplacementObject.h"
#include "battle_systems/ScreenWidgets.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace widgets;

// Text ids for LanguageManager. The strings are read once while the screen is built.
constexpr int kReplaceText = 10210;
constexpr int kLeftText = 10213;
constexpr int kRightText = 10214;
constexpr int kSwapText = 10211;
constexpr int kSellText = 10212;
constexpr int kCanvasOrder = 17;  // over the store and the scroll list
constexpr Vec2 kRowSize{420, 72};
const engine::Color kShade{0, 0, 0, 0.75f};

// Makes one empty row with its widgets wired. The row starts inactive and unchecked, matching a
// new ReplacementObject, whose m_isPool is true; Init fills it and shows it.
ReplacementObject* Build_Row(engine::Object* parent) {
  engine::Object* o = Node(parent, "ReplacementObject", {0, 0}, kRowSize);
  o->AddComponent<engine::Image>()->color = {0.2f, 0.24f, 0.3f, 1};
  auto* row = o->AddComponent<ReplacementObject>();
  // The raw pointer is enough here: the button and the row are components of the same object.
  o->AddComponent<engine::Button>()->onClick.AddListener([row] { row->OnClick_Select(); });
  row->m_skeletonHolder = Node(o, "Figure", {-170, 0}, {64, 64});
  row->m_nameText = Label(o, "Name", {-20, 14}, {220, 30}, 20, "", engine::TextAnchor::MiddleLeft);
  row->m_classImage = Picture(o, "Class", {-110, -18}, {28, 28}, engine::Color::White());
  // The four labels share one position and hold one to four asterisks. Init leaves exactly one of
  // them active, so star 2 shows "***".
  for (size_t i = 0; i < row->m_arrStarObj.size(); ++i)
    row->m_arrStarObj[i] = Label(o, "Star_" + std::to_string(i), {-50, -18}, {80, 24}, 16, std::string(i + 1, '*'))->gameObject();
  Picture(o, "HpBack", {80, -18}, {160, 12}, {0.1f, 0.1f, 0.1f, 1});
  row->m_hpBar = Picture(o, "Hp", {80, -18}, {160, 12}, {0.3f, 0.85f, 0.35f, 1});
  // The bar has to be of the Filled type for the fill amount set in Init to shorten it.
  row->m_hpBar->type = engine::Image::Type::Filled;
  row->m_checkObj = Picture(o, "Check", {180, 0}, {36, 36}, kGold)->gameObject();
  row->m_checkObj->SetActive(false);
  o->SetActive(false);
  return row;
}

// Returns the list object that rows are parented to and writes the population label into the
// caller's pointer. The label is a child of the box, not of the column, so the layout group does
// not place it as if it were a row. Five rows with their gaps take 5 * 72 + 4 * 6 = 384 of the 440
// units of height.
engine::Object* Build_Column(engine::Object* box, const char* name, float x, engine::Text*& population) {
  engine::Object* column = Node(box, name, {x, 10}, {kRowSize.x, 440});
  auto* list = column->AddComponent<engine::VerticalLayoutGroup>();
  list->spacing = 6;
  population = Label(box, std::string(name) + "Population", {x, 250}, {kRowSize.x, 30}, 22, "0");
  return column;
}

}  // namespace

void Build_ReplaceScreen(GameManager& hub) {
  engine::Object* canvas = engine::UI::CreateCanvas("ReplaceCanvas", kCanvasOrder);
  auto* replace = hub.gameObject()->AddComponent<ReplaceController>();
  // The wave start reaches the controller through this hub pointer to switch replacement off.
  hub.m_replaceController = replace;
  // Right of the wave's start button, which shows at the same time.
  replace->m_openBtnObj = Press(Aid_ButtonCanvas(), "ReplaceBtn", {200, -228}, {150, 56}, LanguageManager::Get_Text(kReplaceText), [replace] { replace->OnClick_Open(); },
                                {0.5f, 1});
  // Stays hidden until Enable_Replacement(true) shows it.
  replace->m_openBtnObj->SetActive(false);
  engine::Object* screen = engine::UI::CreateObject("ReplacePanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  replace->m_panelCGC = Fader(screen);
  engine::Object* box = Node(screen, "Box", {0, 0}, {960, 620});
  box->AddComponent<engine::Image>()->color = kPanel;
  Label(box, "LeftTitle", {-230, 285}, {420, 30}, 22, LanguageManager::Get_Text(kLeftText));
  Label(box, "RightTitle", {230, 285}, {420, 30}, 22, LanguageManager::Get_Text(kRightText));
  // The column centres are 460 apart and each column is 420 wide, which leaves a gap of 40 between
  // them.
  replace->m_leftContent = Build_Column(box, "Left", -230, replace->m_leftPopulationText);
  replace->m_rightContent = Build_Column(box, "Right", 230, replace->m_rightPopulationText);
  replace->m_salePriceText = Label(box, "SalePrice", {0, -250}, {200, 40}, 26, "+ 0");
  Press(box, "SwapBtn", {-200, -250}, {180, 56}, LanguageManager::Get_Text(kSwapText), [replace] { replace->OnClick_Replace(); });
  Press(box, "SaleBtn", {200, -250}, {180, 56}, LanguageManager::Get_Text(kSellText), [replace] { replace->OnClick_Sale(); });
  Press(box, "CloseBtn", {440, 280}, {56, 48}, "X", [replace] { replace->OnClick_Close(); });
  replace->m_rowMaker = Build_Row;
  // Only the panel is switched off, not its canvas, and the controller lives on the hub's object,
  // so it stays active while the panel is hidden.
  screen->SetActive(false);
}
