// The face of a commander's unit card, shared by the lobby's start cards and the battle's commander
// detail: the ant's figure, its grade-coloured frame, attack-type and class icons, name, population,
// class and skill, and the five numbers that each screen works out its own way.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UnitCardView : public engine::Behaviour {
 public:
  /// The card's numbers as shown, whole and floored.
  struct stStats {
    int nCost = 0;
    int nHp = 0;
    int nAtk = 0;
    int nPhyDef = 0;
    int nMagDef = 0;
  };

  /// Draws the whole face of the ant with the numbers given.
  void Show_Face(int nAntCode, const stStats& stats);
  /// Makes the figure on first use, then dresses it as the ant at star 0 with its worn weapon's grade.
  void Init_SkeletonUI(int nAntCode);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_cardBgImage = nullptr;
  engine::Image* m_nameBgImage = nullptr;
  engine::Image* m_populationBgImage = nullptr;
  engine::Image* m_unitBgImage = nullptr;
  engine::Image* m_expBgImage = nullptr;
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
  /// Where the ant's figure stands.
  engine::Object* m_skeletonHolder = nullptr;

  engine::Object* Get_Figure() const { return m_figure.live(); }

 private:
  engine::ObjectRef m_figure;
};
