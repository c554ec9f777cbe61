/*
 * Runs small UI components in a live engine, frame by frame, and compares what they show with
 * values worked out by hand. A test makes an object, adds the component, sets its public fields
 * and then either runs frames of a chosen length or calls the component directly. Fades move in
 * fixed steps, so their tests use frames of exactly one step and can turn a count of frames into
 * seconds. Time scale and screen density belong to the engine rather than to an object, so a
 * change to them reaches whatever runs afterwards until it is put back.
 */
#include <vector>

#include "core/ui/AlphaUpDown.h"
#include "core/services/AnimationController.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "core/services/EventSystemController.h"
#include "core/data/TextColor.h"
#include "core/ui/VersionText.h"
#include "engine/Screen.h"
#include "engine/ui/Text.h"
#include "platform/Prefs.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

class UiComponentsTest : public hgtest::EngineTest {
 protected:
  static constexpr float kStep = 0.02f;  // one fixed step per frame
  CanvasGroupController* Panel() {
    auto* o = engine::Object::Create("Panel");
    auto* panel = o->AddComponent<CanvasGroupController>();
    Frames(1, kStep);  // started: fixed steps reach it from the next frame on
    return panel;
  }
  // Frames (one fixed step each) until the predicate holds; -1 when it never did within the limit.
  int FramesUntil(const std::function<bool()>& done, int limit = 500) {
    // Counts from 1, so the result times kStep is the time that passed up to and including the
    // frame in which the predicate first held.
    for (int i = 1; i <= limit; ++i) {
      Frames(1, kStep);
      if (done()) return i;
    }
    return -1;
  }
};

