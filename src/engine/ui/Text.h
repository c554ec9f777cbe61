// A UI label: its text (rich-text tags when richText is on), font size, alignment, colour and outline.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool bold = false;
  /// Long lines wrap at the rectangle's width instead of running past it.
  bool wrap = true;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1;

  /// The runs to draw: the parsed tags when richText is on, else the text as it stands.
  std::vector<TextRun> Runs() const;
  /// What the label reads on screen, tags removed.
  std::string PlainText() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

}  // namespace engine
