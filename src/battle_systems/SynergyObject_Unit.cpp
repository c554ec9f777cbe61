/*
 * Keeps one ant's count for an image row, which adds to it and asks each icon whether its
 * objective is met.
 */
#include "battle_systems/SynergyObject_Unit.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SynergyObject_Unit::Init(int _nAntCode, int _nObjective) {
  m_nAntCode = _nAntCode;
  m_nObjective = _nObjective;
  // Starting over at zero precedes the text refresh, which prints this count.
  m_nProgress = 0;
  if (m_antImage) m_antImage->sprite = engine::Format("Icon_Ant_{0}", _nAntCode);
  Refresh_Text();
  gameObject()->SetActive(true);
}

void SynergyObject_Unit::Add_Progress(int _nNum) {
  m_nProgress += _nNum;
  Refresh_Text();
}

void SynergyObject_Unit::Refresh_Text() {
  if (m_objectiveText) m_objectiveText->text = engine::Format("{0} / {1}", m_nProgress, m_nObjective);
}