TEST_F(UiComponentsTest, FadeInTakesOneOverSpeedAndCallsBackOnce) {
  // Expected lengths are 0.5 s, 0.33 s and 1 s, or 25, about 17 and 50 frames; the tolerance is
  // one and a half steps.
  for (float speed : {2.0f, 3.0f, 1.0f}) {
    auto* panel = Panel();
    // Starts hidden to show that Alpha_Up switches the object on itself. It is visible to raycasts
    // at once, while its alpha is still 0.
    panel->gameObject()->SetActive(false);
    int calls = 0;
    panel->Alpha_Up(speed, UtilManager::void_void([&calls] { ++calls; }));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->Group()->alpha, 0.0f);
    EXPECT_TRUE(panel->Group()->blocksRaycasts);
    int frames = FramesUntil([&] { return calls > 0; });
    EXPECT_NEAR(frames * kStep, 1.0f / speed, kStep * 1.5f) << speed;  // float steps may need one more
    EXPECT_EQ(panel->Group()->alpha, 1.0f);
    // Frames beyond the end, in which a fade that was not cleared would call back again.
    Frames(20, kStep);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(UiComponentsTest, FadeOutStartsFromFullAndHidesAtTheEnd) {
  auto* panel = Panel();
  panel->Group()->alpha = 0.3f;
  int calls = 0;
  panel->Alpha_Down(2, UtilManager::void_void([&calls] { ++calls; }));
  EXPECT_EQ(panel->Group()->alpha, 1.0f);  // jumps to full first
  EXPECT_FALSE(panel->Group()->blocksRaycasts);
  int frames = FramesUntil([&] { return calls > 0; });
  // Shorter than the 0.5 s that one over speed would give: with a tolerance of 0.03 s, 22 or 23
  // frames pass and 25 do not. The callback comes at the end, when the object is already hidden.
  EXPECT_NEAR(frames * kStep, 0.45f, kStep * 1.5f);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(panel->Group()->alpha, 0.0f);
}

TEST_F(UiComponentsTest, FadesReplaceEachOtherAndHidingSkipsTheCallback) {
  auto* panel = Panel();
  int downCalls = 0, upCalls = 0;
  panel->Alpha_Down(2, UtilManager::void_void([&] { ++downCalls; }));
  Frames(5, kStep);
  // Hiding drops the fade together with its callback and leaves alpha at 0. Showing the object
  // again does not resume it, even over a full second of frames.
  panel->gameObject()->SetActive(false);  // hidden by other means mid-fade
  EXPECT_EQ(panel->Group()->alpha, 0.0f);
  panel->gameObject()->SetActive(true);
  Frames(50, kStep);
  EXPECT_EQ(downCalls, 0);
  EXPECT_TRUE(panel->ActiveSelf());

  panel->Alpha_Down(2, UtilManager::void_void([&] { ++downCalls; }));
  Frames(3, kStep);
  panel->Alpha_Up(2, UtilManager::void_void([&] { ++upCalls; }));  // stops the fade-out
  // One second, twice the length of the new fade-in, so the replaced fade-out would also have had
  // time to end and call back.
  Frames(50, kStep);
  EXPECT_EQ(downCalls, 0);
  EXPECT_EQ(upCalls, 1);
  EXPECT_TRUE(panel->ActiveSelf());

  int direct = 0;
  // The direct forms run no fade: state and callback are both done when the call returns, so no
  // frame is needed before the checks.
  panel->Direct_Alpha_Down(UtilManager::void_void([&] { ++direct; }));
  EXPECT_EQ(direct, 1);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(panel->Group()->blocksRaycasts);
  panel->Direct_AlphaUp(UtilManager::void_void([&] { ++direct; }));
  EXPECT_EQ(direct, 2);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(panel->Group()->alpha, 1.0f);
  EXPECT_TRUE(panel->Group()->blocksRaycasts);
}

TEST_F(UiComponentsTest, FadesStopWhilePaused) {
  auto* panel = Panel();
  int calls = 0;
  panel->Alpha_Up(2, UtilManager::void_void([&] { ++calls; }));
  engine::Time::setTimeScale(0);
  // With the time scale at 0 the fade gets no step, however many frames run, and it stays where it
  // began.
  Frames(100, kStep);
  EXPECT_EQ(panel->Group()->alpha, 0.0f);
  engine::Time::setTimeScale(1);
  // 0.6 s, enough for the whole 0.5 s fade, which shows that the pause only held it up.
  Frames(30, kStep);
  EXPECT_EQ(calls, 1);
}

TEST_F(UiComponentsTest, BlinkWalksBetweenTheLimits) {
  auto* o = engine::Object::Create("Blink");
  o->AddComponent<engine::Image>();
  auto* blink = o->AddComponent<AlphaUpDown>();
  blink->m_bMinAlpha = 100;
  blink->m_bMaxAlpha = 255;
  blink->Init("Arrow");
  // The value right after Init comes first, before any frame, so 63 frames give 64 values.
  std::vector<int> seen{blink->m_bCurrAlpha};
  for (int i = 0; i < 63; ++i) {
    Frames(1, 0.05f);  // a long frame still takes one step only
    seen.push_back(blink->m_bCurrAlpha);
  }
  // Down from 255 to 100 is 32 values, up from 105 to 255 is 31, and the turn to 250 makes 64.
  // Each limit appears once per turn, with no pause on it.
  std::vector<int> want;
  for (int a = 255; a >= 100; a -= 5) want.push_back(a);
  for (int a = 105; a <= 255; a += 5) want.push_back(a);
  want.push_back(250);
  EXPECT_EQ(seen, want);
  EXPECT_FLOAT_EQ(o->GetComponent<engine::Image>()->color.a, 250.0f / 255.0f);

  Frames(1, 0.004f);
  Frames(1, 0.004f);  // under 0.01 s gathered: no step
  EXPECT_EQ(blink->m_bCurrAlpha, 250);
}

TEST_F(UiComponentsTest, FrameAnimationLoopsOrHides) {
  auto* o = engine::Object::Create("Anim");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  auto* anim = o->AddComponent<AnimationController>();
  // Seconds for one picture; with frames of 0.1 s the animation moves on by one picture a frame.
  anim->m_fSpeed = 0.1f;
  anim->Play({"a", "b", "c"});
  EXPECT_EQ(sprite->sprite, "a");
  std::vector<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    Frames(1, 0.1f);
    seen.push_back(sprite->sprite);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "a", "b", "c", "a", "b", "c"}));
  EXPECT_TRUE(o->activeSelf());
  // Eight steps over three pictures are 8 / 3, about 2.67 rounds, so the time keeps counting past
  // 1 when the animation loops.
  EXPECT_GE(anim->NormalizedTime(), 2.0f);

  // Two pictures last 0.2 s: the first frame moves on to "b" and the second reaches the end, which
  // now hides the object instead of going back to "a".
  anim->m_isEnd_InActive = true;
  anim->Play({"a", "b"});
  Frames(1, 0.1f);
  EXPECT_TRUE(o->activeSelf());
  Frames(1, 0.1f);
  EXPECT_FALSE(o->activeSelf());

  anim->Play({"a", "b"});
  engine::Time::setTimeScale(0);  // paused: the frame time stands still
  Frames(10, 0.1f);
  EXPECT_EQ(sprite->sprite, "a");
}

