// What one walk of the trees gathers for a frame: world items in draw order (layer, order, depth, then the
// roots in turn with sprites before figures), widgets ranked as the UI's hit test ranks them (their sort
// order, the root canvases' order, tree order) with their groups' fading and masks' clips, and the open
// dropdowns, and the images that hang in the world; what is inactive, disabled, faded out or not a
// rectangle stays out.
#include "app/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UiDrawer.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace {

// A game's own kind of image is drawn as an image.
class Gauge : public engine::Image {};

// Each test builds an object tree with Sprite and Widget, runs list.Collect() and compares what
// was gathered by object name. Names must therefore be unique within a test, since Item stops at
// the first match.
class DrawListTest : public hgtest::EngineTest {
 protected:
  // The depth goes into localPosition, so z is the world depth only without a parent or under one
  // left at the origin and unscaled. The order of the calls matters too: it sets the tree order
  // that decides between equal sprites.
  static engine::SpriteRenderer* Sprite(const char* name, const char* layer, int order, float z, engine::Object* parent = nullptr) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->localPosition = {0, 0, z};
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  // Anchors the widget to its parent's bottom left corner, so pos is measured from there with y
  // up. It gets no drawable component; a test adds the one it needs, and a widget left without one
  // should not be listed.
  static engine::Object* Widget(const char* name, engine::Object* parent, engine::Vec2 pos = {0, 0}, engine::Vec2 size = {100, 100}) {
    engine::Object* o = engine::UI::CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, pos, size);
    return o;
  }
  std::vector<std::string> WorldNames() const {
    std::vector<std::string> names;
    // An item carries either a sprite or a figure; a null sprite means the figure must be read.
    for (const app::WorldItem& w : list.world())
      names.push_back((w.sprite ? w.sprite->gameObject() : w.figure->gameObject())->name());
    return names;
  }
  std::vector<std::string> UiNames() const {
    std::vector<std::string> names;
    for (const app::UiItem& u : list.ui()) names.push_back(u.object->name());
    return names;
  }
  // Null means the widget was not gathered, so check before dereferencing. The pointer leads into
  // the list's own buffer; use it before the next Collect refills that buffer.
  const app::UiItem* Item(const std::string& name) const {
    for (const app::UiItem& u : list.ui())
      if (u.object->name() == name) return &u;
    return nullptr;
  }
  app::DrawList list;
};

// Layer outranks order: "Back" leads despite its order 9 because Background comes before Default,
// and "UnitLayer" ends the list despite its order 0. Within Default, order -1 precedes the items
// of order 5, and among those the greater z is drawn first, which puts "Far" (z 2) ahead of the
// three at depth 0.
TEST_F(DrawListTest, WorldItemsInLayerOrderDepthThenTreeOrder) {
  Sprite("UnitLayer", "Unit", 0, 0);
  Sprite("Near", "Default", 5, 0);
  Sprite("Far", "Default", 5, 2);
  // Given order 5 and no layer or depth of its own, the figure ties with "Kept" and "Near", so
  // only the tree order places it after them.
  engine::Object* figure = engine::Object::Create("Figure");
  figure->AddComponent<engine::SkeletonAnimation>()->sortingOrder = 5;
  engine::Object* kept = Sprite("Kept", "Default", 5, 0)->gameObject();
  engine::Object::DontDestroyOnLoad(kept);  // the persistent root comes first
  Sprite("Back", "Background", 9, 0);
  Sprite("Unknown layer", "Nowhere", -1, 0);  // drawn as Default
  Sprite("Disabled", "Default", 0, 0)->setEnabled(false);
  engine::Object* hidden = engine::Object::Create("Hidden");
  // The child itself stays active and enabled; its parent's inactive state alone must keep it out.
  Sprite("Under hidden", "Default", 0, 0, hidden);
  hidden->SetActive(false);
  engine::Object::Create("Panel figure")->AddComponent<engine::SkeletonGraphic>();  // belongs to the UI

  list.Collect();
  EXPECT_EQ(WorldNames(), (std::vector<std::string>{"Back", "Unknown layer", "Far", "Kept", "Near", "Figure", "UnitLayer"}));
}

