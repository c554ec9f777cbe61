/*
 * Builds the scroll interface once and hands every element to the ScrollController it creates.
 * Fixed panels are made here and hidden, while rows and running icons are only given as a parent
 * and a maker function, for the controller to create when needed. Buttons do no work of their own:
 * each calls a method of the controller, or of the row or icon it sits on.
 */
#include "battle_systems/ScrollScreen.h"

#include <string>

#include "battle/BattleAidScreens.h"
#include "battle_systems/RemoveAndCopyScreen.h"
#include "battle_systems/ScreenWidgets.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/Scroll_Shortly.h"
#include "battle_systems/Scroll_ShortlyInfoPanel.h"
#include "core/data/LanguageManager.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace widgets;

constexpr int kScrollsText = 10206;
constexpr int kScrollText = 10205;
constexpr int kUseText = 10132;
constexpr int kSellText = 10212;
constexpr int kCancelText = 9002;
constexpr int kCanvasOrder = 15;  // the list covers the hand
// The width also sets that of the list the rows are stacked in.
constexpr Vec2 kRowSize{520, 72};
constexpr Vec2 kIconSize{48, 48};
const engine::Color kShade{0, 0, 0, 0.7f};

// Percent per grade of the random ant cards and of the random-grade scrolls.
const std::vector<float> kCardProbability{60, 30, 9, 1};
// The index is the grade, and the shares add up to 100, the span a roll covers. A roll of 95 is
// past 60 and 90 but below 99, so it lands in grade 2.
const std::vector<float> kScrollProbability{60, 30, 9, 1};

// Given to the controller as its row maker. The row starts hidden, in step with its free state,
// and ScrollInfoContent::Init shows it.
ScrollInfoContent* Build_Row(engine::Object* container) {
  engine::Object* o = Node(container, "ScrollInfoContent", {0, 0}, kRowSize);
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* row = o->AddComponent<ScrollInfoContent>();
  row->m_scrollImage = Picture(o, "Picture", {-220, 0}, {56, 56}, engine::Color::White());
  row->m_nameText = Label(o, "Name", {-20, 0}, {320, 40}, 22, "", engine::TextAnchor::MiddleLeft);
  row->m_numText = Label(o, "Num", {210, 0}, {80, 40}, 22);
  // The row and its button are on the same object, so the captured pointer lasts as long as the
  // button.
  o->AddComponent<engine::Button>()->onClick.AddListener([row] { row->OnClick_Open_Detail(); });
  o->SetActive(false);
  return row;
}

// The image and the button share one object, so the whole icon can be pressed to open the pop-up
// of its scroll.
Scroll_Shortly* Build_Icon(engine::Object* bar) {
  engine::Object* o = Node(bar, "Scroll_Shortly", {0, 0}, kIconSize);
  auto* icon = o->AddComponent<Scroll_Shortly>();
  icon->m_scrollShortlyImage = o->AddComponent<engine::Image>();
  o->AddComponent<engine::Button>()->onClick.AddListener([icon] { icon->OnClick_Information(); });
  o->SetActive(false);
  return icon;
}

void Build_Button(engine::Object* canvas, ScrollController* scrolls) {
  // The button sits with the field's other buttons, under every open panel; the right column, below the
  // enemy information button and above the band the units walk in.
  engine::Object* button = Press(Aid_ButtonCanvas(), "ScrollBtn", {-70, -200}, {120, 60}, LanguageManager::Get_Text(kScrollText),
                                 [scrolls] { scrolls->OnClick_Open_ScrollInfo(); }, {1, 1});
  Picture(button, "Badge", {52, 26}, {36, 36}, {0.8f, 0.1f, 0.1f, 1});
  // The controller owns the number from here on; "0" is only the starting text.
  scrolls->m_alarmText = Label(button, "Alarm", {52, 26}, {36, 36}, 18, "0");
  // Unlike the button, the icon bar belongs to the scroll canvas. Its height follows the icon
  // size.
  engine::Object* bar = Node(canvas, "ScrollShortlyBar", {200, -128}, {400, kIconSize.y}, {0, 1});
  auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 6;
  // The bar starts empty: Scroll_Base::Start_Effect asks the controller for an icon when a wave
  // scroll begins.
  scrolls->m_scrollIconShortlyContentTr = bar;
  scrolls->m_iconMaker = Build_Icon;
}

