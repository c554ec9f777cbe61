// One tile of the card grid: the card's art (filled once), level, piece progress towards the next level,
// the lock cover of a card not owned, and a pulsing edge while the card can be upgraded now.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class AlphaUpDown;
class Ant_Info;
class PossessionCard;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LobbyCardObject : public engine::Behaviour {
 public:
  /// Fills the tile with the card of the chart's row; answers whether it can be upgraded now.
  bool Init(int nIndex);
  void Init_BaseInformation(int nAntCode);
  bool Get_Possible_Levelup();
  void OnClick_Select();
  int Get_AntCode() const { return m_nAntCode; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  PossessionCard* m_possessionCard = nullptr;
  int m_nAntCode = -1;
  AlphaUpDown* m_edgePanel = nullptr;
  engine::Image* m_GradeBGImage = nullptr;
  engine::Image* m_frameImage = nullptr;
  engine::Image* m_antImage = nullptr;
  engine::Image* m_namePanel = nullptr;
  engine::Image* m_classImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_classText = nullptr;
  engine::Image* m_expImage = nullptr;
  engine::Text* m_expProgressText = nullptr;
  engine::Object* m_lockPanel = nullptr;
  engine::Button* m_selectButton = nullptr;

 protected:
  void Awake() override;

 private:
  const Ant_Info* Record() const;
};
