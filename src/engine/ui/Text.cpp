/*
 * Turns a label's stored string into styled runs or plain text, both derived anew on each call, so
 * a changed text, colour or style shows in the next result.
 */
#include "engine/ui/Text.h"

#include "engine/Property.h"

namespace engine {

void Text::setOutsideText(std::string_view outside) {
  // The flag is read at this moment, so text stored escaped stays escaped if richText is switched
  // afterwards.
  text = richText ? RichText::Escape(outside) : std::string(outside);
}

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs;
  if (richText) {
    runs = RichText::Parse(text, color, static_cast<float>(fontSize));
  } else if (!text.empty()) {
    // Empty plain text gives no run, so callers must accept an empty list.
    runs.push_back({text, color, static_cast<float>(fontSize), false, false});
  }
  // The label's flags can add a style but not remove one: a run its tag made bold stays bold.
  for (auto& r : runs) {
    r.bold = r.bold || bold;
    r.italic = r.italic || italic;
  }
  return runs;
}

std::string Text::PlainText() const { return richText ? RichText::Plain(text) : text; }

bool Text::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "text") return prop::Read(value, text);
  if (name == "textCode") {
    if (!prop::Read(value, textCode)) return false;
    text = textTable ? textTable(textCode) : "#" + std::to_string(textCode);
    return true;
  }
  if (name == "fontSize") return prop::Read(value, fontSize);
  if (name == "alignment") return prop::Read(value, alignment);
  if (name == "richText") return prop::Read(value, richText);
  if (name == "bold") return prop::Read(value, bold);
  if (name == "italic") return prop::Read(value, italic);
  if (name == "wrap") return prop::Read(value, wrap);
  if (name == "outline") return prop::Read(value, outline);
  if (name == "outlineColor") return prop::Read(value, outlineColor);
  if (name == "outlineWidth") return prop::Read(value, outlineWidth);
  return Graphic::SetProperty(name, value);
}

}  // namespace engine
