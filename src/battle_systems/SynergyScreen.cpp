/*
 * Builds the synergy button, the panel and its list in code and wires them to a SynergyController.
 * The controller is created first, because the button, tabs and list all store pointers in it or
 * capture it. Rows are not made here: Build_List hands over Build_Row as the row maker, and the
 * controller's Init calls it once per chart row. Init therefore has to run after
 * Build_SynergyScreen.
 */
#include "battle_systems/SynergyScreen.h"

#include <string>

#include "battle/BattleAidScreens.h"
#include "battle_systems/ScreenWidgets.h"
#include "battle_systems/SynergyController.h"
#include "battle_systems/SynergyObject.h"
#include "battle_systems/SynergyObject_Unit.h"
#include "core/data/LanguageManager.h"
#include "core/ui/ContentSizeController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace widgets;

constexpr int kSynergyText = 3050;
constexpr int kCanvasOrder = 14;  // over the hand, under the scroll list
constexpr Vec2 kRowSize{620, 110};
constexpr Vec2 kListSize{640, 440};
const engine::Color kShade{0, 0, 0, 0.7f};
// Indexed by the eTarget value, like the tabs themselves; the order here must follow that enum.
constexpr int kTabCaptions[SynergyController::kTabCount] = {10224, 10225, 3007, 3008, 3009};

SynergyObject_Unit* Build_Unit(engine::Object* parent, int index) {
  // Icons stand 100 apart from -150, so index 0 is at -150 and index 3 at 150.
  engine::Object* o = Node(parent, "Unit_" + std::to_string(index), {-150.0f + 100.0f * index, 0}, {90, 70});
  auto* unit = o->AddComponent<SynergyObject_Unit>();
  unit->m_antImage = Picture(o, "Ant", {0, 10}, {48, 48}, engine::Color::White());
  unit->m_objectiveText = Label(o, "Objective", {0, -26}, {90, 22}, 16);
  // Hidden until SynergyObject_Unit::Init gives the icon an ant, so the spare icons of a row stay
  // out of sight.
  o->SetActive(false);
  return unit;
}

SynergyObject* Build_Row(engine::Object* list) {
  // The position is left at zero because the list's grid layout places the rows.
  engine::Object* o = Node(list, "SynergyObject", {0, 0}, kRowSize);
  auto* row = o->AddComponent<SynergyObject>();
  row->m_ActivatePanelImage = o->AddComponent<engine::Image>();
  row->m_ActivatePanelImage->color = kPanel;
  row->m_numberingText = Label(o, "Numbering", {-270, 30}, {70, 30}, 18);
  row->m_numberingText->color = kGold;
  engine::Object* text = Node(o, "TypeText", {-40, 10}, {360, 80});
  row->m_typeTextObj = text;
  row->m_conditionText = Label(text, "Condition", {0, 16}, {360, 34}, 18, "", engine::TextAnchor::MiddleLeft);
  row->m_objectiveText = Label(text, "Objective", {0, -20}, {360, 30}, 18, "", engine::TextAnchor::MiddleLeft);
  engine::Object* image = Node(o, "TypeImage", {-40, 10}, {400, 80});
  row->m_typeImageObj = image;
  // This fixes how many ants an image row can show; Init_Image drops those beyond it.
  for (int i = 0; i < kSynergyUnitIcons; ++i) row->m_arrSynergyObject_Unit.push_back(Build_Unit(image, i));
  // The ability text and the question mark share one spot, and Show_Discovered shows one or the
  // other.
  engine::Object* open = Node(o, "Open", {220, 0}, {170, 100});
  row->m_openObj = open;
  row->m_abilityText = Label(open, "Ability", {0, 0}, {170, 100}, 16);
  row->m_QMObj = Label(o, "QM", {220, 0}, {170, 100}, 30, "???")->gameObject();
  return row;
}

void Build_Tabs(engine::Object* box, SynergyController* synergies) {
  for (int i = 0; i < SynergyController::kTabCount; ++i) {
    // Five tabs 130 apart are centred on the box: tab 0 is at -260, tab 2 at 0 and tab 4 at 260.
    // The click handler captures i by value, as the loop variable is gone by the time of a click.
    engine::Object* tab = Press(box, "Tab_" + std::to_string(i), {-260.0f + 130.0f * i, 220}, {120, 44},
                                LanguageManager::Get_Text(kTabCaptions[i]), [synergies, i] { synergies->OnClick_Tab(i); });
    auto* image = tab->GetComponent<engine::Image>();
    image->color = engine::Color::White();
    // Pushed in tab order, since OnClick_Tab compares the position in this list with the chosen
    // index.
    synergies->m_arrTabImage.push_back(image);
  }
}

void Build_List(engine::Object* box, SynergyController* synergies) {
  engine::Object* view = Node(box, "List", {0, -40}, kListSize);
  // Clips the rows that scroll out of the view.
  view->AddComponent<engine::RectMask2D>();
  engine::Object* content = Node(view, "Content", {0, 0}, kListSize, {0.5f, 1});
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kRowSize;
  // With the cell height of 110, rows repeat every 118. Three take 346 of the view's 440, and four
  // need 464, so a longer tab has to scroll.
  grid->spacing = {0, 8};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  auto* sizer = content->AddComponent<VerticalContentSizeController>();
  sizer->m_scrollViewTr = engine::RectTransform::Of(view);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = engine::RectTransform::Of(content);
  scroll->horizontal = false;
  // OnClick_Tab resizes the content through this sizer to the number of rows shown.
  synergies->m_VCSC = sizer;
  synergies->m_listParent = content;
  synergies->m_rowMaker = Build_Row;
}

}  // namespace

SynergyController* Build_SynergyScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("SynergyCanvas", kCanvasOrder);
  // The controller sits on the canvas and not on the panel, so hiding the panel leaves the
  // controller's own object active.
  auto* synergies = canvas->AddComponent<SynergyController>();
  // In the top row after the counters, with the field's other buttons under every open panel.
  Press(Aid_ButtonCanvas(), "SynergyBtn", {670, -36}, {100, 52}, LanguageManager::Get_Text(kSynergyText), [synergies] { synergies->OnClick_Open_SynergyPanel(); },
        {0, 1});
  engine::Object* screen = engine::UI::CreateObject("SynergyPanel", canvas);
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  synergies->m_cgc = Fader(screen);
  engine::Object* box = Node(screen, "Box", {0, 0}, {700, 540});
  box->AddComponent<engine::Image>()->color = kPanel;
  Label(box, "Title", {0, 260 - 10}, {400, 36}, 26, LanguageManager::Get_Text(kSynergyText));
  Build_Tabs(box, synergies);
  Build_List(box, synergies);
  Press(box, "CloseBtn", {320, 250}, {56, 48}, "X", [synergies] { synergies->OnClick_Close_SynergyPanel(); });
  // Hidden last, once everything is built; the button brings the panel up through the fader in
  // m_cgc.
  screen->SetActive(false);
  return synergies;
}