void Build_List(engine::Object* canvas, ScrollController* scrolls) {
  engine::Object* screen = engine::UI::CreateObject("ScrollInfoPanel", canvas);
  // Stretched over the whole canvas, so the shade darkens everything behind the box.
  engine::RectTransform::Of(screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = kShade;
  scrolls->m_scrollInfoCGC = Fader(screen);
  engine::Object* box = Node(screen, "Box", {0, 0}, {580, 560});
  box->AddComponent<engine::Image>()->color = kPanel;
  Label(box, "Title", {0, 250}, {400, 40}, 28, LanguageManager::Get_Text(kScrollsText));
  engine::Object* list = Node(box, "List", {0, -20}, {kRowSize.x, 460});
  auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
  // A row and its gap take 78, so five rows with four gaps fill 384 of the 460 the list is high.
  column->spacing = 6;
  scrolls->m_scrollInfoContentTr = list;
  scrolls->m_rowMaker = Build_Row;
  Press(box, "CloseBtn", {250, 250}, {56, 48}, "X", [scrolls] { scrolls->OnClick_Close_ScrollInfo(); });
  // Hidden only once complete; the controller shows it through the fader.
  screen->SetActive(false);
}

void Build_Detail(engine::Object* canvas, ScrollController* scrolls) {
  // A child of the canvas, not of the list, so hiding the list does not hide it. That is why the
  // controller fades the two separately and drops the detail itself when the list opens.
  engine::Object* o = Node(canvas, "ScrollDetailPanel", {0, 0}, {460, 420});
  o->AddComponent<engine::Image>()->color = kPanel;
  scrolls->m_scrollDetailCGC = Fader(o);
  // Name, grade, text and price stay blank here; Open_Detail fills them for the selected scroll
  // each time.
  scrolls->m_scrollDetail_NameText = Label(o, "Name", {0, 170}, {420, 40}, 28);
  scrolls->m_scrollDetail_GradeNameText = Label(o, "Grade", {0, 130}, {420, 30}, 20);
  scrolls->m_scrollDetail_GradeNameText->color = kGold;
  scrolls->m_scrollDetail_ExpText = Label(o, "Exp", {0, 30}, {420, 150}, 20);
  scrolls->m_scrollDetail_SellPriceText = Label(o, "SellPrice", {-120, -90}, {160, 30}, 20);
  Press(o, "UseBtn", {-140, -160}, {120, 56}, LanguageManager::Get_Text(kUseText), [scrolls] { scrolls->OnClick_Scroll_Use(); });
  Press(o, "SellBtn", {0, -160}, {120, 56}, LanguageManager::Get_Text(kSellText), [scrolls] { scrolls->OnClick_Scroll_Sell(); });
  Press(o, "CancelBtn", {140, -160}, {120, 56}, LanguageManager::Get_Text(kCancelText), [scrolls] { scrolls->OnClick_Scroll_Cancel(); });
  o->SetActive(false);
}

// One pop-up serves all running scrolls. It is filled by its Init with the scroll and position
// asked for, so at most one scroll is shown at a time.
void Build_Popup(engine::Object* canvas, ScrollController* scrolls) {
  engine::Object* o = Node(canvas, "Scroll_ShortlyInfoPanel", {0, 0}, {320, 160});
  o->AddComponent<engine::Image>()->color = kPanel;
  auto* popup = o->AddComponent<Scroll_ShortlyInfoPanel>();
  popup->m_nameText = Label(o, "Name", {0, 55}, {300, 30}, 20);
  popup->m_waveText = Label(o, "Wave", {0, 25}, {300, 26}, 18);
  popup->m_waveText->color = kGold;
  popup->m_expText = Label(o, "Exp", {0, -35}, {300, 80}, 16);
  scrolls->m_shortlyInfoPanel = popup;
  o->SetActive(false);
}

}  // namespace

// The controller comes first because the builders below capture it in their buttons and write
// their elements into it. It is a component of the canvas and goes with it. Scrolls and rows look
// it up through GameManager's m_scrollController, which is not set here, so the caller has to pass
// the result on.
ScrollController* Build_ScrollScreen() {
  engine::Object* canvas = engine::UI::CreateCanvas("ScrollCanvas", kCanvasOrder);
  auto* scrolls = canvas->AddComponent<ScrollController>();
  scrolls->m_fArrCardProbability = kCardProbability;
  scrolls->m_fArrScrollProbability = kScrollProbability;
  Build_Button(canvas, scrolls);
  Build_List(canvas, scrolls);
  Build_Detail(canvas, scrolls);
  Build_Popup(canvas, scrolls);
  scrolls->m_removeAndCopyPanel = Build_RemoveAndCopyScreen();
  return scrolls;
}
