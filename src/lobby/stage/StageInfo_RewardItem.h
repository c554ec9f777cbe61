// One victory reward of the stage information card: gold, a random card, or a box drawn as a black
// silhouette with its level and a question mark, since what it holds is not known before it opens.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StageInfo_RewardItem : public engine::Behaviour {
 public:
  /// Shows one "KIND,field,..." entry of a "Victory_Reward" cell; a kind it does not know keeps the
  /// picture and texts it had.
  void Init(const std::string& sData);
  /// Hides the item.
  void Release();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_itemImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Object* m_QObj = nullptr;
};
