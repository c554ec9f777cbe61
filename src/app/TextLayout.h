// Lays out the runs of a rich text in a box: words wrap at the box's width (a word wider than the box
// breaks between characters), lines share a baseline, and the block aligns as the label asks.
#pragma once

#include <string>
#include <vector>

#include "app/Painter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace app {

struct TextPiece {
  std::string text;
  engine::Color color;
  int size = 0;   // pixels
  int style = 0;  // FontLibrary styles
  float x = 0, y = 0;  // top left, logical space
  float w = 0;
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  float width = 0, height = 0;
  int lines = 0;
};

/// `scale` turns the runs' sizes (canvas units) into pixels.
TextBlock LayoutText(Painter& painter, const std::vector<engine::TextRun>& runs, const PaintRect& box,
                     engine::TextAnchor alignment, bool wrap, float scale = 1);

}  // namespace app
