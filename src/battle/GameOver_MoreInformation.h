// The battle statistics popup of the result: red jelly and jelly pieces used and obtained, the enemies
// killed by kind, and rows for the ants summoned (per star) and the scrolls used. Its rows are built on
// the first opening and kept.
#pragma once

#include <array>
#include <functional>

#include "engine/Behaviour.h"

class GameOver_MoreInformation_Ant;
class GameOver_MoreInformation_Scroll;
namespace engine {
class Object;
class Text;
}  // namespace engine

class GameOver_MoreInformation : public engine::Behaviour {
 public:
  static constexpr int kKillTexts[3] = {4005, 4006, 4007};  // normal, giant, boss

  using AntRowFactory = std::function<GameOver_MoreInformation_Ant*(engine::Object* content)>;
  using ScrollRowFactory = std::function<GameOver_MoreInformation_Scroll*(engine::Object* content)>;

  /// Builds the popup on the first call, then shows it.
  void Open();
  void OnClick_Close();
  bool Get_IsInit() const { return m_isInit; }

  engine::Text* m_useRedJellyText = nullptr;
  engine::Text* m_obtainRedJellyText = nullptr;
  engine::Text* m_useJellyPieceText = nullptr;
  engine::Text* m_obtainJellyPieceText = nullptr;
  std::array<engine::Text*, 3> m_arrKillText{};
  engine::Object* m_antContent = nullptr;
  AntRowFactory m_antRowFactory;
  engine::Object* m_scrollContent = nullptr;
  ScrollRowFactory m_scrollRowFactory;

 private:
  void Init();
  void Init_Money();
  void Init_Kills();
  void Init_Ants();
  void Init_Scrolls();

  bool m_isInit = false;
};
