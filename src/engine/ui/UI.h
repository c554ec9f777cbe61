// The UI's shared paths: hit testing a screen point against the widget tree, clicks (by point for the
// presenter, by path for tests, both through the same hit test), the layout pass, the input focus,
// and helpers to build and find widgets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Vector.h"

namespace engine {

class Canvas;
class InputField;
class Selectable;

class UI {
 public:
  /// What lies on top at a screen point.
  struct Hit {
    /// The topmost object that takes touches there (a raycast-target graphic, or a widget without one).
    Object* object = nullptr;
    /// The nearest pressable widget on or above that object, if any.
    Selectable* selectable = nullptr;
  };
  static Hit Raycast(Vec2 screenPoint);
  /// True when a widget takes touches at the point (so the touch is not meant for the world below).
  static bool IsPointerOverUI(Vec2 screenPoint);

  /// Clicks the topmost widget at the point; returns the widget that received the click, or nullptr
  /// (nothing there, a blocking panel, or a widget that is not interactable).
  static Selectable* ClickAt(Vec2 screenPoint);
  /// Clicks what a hit test found, as ClickAt does with the test it makes.
  static Selectable* Click(const Hit& hit);
  /// Clicks the widget at a path at its centre, through the same hit test; false (and a log line that
  /// names the blocker) when something else is on top or the widget is missing or not interactable.
  static bool Click(std::string_view path);

  /// Finds an object by path ("Canvas/Panel/Button"); inactive ones only when asked.
  static Object* FindObject(std::string_view path, bool includeInactive = false);
  template <class T>
  static T* Find(std::string_view path, bool includeInactive = false) {
    Object* o = FindObject(path, includeInactive);
    return o ? o->GetComponent<T>() : nullptr;
  }

  /// Creates an object with a rect transform (a root canvas when asked).
  static Object* CreateObject(std::string name, Object* parent);
  static Object* CreateCanvas(std::string name, int sortingOrder = 0);

  /// Runs every active content size fitter (innermost first) and layout group (outermost first).
  static void RefreshLayout();
  /// Active root canvases, lowest sort order first (the order to draw them in).
  static std::vector<Canvas*> RootCanvases();

  /// How far (in pixels) a press may move and still click; past it the press drags instead.
  static int pixelDragThreshold();
  static void setPixelDragThreshold(int pixels);

  static InputField* focused();
  /// Moves the focus; the field that loses it ends its edit.
  static void SetFocus(InputField* field);
  /// Drops the focus of a field that is going away, without ending its edit.
  static void ForgetFocus(const InputField* field);
};

}  // namespace engine
