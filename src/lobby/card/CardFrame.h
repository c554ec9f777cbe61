// The grade-coloured pieces of a card face and its attack-type icon, shared by every view that draws an
// ant's card (the battle hand, the deck detail, the commanders' unit cards).
#pragma once

#include <string>

namespace engine {
class Image;
}  // namespace engine

namespace card_view {

/// The frame pieces of one card face; a piece the view lacks stays null.
struct FrameImages {
  engine::Image* background = nullptr;       // "Card_BG_"
  engine::Image* nameBar = nullptr;          // "Card_Name_"
  engine::Image* population = nullptr;       // "Card_Population_"
  engine::Image* unitBackground = nullptr;   // "Card_Unit_BG_"
  engine::Image* skillBackground = nullptr;  // "Card_Exp_BG_"
};

/// Gives each piece its sprite for the grade (as the chart writes it).
void Show_Frame(const FrameImages& images, const std::string& grade);

/// "Icon_AtkPoint_1" for an ant whose attacks are magical, "Icon_AtkPoint_0" for the others.
std::string Get_AtkPointSprite(int nAntCode);

}  // namespace card_view
