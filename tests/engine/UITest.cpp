#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UITest : public hgtest::EngineTest {
 protected:
  // A widget of a given size whose centre sits at (x, y) in canvas units from the canvas centre.
  static Object* Widget(const std::string& name, Object* parent, Vec2 centre, Vec2 size) {
    Object* o = UI::CreateObject(name, parent);
    RectTransform::Of(o)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    return o;
  }
  static Button* MakeButton(const std::string& name, Object* parent, int* clicks, Vec2 centre = {}) {
    Object* o = Widget(name, parent, centre, {200, 80});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A full-screen panel with a background image that can block touches.
  static Object* Overlay(const std::string& name, Object* canvas) {
    Object* o = UI::CreateObject(name, canvas);
    RectTransform::Of(o)->Stretch();
    o->AddComponent<Image>();
    return o;
  }
};

TEST_F(UITest, ClickReachesTheButtonThroughItsLabel) {
  Object* canvas = UI::CreateCanvas("Canvas");
  int clicks = 0;
  Button* b = MakeButton("Ok", canvas, &clicks);
  Object* label = Widget("Text", b->gameObject(), {}, {200, 80});
  label->AddComponent<Text>()->raycastTarget = true;  // the label takes the touch and hands it up
  EXPECT_TRUE(UI::Click("Canvas/Ok"));
  EXPECT_TRUE(UI::Click("Canvas/Ok/Text"));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(UI::Find<Button>("Canvas/Ok"), b);
  EXPECT_EQ(UI::ClickAt({5, 5}), nullptr);  // the corner of the screen is empty
  EXPECT_FALSE(UI::Click("Canvas/Missing"));
}

TEST_F(UITest, CanvasGroupBlocksTouchesOnlyWhileActiveAndBlocking) {
  Object* canvas = UI::CreateCanvas("Canvas");
  int clicks = 0;
  MakeButton("Ok", canvas, &clicks);
  Object* panel = Overlay("Panel", canvas);
  auto* group = panel->AddComponent<CanvasGroup>();

  EXPECT_FALSE(UI::Click("Canvas/Ok"));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Log::CapturedContains("covered by 'Canvas/Panel'"));

  group->blocksRaycasts = false;  // a panel fading out lets touches through
  EXPECT_TRUE(UI::Click("Canvas/Ok"));
  group->blocksRaycasts = true;
  panel->SetActive(false);  // a hidden panel never blocks
  EXPECT_TRUE(UI::Click("Canvas/Ok"));
  EXPECT_EQ(clicks, 2);

  // The same panel placed under the button (earlier sibling) does not cover it.
  panel->SetActive(true);
  panel->SetAsFirstSibling();
  EXPECT_TRUE(UI::Click("Canvas/Ok"));
  EXPECT_EQ(clicks, 3);
}

TEST_F(UITest, NonInteractableWidgetsGetNoClickAndStillCoverWhatIsBelow) {
  Object* canvas = UI::CreateCanvas("Canvas");
  int below = 0, top = 0;
  MakeButton("Below", canvas, &below);
  Button* upper = MakeButton("Top", canvas, &top);
  upper->interactable = false;
  EXPECT_EQ(UI::ClickAt(UI::Find<RectTransform>("Canvas/Top")->ScreenRect().center()), nullptr);
  EXPECT_FALSE(UI::Click("Canvas/Top"));
  EXPECT_EQ(below + top, 0);

  upper->interactable = true;
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_FALSE(UI::Click("Canvas/Top"));
  EXPECT_EQ(top, 0);
}

// Widgets are found by the kind bit of their type rather than by a dynamic_cast.
struct Noise {
  virtual ~Noise() = default;
  int loudness = 1;
};
struct NoisyButton : Noise, Button {};  // the behaviour part does not start the object

