// The window's mouse and keyboard as the game sees them: the first touch, clicks through the UI's hit
// test (blocked by panels on top), drags that scroll instead of clicking, open dropdown lists, the back
// key and typing into the focused field.
#include "app/InputBridge.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::TouchPhase;

SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Down(int x, int y) { return Button(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event Up(int x, int y) { return Button(SDL_MOUSEBUTTONUP, x, y); }
SDL_Event Move(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y, e.motion.xrel = dx, e.motion.yrel = dy;
  return e;
}
SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}
SDL_Event Typed(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  return e;
}

class InputBridgeTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = engine::UI::CreateCanvas("Canvas");
  }
  /// One frame: the events arrive, then the engine steps.
  void Frame(std::initializer_list<SDL_Event> events) {
    bridge.BeginFrame();
    for (const SDL_Event& e : events) bridge.Handle(e);
    Frames(1);
  }
  /// A widget whose rectangle spans (x, y) to (x + w, y + h) in window pixels (y down).
  engine::Object* Widget(const char* name, engine::Object* parent, float x, float y, float w, float h) {
    engine::Object* o = engine::UI::CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, {x, 720 - y - h}, {w, h});
    return o;
  }
  engine::Button* MakeButton(const char* name, int* clicks, float x = 100, float y = 100) {
    engine::Object* o = Widget(name, canvas, x, y, 200, 80);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  app::InputBridge bridge;
  engine::Object* canvas = nullptr;
};

TEST_F(InputBridgeTest, TheMouseIsTheFirstTouch) {
  bridge.BeginFrame();
  bridge.Handle(Down(100, 200));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{100, 520}));  // y measured from the bottom
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frames(1);
  Frame({});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  bridge.BeginFrame();
  bridge.Handle(Move(130, 190, 30, -10));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{30, 10}));
  Frames(1);
  bridge.BeginFrame();
  bridge.Handle(Up(130, 190));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);

  // A press and release within one frame: the touch begins in this frame and ends in the next.
  bridge.BeginFrame();
  bridge.Handle(Down(10, 10));
  bridge.Handle(Up(10, 10));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  bridge.BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // The next press in the frame of that release (a quick second tap): the touch is seen to end in this
  // frame and begins again in the next, so nothing that watches the touch misses the end of the first.
  bridge.Handle(Down(50, 50));
  bridge.Handle(Up(50, 50));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  bridge.BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{50, 670}));
  Frames(1);
  bridge.BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputBridgeTest, ClicksReachTheTopmostWidgetUnlessAPanelBlocksThem) {
  int clicks = 0, other = 0;
  MakeButton("Play", &clicks);
  Frame({Down(150, 130)});
  Frame({Up(150, 130)});
  EXPECT_EQ(clicks, 1);

  Frame({Down(150, 130), Up(150, 130)});  // press and release in one frame still click, once
  Frame({});
  EXPECT_EQ(clicks, 2);

  MakeButton("Other", &other, 400, 100);
  Frame({Down(150, 130)});
  Frame({Up(450, 130)});  // released over another button
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 0);

  // A panel over the button takes the touch; one that does not block raycasts lets it through.
  engine::Object* panel = Widget("Panel", canvas, 0, 0, 1280, 720);
  panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  Frame({Down(150, 130)});
  Frame({Up(150, 130)});
  EXPECT_EQ(clicks, 2);
  group->blocksRaycasts = false;
  Frame({Down(150, 130)});
  Frame({Up(150, 130)});
  EXPECT_EQ(clicks, 3);
}

TEST_F(InputBridgeTest, ADragScrollsTheViewInsteadOfClicking) {
  int clicks = 0;
  engine::Object* view = Widget("View", canvas, 100, 100, 300, 200);
  view->AddComponent<engine::Image>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  view->AddComponent<engine::RectMask2D>();
  engine::Object* content = engine::UI::CreateObject("Content", view);
  auto* rt = engine::RectTransform::Of(content);
  rt->anchorMin = {0, 1}, rt->anchorMax = {1, 1}, rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 1000};
  rt->setAnchoredPosition({0, 0});
  scroll->content = rt;
  scroll->horizontal = false;
  engine::Object* row = Widget("Row", content, 0, 0, 300, 80);
  row->AddComponent<engine::Image>();
  row->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  engine::RectTransform::Of(row)->Place({0, 1}, {0, 1}, {0, 0}, {300, 80});
  ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  Frame({Down(200, 140)});
  Frame({Move(200, 80, 0, -60)});  // dragged up: the content moves up
  Frame({Up(200, 80)});
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 60);
}

TEST_F(InputBridgeTest, AnOpenDropdownListPicksTheRowUnderThePress) {
  engine::Object* o = Widget("Language", canvas, 100, 100, 200, 40);
  o->AddComponent<engine::Image>();
  auto* dropdown = o->AddComponent<engine::Dropdown>();
  dropdown->AddOptions({"한국어", "English", "Third"});
  Frame({Down(150, 120)});
  Frame({Up(150, 120)});
  ASSERT_TRUE(dropdown->expanded());
  Frame({Down(150, 225)});  // the third row: 140..180 is the first, 180..220 the second
  Frame({Up(150, 225)});
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_FALSE(dropdown->expanded());

  Frame({Down(150, 120)});
  Frame({Up(150, 120)});
  ASSERT_TRUE(dropdown->expanded());
  Frame({Down(900, 600)});  // elsewhere: the list closes, nothing is chosen
  Frame({Up(900, 600)});
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(InputBridgeTest, EscapeIsTheBackKeyAndTypingGoesToTheFocusedField) {
  Frame({KeyDown(SDLK_ESCAPE)});
  bridge.BeginFrame();
  bridge.Handle(KeyDown(SDLK_ESCAPE));
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
  Frames(1);

  engine::Object* o = Widget("Nickname", canvas, 100, 300, 300, 50);
  o->AddComponent<engine::Image>();
  auto* field = o->AddComponent<engine::InputField>();
  field->textComponent = Widget("Text", o, 100, 300, 300, 50)->AddComponent<engine::Text>();
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  Frame({Typed("ignored")});  // nothing is focused yet
  EXPECT_EQ(field->text(), "");
  Frame({Down(150, 320)});
  Frame({Up(150, 320)});
  ASSERT_TRUE(field->isFocused());
  Frame({Typed("개미"), Typed("ab"), KeyDown(SDLK_BACKSPACE)});
  EXPECT_EQ(field->text(), "개미a");
  EXPECT_EQ(field->textComponent->text, "개미a");
  Frame({KeyDown(SDLK_RETURN)});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "개미a");
}

}  // namespace
