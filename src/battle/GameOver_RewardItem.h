// One reward entry of the result panel: made hidden from the entry text, granted to the player the
// moment it is made, and shown by kind (gold, rainbow jelly, a card piece or its gold, a box).
#pragma once

#include <string>

#include "battle/GameOverController.h"
#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameOver_RewardItem : public engine::Behaviour {
 public:
  /// Grants the entry ("GOLD,min,max", "RBJ,n", "CARD,...", "BOX,level") and sets its look; false when
  /// the grant was refused (box storage full, a card draw that drew nothing), and the entry is dropped.
  bool Init(const std::string& sData);

  GameOverController::eRewardItem m_eRewardItem = GameOverController::eRewardItem::E_GOLD;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Image* m_cornerImage = nullptr;
  engine::Text* m_cornerText = nullptr;

 private:
  bool Init_Gold(int amount);
  bool Init_RBJ(int amount);
  bool Init_Card();
  bool Init_Box(int level);
  void Show_Amount(const std::string& picture, int amount);
  void Show_Corner(const std::string& picture, const std::string& text);
};