TEST_F(UITest, WidgetsAreFoundAsTheirTypeOrABaseAndNeverAsASibling) {
  Object* label = UI::CreateObject("Label", nullptr);
  Text* text = label->AddComponent<Text>();
  Object* picture = UI::CreateObject("Picture", nullptr);
  Image* image = picture->AddComponent<Image>();
  Object* pick = UI::CreateObject("Pick", nullptr);
  Dropdown* dropdown = pick->AddComponent<Dropdown>();
  Object* press = UI::CreateObject("Press", nullptr);
  NoisyButton* noisy = press->AddComponent<NoisyButton>();

  EXPECT_EQ(label->GetComponent<Graphic>(), text);
  EXPECT_EQ(label->GetComponent<Text>(), text);
  EXPECT_EQ(label->GetComponent<Image>(), nullptr);
  EXPECT_EQ(label->GetComponent<Selectable>(), nullptr);
  EXPECT_EQ(picture->GetComponent<Graphic>(), image);
  EXPECT_EQ(picture->GetComponent<Text>(), nullptr);
  EXPECT_EQ(pick->GetComponent<Selectable>(), dropdown);
  EXPECT_EQ(pick->GetComponent<Dropdown>(), dropdown);
  EXPECT_EQ(pick->GetComponent<Button>(), nullptr);
  EXPECT_EQ(press->GetComponent<Selectable>(), static_cast<Selectable*>(noisy));
  EXPECT_EQ(press->GetComponent<Button>(), static_cast<Button*>(noisy));
  EXPECT_EQ(press->GetComponent<NoisyButton>(), noisy);
  EXPECT_EQ(press->GetComponent<Dropdown>(), nullptr);
  EXPECT_EQ(press->GetComponent<RectTransform>(), RectTransform::Of(press));

  std::vector<Graphic*> graphics;
  label->AddComponent<Image>();
  label->GetComponentsInChildren(graphics);
  EXPECT_EQ(graphics.size(), 2u);
}

TEST_F(UITest, HigherSortOrderCanvasLiesOnTop) {
  Object* front = UI::CreateCanvas("Front", 10);
  Object* back = UI::CreateCanvas("Back", 0);  // created later, drawn earlier
  int f = 0, b = 0;
  MakeButton("Button", front, &f);
  MakeButton("Button", back, &b);
  EXPECT_FALSE(UI::Click("Back/Button"));
  EXPECT_TRUE(UI::Click("Front/Button"));
  EXPECT_EQ(f, 2);  // both clicks landed on the front canvas
  EXPECT_EQ(b, 0);
  ASSERT_EQ(UI::RootCanvases().size(), 2u);
  EXPECT_EQ(UI::RootCanvases()[0]->gameObject(), back);
}

TEST_F(UITest, CanvasScalesItsReferenceResolutionToTheScreen) {
  Screen::SetSize(2560, 1440);
  Object* canvas = UI::CreateCanvas("Canvas");
  Object* w = Widget("W", canvas, {100, -50}, {200, 100});
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.0f);
  EXPECT_EQ(RectTransform::Of(w)->ScreenRect(), (Rect{1280 + 200 - 200, 720 - 100 - 100, 400, 200}));
  // A top-left anchored widget keeps its anchored position while its local position follows the parent.
  auto* r = RectTransform::Of(w);
  r->Place({0, 1}, {0, 1}, {10, -20}, {50, 50});
  EXPECT_EQ(r->anchoredPosition(), Vec2(10, -20));
  EXPECT_EQ(w->localPosition.xy(), Vec2(-640 + 10, 360 - 20));
}

