/*
 * Turns reported events, wave ends and frame time into mission progress, and makes a mission
 * object from its class name. Each counting rule changes m_nProgress first and then calls
 * Check_Progress, so the slot text and the objective test see the new value. The streak rule also
 * needs a per-wave counter, which its subclass supplies through WaveEventCount.
 */
#include "battle_systems/InGameMission_Kinds.h"

#include <map>

#include "core/player/TimeManager.h"
#include "engine/Time.h"

// The amount is ignored: one event is enough to spoil the wave. The counter keeps that fact until
// the wave ends, because a progress of 0 alone could also mean that no wave has been counted yet.
void InGameMission_Streak::Check_Mission(int /*_nAddNum*/) {
  ++WaveEventCount();
  m_nProgress = 0;
  Check_Progress(true);
}

void InGameMission_Streak::Check_Wave_End() {
  // Waves that go without, without, with and without the event end at progress 1, 2, 0 and 1.
  if (WaveEventCount() == 0) ++m_nProgress;
  Check_Progress(true);
  // Cleared only after the test above, so that the next wave starts unspoiled.
  WaveEventCount() = 0;
}

void InGameMission_Count::Check_Mission(int /*_nAddNum*/) {
  ++m_nProgress;
  Check_Progress(false);
}

void InGameMission_Amount::Check_Mission(int _nAddNum) {
  m_nProgress += _nAddNum;
  Check_Progress(false);
}

void InGameMission_Time::Tick_Time() {
  // Frame time is scaled by the game's time scale, so at scale 2 half a real second fills one
  // count.
  m_fElapsedTime += engine::Time::deltaTime() * TimeManager::Get_TimeScale();
  if (m_fElapsedTime < 1.0f) return;
  // Counting restarts from zero and a frame adds at most one: steps of 0.4 add one at 1.2.
  m_fElapsedTime = 0;
  ++m_nProgress;
  Check_Progress(false);
}

namespace {

template <class T>
std::unique_ptr<InGameMission_Base> Make() {
  return std::make_unique<T>();
}

using Maker = std::unique_ptr<InGameMission_Base> (*)();

// Built on the first call and kept for the program's life. A new kind needs an entry here, or
// Create answers nullptr for its name.
const std::map<std::string, Maker>& Classes() {
  static const std::map<std::string, Maker> classes = {
      {"InGameMission_0", &Make<InGameMission_0>},   {"InGameMission_1", &Make<InGameMission_1>},
      {"InGameMission_2", &Make<InGameMission_2>},   {"InGameMission_3", &Make<InGameMission_3>},
      {"InGameMission_4", &Make<InGameMission_4>},   {"InGameMission_5", &Make<InGameMission_5>},
      {"InGameMission_6", &Make<InGameMission_6>},   {"InGameMission_7", &Make<InGameMission_7>},
      {"InGameMission_8", &Make<InGameMission_8>},   {"InGameMission_9", &Make<InGameMission_9>},
      {"InGameMission_10", &Make<InGameMission_10>}, {"InGameMission_11", &Make<InGameMission_11>},
      {"InGameMission_12", &Make<InGameMission_12>}, {"InGameMission_13", &Make<InGameMission_13>},
      {"InGameMission_14", &Make<InGameMission_14>}, {"InGameMission_15", &Make<InGameMission_15>},
      {"InGameMission_16", &Make<InGameMission_16>}, {"InGameMission_17", &Make<InGameMission_17>},
      {"InGameMission_18", &Make<InGameMission_18>}, {"InGameMission_19", &Make<InGameMission_19>},
      {"InGameMission_20", &Make<InGameMission_20>}, {"InGameMission_21", &Make<InGameMission_21>},
      {"InGameMission_22", &Make<InGameMission_22>}, {"InGameMission_23", &Make<InGameMission_23>},
      {"InGameMission_24", &Make<InGameMission_24>}, {"InGameMission_25", &Make<InGameMission_25>},
      {"InGameMission_26", &Make<InGameMission_26>}, {"InGameMission_27", &Make<InGameMission_27>},
      {"InGameMission_28", &Make<InGameMission_28>}, {"InGameMission_29", &Make<InGameMission_29>},
      {"InGameMission_30", &Make<InGameMission_30>}, {"InGameMission_31", &Make<InGameMission_31>},
      {"InGameMission_32", &Make<InGameMission_32>}, {"InGameMission_33", &Make<InGameMission_33>},
      {"InGameMission_34", &Make<InGameMission_34>}, {"InGameMission_35", &Make<InGameMission_35>},
      {"InGameMission_36", &Make<InGameMission_36>},
  };
  return classes;
}

}  // namespace

std::unique_ptr<InGameMission_Base> InGameMissionFactory::Create(const std::string& className) {
  auto it = Classes().find(className);
  return it == Classes().end() ? nullptr : it->second();
}
