// One scroll row of the battle statistics popup: a scroll used, and how often.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameOver_MoreInformation_Scroll : public engine::Behaviour {
 public:
  void Init(int scrollCode, int count);

  engine::Image* m_gradeImage = nullptr;
  engine::Image* m_scrollImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_countText = nullptr;
};