TEST_F(UITest, LayoutGroupsPlaceActiveChildren) {
  Object* canvas = UI::CreateCanvas("Canvas");
  Object* grid = Widget("Grid", canvas, {}, {400, 400});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 20};
  g->padding = {5, 0, 7, 0};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<Object*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Widget("c" + std::to_string(i), grid, {}, {1, 1}));
  cells[1]->SetActive(false);  // inactive children take no cell
  UI::RefreshLayout();
  // Grid top-left is (-200, 200) in its own space; cells hang from it row by row.
  auto topLeft = [](Object* o) {
    Rect r = RectTransform::Of(o)->rect();
    return Vec2(o->localPosition.x + r.x, o->localPosition.y + r.y + r.height);
  };
  EXPECT_EQ(topLeft(cells[0]), Vec2(-195, 193));
  EXPECT_EQ(topLeft(cells[2]), Vec2(-85, 193));
  EXPECT_EQ(topLeft(cells[4]), Vec2(-195, 123));
  EXPECT_EQ(RectTransform::Of(cells[4])->size(), Vec2(100, 50));
  EXPECT_EQ(g->preferredSize(), Vec2(5 + 320, 7 + 120));

  Object* column = Widget("Column", canvas, {}, {300, 600});
  auto* v = column->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  v->childAlignment = TextAnchor::UpperCenter;
  Object* a = Widget("a", column, {}, {100, 40});
  Object* b = Widget("b", column, {}, {200, 60});
  auto* fit = column->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  UI::RefreshLayout();
  EXPECT_EQ(RectTransform::Of(column)->size(), Vec2(300, 110));
  EXPECT_EQ(topLeft(a), Vec2(-50, 55));
  EXPECT_EQ(topLeft(b), Vec2(-100, 5));
}

TEST_F(UITest, ScrollRectNormalisedPositionAndClipping) {
  Object* canvas = UI::CreateCanvas("Canvas");
  Object* view = Widget("View", canvas, {}, {200, 100});
  view->AddComponent<RectMask2D>();
  Object* content = Widget("Content", view, {}, {200, 300});
  auto* cr = RectTransform::Of(content);
  cr->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 300});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = cr;
  scroll->horizontal = false;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(cr->anchoredPosition().y, 200.0f);
  scroll->Scroll({0, -50});  // dragging down moves back towards the top
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  scroll->Scroll({0, 1000});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

  // A row scrolled out of the viewport cannot be pressed.
  int clicks = 0;
  scroll->setVerticalNormalizedPosition(1);
  Object* row = Widget("Row", content, {0, -125}, {200, 50});  // the content's bottom part
  row->AddComponent<Image>();
  row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  EXPECT_FALSE(UI::Click("Canvas/View/Content/Row"));
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_TRUE(UI::Click("Canvas/View/Content/Row"));
  EXPECT_EQ(clicks, 1);
}

