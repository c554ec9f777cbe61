// One of the three rows of a stage ranking: the fixed place number (a scene value), and either the
// player's commander picture, nickname and best time, or the empty view.
#pragma once

#include <string>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StageInfo_Rank : public engine::Behaviour {
 public:
  /// Fills the row; the nickname is another player's text and is shown exactly as written.
  void Init(const UtilManager::stRankInfo& info);
  /// Shows the empty view.
  void Release();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_rankingText = nullptr;
  engine::Image* m_commanderImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_scoreText = nullptr;
  engine::Object* m_fullObj = nullptr;
  engine::Object* m_emptyObj = nullptr;
};
