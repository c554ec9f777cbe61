// One ant row of the battle statistics popup: an ant summoned at one star, and how often.
#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class GameOver_MoreInformation_Ant : public engine::Behaviour {
 public:
  void Init(int antCode, int star, int count);

  engine::Image* m_gradeImage = nullptr;
  engine::Image* m_antImage = nullptr;
  std::array<engine::Object*, 4> m_arrStarObj{};  // the marks of stars 0 to 3
  engine::Text* m_countText = nullptr;
};