// Content placed past its ends (centred on the view, or moved further than it reaches) is brought back
// inside its range by the layout that runs before every draw and hit test; content the scene fits to its
// rows (fit mode 2, as the scene files write it) grows downwards from the view's top.
TEST_F(UITest, ScrollContentIsKeptInsideItsRangeAndFitsItsRows) {
  Object* canvas = UI::CreateCanvas("Canvas");
  Object* view = Widget("View", canvas, {}, {200, 100});
  Object* content = Widget("Content", view, {}, {200, 100});
  auto* cr = RectTransform::Of(content);
  cr->Place({0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {200, 100});  // its top at the view's middle
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {200, 40};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  auto* fit = content->AddComponent<ContentSizeFitter>();
  ASSERT_TRUE(fit->SetProperty("verticalFit", nlohmann::json(2)));
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = cr;
  scroll->horizontal = false;
  for (int i = 0; i < 5; ++i) Widget("Row" + std::to_string(i), content, {}, {200, 40});
  UI::RefreshLayout();
  EXPECT_EQ(cr->size(), Vec2(200, 200));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the list shows its top";
  EXPECT_FLOAT_EQ(RectTransform::Of(content->child(0))->ScreenRect().y + 40, RectTransform::Of(view)->ScreenRect().y + 100);

  cr->setAnchoredPosition({0, 5000});
  UI::RefreshLayout();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "moved past the end: it shows its end";
}

TEST_F(UITest, ToggleGroupDropdownAndInputField) {
  Object* canvas = UI::CreateCanvas("Canvas");
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 2; ++i) {
    Object* o = Widget("T" + std::to_string(i), canvas, {static_cast<float>(i) * 300 - 300, 200}, {100, 100});
    o->AddComponent<Image>();
    auto* t = o->AddComponent<Toggle>();
    t->setGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  // Each toggle's check mark is drawn exactly while it is on, however it came on or off.
  std::vector<Image*> marks;
  for (Toggle* t : toggles) {
    marks.push_back(Widget("Check", t->gameObject(), {}, {40, 40})->AddComponent<Image>());
    t->setGraphic(marks.back());
  }
  EXPECT_FALSE(marks[0]->enabled());
  toggles[0]->setIsOn(true);
  EXPECT_TRUE(marks[0]->enabled());
  EXPECT_TRUE(UI::Click("Canvas/T1"));
  EXPECT_TRUE(UI::Click("Canvas/T1"));  // the one that is on stays on without allowSwitchOff
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_EQ(group->ActiveToggle(), toggles[1]);
  EXPECT_FALSE(marks[0]->enabled());
  EXPECT_TRUE(marks[1]->enabled());
  group->SetAllTogglesOff();
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(marks[0]->enabled());
  EXPECT_FALSE(marks[1]->enabled());

  Object* d = Widget("Drop", canvas, {0, 0}, {200, 50});
  d->AddComponent<Image>();
  auto* drop = d->AddComponent<Dropdown>();
  drop->captionText = Widget("Label", d, {}, {200, 50})->AddComponent<Text>();
  drop->AddOptions({"Korean", "English"});
  int chosen = -1;
  drop->onValueChanged.AddListener([&](int v) { chosen = v; });
  EXPECT_TRUE(UI::Click("Canvas/Drop"));
  EXPECT_TRUE(drop->expanded());
  drop->Select(1);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(drop->captionText->text, "English");
  drop->setValue(9);  // out of range: the last option
  EXPECT_EQ(drop->value(), 1);

  Object* f = Widget("Name", canvas, {0, -200}, {300, 60});
  f->AddComponent<Image>();
  auto* field = f->AddComponent<InputField>();
  field->characterLimit = 4;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  field->AppendText("ignored");  // not focused yet
  EXPECT_TRUE(UI::Click("Canvas/Name"));
  EXPECT_TRUE(field->isFocused());
  field->AppendText("개미왕국만세");  // six Korean characters, cut to four whole ones
  EXPECT_EQ(field->text(), "개미왕국");
  field->Backspace();
  EXPECT_EQ(field->text(), "개미왕");
  EXPECT_EQ(UI::ClickAt({5, 5}), nullptr);  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"개미왕"});
}

TEST_F(UITest, AnEmitterBurstsWhenShownEmitsForItsDurationAndItsParticlesFallAndDie) {
  Object* canvas = UI::CreateCanvas("Canvas");
  Object* o = Widget("Coins", canvas, {0, 0}, {400, 400});
  o->SetActive(false);
  auto* coins = o->AddComponent<ParticleEmitter>();
  coins->burst = 5;
  coins->rate = 10;
  coins->duration = 1;
  coins->lifetime = {2, 2};
  coins->origin = ParticleEmitter::Origin::Top;
  coins->speed = {0, 0};
  coins->gravity = -1;
  coins->maxParticles = 12;
  coins->startSize = 30;
  coins->endSize = 10;
  EXPECT_TRUE(coins->particles().empty());
  o->SetActive(true);
  ASSERT_EQ(coins->particles().size(), 5u);
  for (const auto& p : coins->particles()) EXPECT_FLOAT_EQ(p.position.y, 1);
  coins->Step(0.5f);
  EXPECT_EQ(coins->particles().size(), 10u);
  const auto& first = coins->particles().front();
  EXPECT_LT(first.position.y, 1);          // pulled down
  EXPECT_FLOAT_EQ(coins->SizeOf(first), 25);  // a quarter of its life on
  coins->Step(0.5f);
  EXPECT_EQ(coins->particles().size(), 12u);  // no more than it may hold
  coins->Step(0.5f);
  EXPECT_EQ(coins->particles().size(), 12u);  // past its duration it makes no more
  coins->Step(0.6f);
  EXPECT_EQ(coins->particles().size(), 7u);  // the first burst has lived its two seconds
  EXPECT_LT(coins->AlphaOf(coins->particles().front()), 1);  // the oldest fade toward their end
  o->SetActive(false);
  EXPECT_TRUE(coins->particles().empty());
}

}  // namespace
