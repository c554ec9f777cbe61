// A UI label: its text (rich-text tags when richText is on), font size, style, alignment, colour and outline.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  static constexpr BehaviourKind kKind = kTextKind;
  using KindOwner = Text;

  Text() {
    AddKind(kKind);
    raycastTarget = false;
  }

  std::string text;
  /// The text-table row a scene names for this label ("textCode"), or -1: the label then reads that row
  /// in the language current when the scene is loaded, as every localised label does.
  int textCode = -1;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  /// Bold and italic apply to the whole label, over what its tags say.
  bool bold = false;
  bool italic = false;
  /// Long lines wrap at the rectangle's width instead of running past it.
  bool wrap = true;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1;

  /// Shows text that comes from outside the game (another player's nickname, chat line or ranking row,
  /// the content of an operator's mail) exactly as written: its tags are not read, even with richText
  /// on. Set richText first. To put such text inside the game's own tags, pass it through RichText::Escape.
  void setOutsideText(std::string_view outside);

  /// The runs to draw: the parsed tags when richText is on, else the text as it stands.
  std::vector<TextRun> Runs() const;
  /// What the label reads on screen, tags removed.
  std::string PlainText() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// Turns a text-table code into its text in the current language; the game installs its table here.
  /// Without one a code reads "#<code>", as a code the table lacks does.
  static inline std::function<std::string(int)> textTable;
};

}  // namespace engine
