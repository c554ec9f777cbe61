// The level and piece progress that the card tile and the card detail both show.
#pragma once

class Ant_Info;
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace card_view {

/// "Lv.{0}"; below the top level the bar is pieces / need with "{0} / {1}", at the top a full bar and "MAX".
void Show_LevelAndExp(const Ant_Info& info, engine::Text* levelText, engine::Image* bar, engine::Text* barText);
/// Owned, below the top level and holding the pieces the next level needs.
bool Can_Upgrade(const Ant_Info& info);

}  // namespace card_view