TEST_F(UiComponentsTest, ColourTables) {
  const std::vector<std::string> want = {"C8C8C8", "6464FF", "9600FF", "FF9600", "FF9600", "FF9600"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TextColor::Get_GradeColorToSting(i), want[static_cast<size_t>(i)]);
    EXPECT_EQ(TextColor::Get_LevelColorToString(i), want[static_cast<size_t>(i)]);
  }
  // Indexes outside the table are held to its ends: 7 reads the last colour and -1 the first.
  EXPECT_EQ(TextColor::Get_GradeColorToSting(7), "FF9600");
  EXPECT_EQ(TextColor::Get_GradeColorToSting(-1), "C8C8C8");
}

// A view of 400 x 300 and, inside it, a grid with padding 10/20 (left/right), 5/15 (top/bottom), spacing 4 x 6.
struct SizerFixture {
  engine::RectTransform* view;
  engine::GridLayoutGroup* grid;
  SizerFixture() {
    auto* v = engine::Object::Create("View");
    view = engine::RectTransform::Of(v);
    view->SetSize({400, 300});
    auto* content = engine::Object::Create("Content", v);
    engine::RectTransform::Of(content);
    grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->padding = {10, 20, 5, 15};
    grid->spacing = {4, 6};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->cellSize = {50, 100};
  }
  engine::Object* content() { return grid->gameObject(); }
};

TEST_F(UiComponentsTest, GridSizersFitTheView) {
  struct Case {
    bool square, widthFromView, heightFromView;
    float rows;
    engine::Vec2 cell;
  };
  // Width from the view: (400 - 30 - 4 * 2) / 3 = 120.666..; height from the view: (300 - 20 - 6 * 1) / 2 = 137.
  const float w = (400.0f - 10 - 20 - 4.0f * 2) / 3;
  // In turn: a square cell whose height follows its width, both sides from the view, height alone,
  // width alone, and neither, where the cell keeps its 50 x 100.
  for (const Case& c : std::vector<Case>{{true, true, false, 1, {w, w}},
                                         {false, true, true, 2, {w, 137}},
                                         {false, false, true, 2, {50, 137}},
                                         {false, true, false, 2, {w, 100}},
                                         {false, false, false, 2, {50, 100}}}) {
    SizerFixture f;
    auto* sizer = f.content()->AddComponent<ContentSizeController>();
    // The fields must be set before the frame below, since that is when the sizer reads them.
    sizer->m_scrollViewRectTr = f.view;
    sizer->m_isSquare = c.square;
    sizer->m_isCellSize_ScrollViewWidth = c.widthFromView;
    sizer->m_isCellSize_ScrollViewHeight = c.heightFromView;
    sizer->m_fRowCount = c.rows;
    Frames(1);  // sized when first shown
    EXPECT_FLOAT_EQ(f.grid->cellSize.x, c.cell.x);
    EXPECT_FLOAT_EQ(f.grid->cellSize.y, c.cell.y);
    // Gives each case an empty engine. The pointers in f are not to be used after this.
    engine::Engine::Reset();
  }

  SizerFixture f;
  auto* keep = f.content()->AddComponent<ContentSizeController_New>();
  keep->m_scrollView_Tr = f.view;
  keep->m_isStandard_X = true;
  keep->Apply();
  EXPECT_FLOAT_EQ(f.grid->cellSize.x, w);
  // The other side follows the cell's own proportion, 50 to 100, so the height is twice the width:
  // about 241.33 for 120.67.
  EXPECT_FLOAT_EQ(f.grid->cellSize.y, w * 2);
  f.grid->cellSize = {50, 100};
  keep->m_isStandard_X = false;
  // With m_isStandard_X off this count divides the height, although the grid's constraint is still
  // a fixed column count. The width then follows as 137 * 50 / 100 = 68.5.
  f.grid->constraintCount = 2;  // rows: (300 - 20 - 6) / 2 = 137
  keep->Apply();
  EXPECT_FLOAT_EQ(f.grid->cellSize.y, 137);
  EXPECT_FLOAT_EQ(f.grid->cellSize.x, 68.5f);
}

