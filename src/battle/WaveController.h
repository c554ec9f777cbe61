// The battle's wave controller, as far as the hub needs it: the last wave index, the current wave and the
// wave clear. The wave layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class WaveController : public engine::Behaviour {
 public:
  virtual void Set_Last_Wave(int lastWave) { m_nLastWave = lastWave; }
  /// The index of the wave being played or readied; past the last index once the last wave is cleared.
  virtual int Get_CurrWave() const { return m_nCurrWave; }
  /// Advances the wave index and pays the clear reward; true when the cleared wave was the last one.
  virtual bool Clear_Wave() { return m_nCurrWave++ >= m_nLastWave; }
  /// Shows the enemy preview button of each side with enemies listed for the coming wave.
  virtual void Enable_MonsterAppearanceInfo() {}
  /// Shows the wave start button and starts the ready countdown.
  virtual void Start_WaveReadyTickTime() {}

 protected:
  int m_nCurrWave = 0;
  int m_nLastWave = 0;
};
