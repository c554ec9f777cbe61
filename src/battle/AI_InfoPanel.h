// The information panel of one unit: a unit on the field with its live stats, or an enemy or boss of
// the coming wave with its chart stats.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class AI_Base;
class CanvasGroupController;
namespace engine {
class Image;
class Text;
}  // namespace engine

class AI_InfoPanel : public engine::Behaviour {
 public:
  enum eStat { E_HP = 0, E_PHY_ATK = 1, E_MAG_ATK = 2, E_PHY_DEF = 3, E_MAG_DEF = 4 };

  void Init(AI_Base* ai);
  void Init_Enemy(int nCode);
  void Init_Boss(int nCode);
  void Open();
  void Close();
  AI_Base* Get_AI() const { return m_ai; }
  bool Get_IsOpen() const;

  // Widgets, set by whoever builds the panel.
  CanvasGroupController* m_panelCGC = nullptr;
  engine::Text* m_nameText = nullptr;
  std::array<engine::Text*, 5> m_arrStatText{};
  engine::Image* m_castleImage = nullptr;
  engine::Image* m_barrierImage = nullptr;
  engine::Image* m_classImage = nullptr;
  engine::Image* m_bossClassImage = nullptr;
  engine::Object* m_antPreviewPos = nullptr;
  engine::Object* m_enemyPreviewPos = nullptr;

 protected:
  void Update() override { Update_Stats(); }

 private:
  void Update_Stats();
  void Hide_Pictures();
  void Show_ChartStats(float hp, float attack, int attackType, float phyDef, float magDef);
  void Show_Enemy_Preview(const char* kind, int nCode);

  AI_Base* m_ai = nullptr;
  engine::ObjectRef m_antFigure;
  engine::ObjectRef m_enemyFigure;
};