// A unit's HP bar hangs in the world: an image under no canvas and without a widget's rectangle.
TEST_F(DrawListTest, ImagesOutsideEveryCanvasHangInTheWorld) {
  engine::Object* unit = engine::Object::Create("Unit");
  engine::Object* bar = engine::Object::Create("Bar", unit);
  // Two images on one object, one of them of a derived class: each gets its own entry, which is
  // why both results below point to the same bar.
  bar->AddComponent<engine::Image>();
  bar->AddComponent<Gauge>();
  engine::Object::Create("Off", unit)->AddComponent<engine::Image>()->setEnabled(false);
  engine::Object* hidden = engine::Object::Create("Hidden", unit);
  hidden->AddComponent<engine::Image>();
  hidden->SetActive(false);
  Widget("Loose widget", nullptr)->AddComponent<engine::Image>();  // a widget waiting for its canvas
  engine::Object* canvas = engine::UI::CreateCanvas("Canvas");
  Widget("On canvas", canvas)->AddComponent<engine::Image>();
  // Falls between the two lists: being under a canvas keeps it out of the world images, and having
  // no rectangle keeps it out of the widgets.
  engine::Object::Create("Under canvas", canvas)->AddComponent<engine::Image>();

  list.Collect();
  ASSERT_EQ(list.worldImages().size(), 2u);
  EXPECT_EQ(list.worldImages()[0].image->gameObject(), bar);
  EXPECT_EQ(list.worldImages()[1].image->gameObject(), bar);
  EXPECT_EQ(UiNames(), (std::vector<std::string>{"On canvas"}));
}

// The orders at work are 1 for Low and LowToo, 5 for Top and 9 for Nested. Low and LowToo tie, so
// the canvas created first goes first, and inside Low the widgets follow the tree: L1, P1, L2.
// Nested and Plain have nothing to draw themselves and appear only through their children.
TEST_F(DrawListTest, WidgetsRankedByOrderThenCanvasThenTree) {
  engine::Object* top = engine::UI::CreateCanvas("Top", 5);
  engine::Object* low = engine::UI::CreateCanvas("Low", 1);
  engine::Object* lowToo = engine::UI::CreateCanvas("LowToo", 1);
  Widget("T1", top)->AddComponent<engine::Image>();
  Widget("L1", low)->AddComponent<engine::Image>();
  engine::Object* nested = Widget("Nested", low);
  auto* over = nested->AddComponent<engine::Canvas>();
  // With its own order 9, Nested leaves its place inside Low, and N1 is drawn even after Top's T1.
  over->overrideSorting = true;
  over->sortingOrder = 9;
  Widget("N1", nested)->AddComponent<engine::Text>();
  engine::Object* plain = Widget("Plain", low);
  plain->AddComponent<engine::Canvas>()->sortingOrder = 99;  // without overrideSorting: the parent's order
  Widget("P1", plain)->AddComponent<Gauge>();
  Widget("L2", low)->AddComponent<engine::Image>();
  Widget("LT1", lowToo)->AddComponent<engine::Image>();
  Widget("Empty", low);  // nothing to draw
  Widget("Off", low)->AddComponent<engine::Image>()->setEnabled(false);

  list.Collect();
  EXPECT_EQ(UiNames(), (std::vector<std::string>{"L1", "P1", "L2", "LT1", "T1", "N1"}));
  ASSERT_NE(Item("P1"), nullptr);
  // Drawables of all widgets share one array, and an item refers to its part by first index and
  // count. A count of 1 also shows that the derived image is not gathered twice.
  EXPECT_EQ(Item("P1")->drawableCount, 1u);
  EXPECT_EQ(list.drawables()[Item("P1")->firstDrawable].kind, app::UiDrawable::Kind::kImage);
  EXPECT_EQ(list.drawables()[Item("N1")->firstDrawable].kind, app::UiDrawable::Kind::kText);
}

