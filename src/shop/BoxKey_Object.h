// One key tile of the box panel: the key picture of its box grade and the keys held.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BoxKey_Object : public engine::Behaviour {
 public:
  void Init();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_keyImage = nullptr;
  engine::Text* m_numText = nullptr;
  /// The box grade whose keys the tile shows.
  int m_nIndex = 0;
};
