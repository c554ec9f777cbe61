// One level tile of the card detail: what the card gains at that level, lit once the card has reached it.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelEffectObject : public engine::Behaviour {
 public:
  void Init(int nAntCode, int nLevel);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_panelImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_expText = nullptr;
};
