// The unit card of the commander detail panel: one start card's ant with its stats as they would be
// with the shown commander's characteristic bonuses, which the stat calculator holds while it is open.
#pragma once

#include "engine/Behaviour.h"

class CommanderDetailPanel;
namespace engine {
class Image;
class Text;
}  // namespace engine

class CommanderUnitDetail : public engine::Behaviour {
 public:
  void Init(int _nAntCode, int _nCommanderCode);
  void OnClick_Close();

  CommanderDetailPanel* m_detailPanel = nullptr;
  engine::Image* m_cardBgImage = nullptr;
  engine::Image* m_attackTypeImage = nullptr;
  engine::Image* m_classImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_populationText = nullptr;
  engine::Text* m_costText = nullptr;
  engine::Text* m_classText = nullptr;
  engine::Text* m_skillText = nullptr;
  engine::Text* m_hpText = nullptr;
  engine::Text* m_atkText = nullptr;
  engine::Text* m_phyDefText = nullptr;
  engine::Text* m_magDefText = nullptr;

 private:
  void Set_Texts(int antCode);
};
