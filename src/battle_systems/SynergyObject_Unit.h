// One ant icon of an image-type synergy row: the ant's picture and its count towards the objective.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SynergyObject_Unit : public engine::Behaviour {
 public:
  void Init(int _nAntCode, int _nObjective);
  /// The progress is not capped at the objective.
  void Add_Progress(int _nNum);
  bool Get_IsComplete() const { return m_nProgress >= m_nObjective; }
  int Get_AntCode() const { return m_nAntCode; }
  int Get_Progress() const { return m_nProgress; }

  engine::Image* m_antImage = nullptr;
  engine::Text* m_objectiveText = nullptr;

 private:
  void Refresh_Text();

  int m_nAntCode = 0;
  int m_nObjective = 0;
  int m_nProgress = 0;
};
