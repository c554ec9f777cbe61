#include "app/Presenter.h"

#include "app/Display.h"
#include "engine/Screen.h"
#include "engine/ui/UI.h"

namespace app {

Presenter::Presenter(Display& display)
    : display_(display),
      painter_(display.renderer(), fonts_, display.surface()),
      textures_(display.renderer()),
      world_(painter_, textures_),
      ui_(painter_, textures_) {}

void Presenter::DrawFrame() {
  // The game sees the logical 1280x720 space as its screen, whatever the window's size.
  engine::Screen::SetSize(Display::kLogicalWidth, Display::kLogicalHeight);
  display_.BeginDraw();
  painter_.BeginFrame();
  // What to draw is gathered in one walk, once the UI's layout is up to date.
  engine::UI::RefreshLayout();
  list_.Collect();
  // The camera clears to its background; a scene without one shows a plain backdrop.
  if (!world_.Draw(list_))
    painter_.FillRect({0, 0, float(Display::kLogicalWidth), float(Display::kLogicalHeight)}, {0.12f, 0.14f, 0.18f, 1});
  ui_.DrawWorldImages(list_);
  ui_.Draw(list_);
  textures_.EndFrame();
}

}  // namespace app
