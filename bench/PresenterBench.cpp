// Frame time of drawing a UI of 300 widgets over 200 world sprites with SDL's software renderer
// (goal: under 4 ms a frame), and the same frame with every label's text changing each frame, so that
// no layout kept from the frame before can be used (the texts' images and widths still can).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Display.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "app/TextureCache.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

// Draws a fixed scene of sprites and labelled cards to an offscreen display and times the
// presenter. DrawFrames installs an image source that answers the name Unit with the PNG from
// UnitPng, builds the scene with BuildBattle, then steps the engine and draws once before timing,
// so the loop holds only drawing and, in the changing variant, the label assignments. The label
// pointers belong to engine objects and are used only before the closing Engine::Reset.
std::shared_ptr<const std::vector<uint8_t>> UnitPng() {
  std::string path = "/tmp/hillguard_bench_unit.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 160, 60, 255));
  SDL_Rect eye{40, 16, 8, 8};
  SDL_FillRect(s, &eye, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  auto bytes = std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

// Returns the 150 labels so that the caller can swap their texts. Each card is an image with a
// child label, which together make the 300 widgets.
std::vector<engine::Text*> BuildBattle() {
  std::vector<engine::Text*> labels;
  engine::Object* cam = engine::Object::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  for (int i = 0; i < 200; ++i) {
    engine::Object* unit = engine::Object::Create(engine::Format("Ant_{0}", i));
    // Forty units to a row, five rows: unit 85 is column 5 of row 2, at x = -8.5 + 5 * 0.43 =
    // -6.35 and y = -3.5 + 2 * 1.2 = -1.1.
    unit->localPosition = {-8.5f + float(i % 40) * 0.43f, -3.5f + float(i / 40) * 1.2f, 0};
    auto* s = unit->AddComponent<engine::SpriteRenderer>();
    s->sprite = "Unit";
    s->flipX = i % 2 == 0;
    s->sortingOrder = i % 5;
  }
  engine::Object* canvas = engine::UI::CreateCanvas("Canvas");
  for (int i = 0; i < 150; ++i) {
    // Fifteen cards to a row, ten rows: card 32 is column 2 of row 2, at x = 2 * 84 + 10 = 178 and
    // y = 2 * 70 + 10 = 150.
    float x = float(i % 15) * 84 + 10, y = float(i / 15) * 70 + 10;
    engine::Object* card = engine::UI::CreateObject(engine::Format("Card_{0}", i), canvas);
    engine::RectTransform::Of(card)->Place({0, 0}, {0, 0}, {x, y}, {80, 60});
    auto* image = card->AddComponent<engine::Image>();
    image->color = {0.2f, 0.25f, 0.35f, 0.8f};
    engine::Object* label = engine::UI::CreateObject("Cost", card);
    engine::RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    // Every third label is coloured text with a number of its own; the others share the ten texts
    // Lv.0 to Lv.9.
    text->text = i % 3 == 0 ? engine::Format("<color=#FFD700>{0}</color> 개미", i) : engine::Format("Lv.{0}", i % 10);
    text->fontSize = 18;
    text->alignment = engine::TextAnchor::MiddleCenter;
    labels.push_back(text);
  }
  return labels;
}

void DrawFrames(benchmark::State& state, bool textsChange) {
  app::SdlSession sdl(false);
  std::string error;
  auto display = app::Display::OpenOffscreen(1280, 720, error);
  if (!sdl.ok() || !display) {
    state.SkipWithError(("no offscreen display: " + error).c_str());
    return;
  }
  engine::Engine::Reset();
  app::TextureCache::SetImageSource([png = UnitPng()](const std::string& name) { return name == "Unit" ? png : nullptr; });
  {
    app::Presenter presenter(*display);
    std::vector<engine::Text*> labels = BuildBattle();
    engine::Engine::Step(1.0f / 60.0f);
    presenter.DrawFrame();  // decodes and caches once
    std::vector<std::string> texts;
    for (const engine::Text* t : labels) texts.push_back(t->text);
    size_t frame = 0;
    for (auto _ : state) {
      if (textsChange) {
        // The same texts move one label on each frame: each is new to its label, though drawn before.
        ++frame;
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->text = texts[(i + frame) % texts.size()];
      }
      presenter.DrawFrame();
    }
  }
  // The inner block has closed, so the presenter is destroyed before its image source and scene
  // go.
  app::TextureCache::SetImageSource(nullptr);
  engine::Engine::Reset();
}

void BM_DrawUiAndWorld(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_DrawUiAndWorld)->Unit(benchmark::kMillisecond);

void BM_DrawUiAndWorldTextsChanging(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_DrawUiAndWorldTextsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