TEST_F(DrawListTest, GroupsFadeMasksClipAndHiddenPartsStayOut) {
  engine::Object* canvas = engine::UI::CreateCanvas("Canvas");
  engine::Object* panel = Widget("Panel", canvas, {0, 0}, {400, 400});
  panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  Widget("Half", panel)->AddComponent<engine::Image>();
  engine::Object* own = Widget("Own", panel);
  auto* ownGroup = own->AddComponent<engine::CanvasGroup>();
  ownGroup->alpha = 0.8f;
  // Cuts the chain of groups, so the widget keeps 0.8 instead of 0.8 * 0.5 = 0.4.
  ownGroup->ignoreParentGroups = true;
  own->AddComponent<engine::Image>();
  engine::Object* gone = Widget("Gone", panel);
  // Zero alpha drops the whole branch, so "Under gone" must not be listed, not even as an
  // invisible item.
  gone->AddComponent<engine::CanvasGroup>()->alpha = 0;
  Widget("Under gone", gone)->AddComponent<engine::Image>();

  engine::Object* view = Widget("View", canvas, {500, 100}, {100, 50});
  view->AddComponent<engine::RectMask2D>();
  // Reaches past the mask on every side: it spans (480, 80) to (780, 380) on the screen, while the
  // view covers only (500, 100) to (600, 150). The clip expected below is the view's rectangle.
  Widget("Inside", view, {-20, -20}, {300, 300})->AddComponent<engine::Image>();

  engine::Object* bare = engine::Object::Create("Bare", canvas);  // no rectangle: nothing below is drawn
  Widget("Under bare", bare)->AddComponent<engine::Image>();
  engine::Object* doomed = Widget("Doomed", canvas);
  doomed->AddComponent<engine::Image>();
  // No frame runs between this call and Collect, so a widget marked for destruction must be left
  // out at once.
  engine::Object::Destroy(doomed);

  engine::Object* dd = Widget("Drop", canvas);
  auto* dropdown = dd->AddComponent<engine::Dropdown>();
  dropdown->AddOptions({"a", "b"});
  // Only a dropdown whose list is showing counts as open; "Closed" has options too but is never
  // shown.
  dropdown->Show();
  Widget("Closed", canvas)->AddComponent<engine::Dropdown>()->AddOptions({"c"});

  list.Collect();
  EXPECT_EQ(UiNames(), (std::vector<std::string>{"Half", "Own", "Inside"}));
  EXPECT_FLOAT_EQ(Item("Half")->alpha, 0.5f);
  EXPECT_FLOAT_EQ(Item("Own")->alpha, 0.8f);
  EXPECT_FALSE(Item("Half")->clipped);
  ASSERT_TRUE(Item("Inside")->clipped);
  app::PaintRect clip = Item("Inside")->clip;
  app::PaintRect expected = app::UiDrawer::ToLogical(500, 100, 100, 50);
  EXPECT_FLOAT_EQ(clip.x, expected.x);
  EXPECT_FLOAT_EQ(clip.y, expected.y);
  EXPECT_FLOAT_EQ(clip.w, expected.w);
  EXPECT_FLOAT_EQ(clip.h, expected.h);
  ASSERT_EQ(list.openDropdowns().size(), 1u);
  EXPECT_EQ(list.openDropdowns()[0], dropdown);

  // The buffers start over each frame.
  dropdown->Hide();
  // Takes "Inside" away together with its view. The same list object is collected again, so an
  // entry left from the first pass would show up here.
  engine::Object::DestroyImmediate(view);
  list.Collect();
  EXPECT_EQ(UiNames(), (std::vector<std::string>{"Half", "Own"}));
  EXPECT_TRUE(list.openDropdowns().empty());
}

// The parent is scaled unevenly and turned by 30 degrees, so adding up positions and sizes would
// give a wrong rectangle. The comparisons are exact rather than approximate: Collect has to arrive
// at the very values ScreenRect gives, or drawing and hit testing could drift apart.
TEST_F(DrawListTest, RectsAreTheHitTestsScreenRects) {
  engine::Object* canvas = engine::UI::CreateCanvas("Canvas");
  engine::Object* parent = Widget("Parent", canvas, {200, 150}, {300, 200});
  parent->localScale = {1.5f, 0.5f, 1};
  parent->localEulerAngles = {0, 0, 30};
  engine::Object* child = engine::UI::CreateObject("Child", parent);
  engine::RectTransform::Of(child)->Stretch({10, 20}, {30, 5});
  child->AddComponent<engine::Image>();
  list.Collect();
  ASSERT_NE(Item("Child"), nullptr);
  engine::Rect s = engine::RectTransform::Of(child)->ScreenRect();
  app::PaintRect want = app::UiDrawer::ToLogical(s.x, s.y, s.width, s.height);
  app::PaintRect got = Item("Child")->rect;
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.w, want.w);
  EXPECT_EQ(got.h, want.h);
}

}  // namespace
