#include "app/Presenter.h"

#include "app/Display.h"

namespace app {

Presenter::Presenter(Display& display) : display_(display), painter_(display.renderer(), fonts_) {}

Presenter::~Presenter() = default;

void Presenter::DrawFrame() {
  display_.BeginDraw();
  painter_.BeginFrame();
  painter_.FillRect({0, 0, float(Display::kLogicalWidth), float(Display::kLogicalHeight)}, {0.12f, 0.14f, 0.18f, 1});
}

}  // namespace app