TEST_F(UiComponentsTest, ListSizersCountTheExtraRows) {
  SizerFixture f;
  auto* vertical = f.content()->AddComponent<VerticalContentSizeController>();
  vertical->m_scrollViewTr = f.view;
  vertical->m_nAddObjNum = 1;
  // One cell fills the width, 400 - 10 - 20 = 370, whatever the grid's constraint count of 3, and
  // the height keeps the proportion: 740.
  vertical->Resize(5);  // sized for 6 rows
  EXPECT_FLOAT_EQ(f.grid->cellSize.x, 370);
  EXPECT_FLOAT_EQ(f.grid->cellSize.y, 740);
  engine::Vec2 size = engine::RectTransform::Of(f.content())->size();
  EXPECT_FLOAT_EQ(size.x, 400);
  // Five gaps between six rows, the rows and the vertical padding: 30 + 4440 + 20 = 4490.
  EXPECT_FLOAT_EQ(size.y, 6.0f * 5 + 740.0f * 6 + 5 + 15);

  SizerFixture g;
  auto* horizontal = g.content()->AddComponent<HorizontalContentSizeController>();
  horizontal->m_scrollViewTr = g.view;
  horizontal->m_nAddObjNum = 2;
  // The same sum turned on its side: the height is 300 - 5 - 15 = 280, and the width is half of
  // it.
  horizontal->Resize(3);  // sized for 5 columns; cell height 280, width 140
  EXPECT_FLOAT_EQ(horizontal->Get_CellSizeY(), 280);
  EXPECT_FLOAT_EQ(horizontal->Get_CellSizeX(), 140);
  size = engine::RectTransform::Of(g.content())->size();
  // Four gaps between five columns, the columns and the horizontal padding: 16 + 700 + 30 = 746.
  EXPECT_FLOAT_EQ(size.x, 4.0f * 4 + 140.0f * 5 + 10 + 20);
  EXPECT_FLOAT_EQ(size.y, 300);
}

TEST_F(UiComponentsTest, VersionLabelAndDragThreshold) {
  platform::Prefs::UseMemory();
  auto* o = engine::Object::Create("Version");
  auto* text = o->AddComponent<engine::Text>();
  o->AddComponent<VersionText>();
  Frames(1);
  EXPECT_EQ(text->text, "Ver 1.1.10");

  EXPECT_EQ(EventSystemController::ToPixels(0.5f, 320), 62);
  // Set before the component is added, because the threshold is checked straight afterwards
  // without a frame in between.
  engine::Screen::SetDpi(320);
  engine::Object::Create("EventSystem")->AddComponent<EventSystemController>();
  EXPECT_EQ(EventSystemController::PixelDragThreshold(), 62);
  engine::Screen::Reset();
}

}  // namespace
