// The 37 battle mission kinds, InGameMission_0 to InGameMission_36, under their four counting rules,
// and the factory that makes a kind from its class name. Kinds that share a rule differ only in their
// chart rows; the streak kinds keep their own per-wave counter.
#pragma once

#include <memory>
#include <string>

#include "battle_systems/InGameMission_Base.h"

/// Counts waves without the event: the event throws progress back to 0, and only a wave end without
/// it counts one more.
class InGameMission_Streak : public InGameMission_Base {
 public:
  void Check_Mission(int _nAddNum) override;
  void Check_Wave_End() override;

 protected:
  /// The kind's count of the event in the current wave.
  virtual int& WaveEventCount() = 0;
};

/// One more for every event.
class InGameMission_Count : public InGameMission_Base {
 public:
  void Check_Mission(int _nAddNum) override;
};

/// The event's amount is added.
class InGameMission_Amount : public InGameMission_Base {
 public:
  void Check_Mission(int _nAddNum) override;
};

/// One more for every second of battle time, between waves too.
class InGameMission_Time : public InGameMission_Base {
 public:
  void Tick_Time() override;
};

class InGameMission_0 final : public InGameMission_Streak {
  int& WaveEventCount() override { return m_nCastle_HitCount; }
  int m_nCastle_HitCount = 0;
};
class InGameMission_1 final : public InGameMission_Streak {
  int& WaveEventCount() override { return m_nUseScrollCount; }
  int m_nUseScrollCount = 0;
};
class InGameMission_2 final : public InGameMission_Streak {
  int& WaveEventCount() override { return m_nUseCardCount; }
  int m_nUseCardCount = 0;
};
class InGameMission_3 final : public InGameMission_Streak {
  int& WaveEventCount() override { return m_nUseCardCount; }
  int m_nUseCardCount = 0;
};
class InGameMission_9 final : public InGameMission_Streak {
  int& WaveEventCount() override { return m_nAntDieCount; }
  int m_nAntDieCount = 0;
};
class InGameMission_13 final : public InGameMission_Time {};

class InGameMission_5 final : public InGameMission_Amount {};
class InGameMission_17 final : public InGameMission_Amount {};
class InGameMission_23 final : public InGameMission_Amount {};
class InGameMission_24 final : public InGameMission_Amount {};
class InGameMission_35 final : public InGameMission_Amount {};
class InGameMission_36 final : public InGameMission_Amount {};

class InGameMission_4 final : public InGameMission_Count {};
class InGameMission_6 final : public InGameMission_Count {};
class InGameMission_7 final : public InGameMission_Count {};
class InGameMission_8 final : public InGameMission_Count {};
class InGameMission_10 final : public InGameMission_Count {};
class InGameMission_11 final : public InGameMission_Count {};
class InGameMission_12 final : public InGameMission_Count {};
class InGameMission_14 final : public InGameMission_Count {};
class InGameMission_15 final : public InGameMission_Count {};
class InGameMission_16 final : public InGameMission_Count {};
class InGameMission_18 final : public InGameMission_Count {};
class InGameMission_19 final : public InGameMission_Count {};
class InGameMission_20 final : public InGameMission_Count {};
class InGameMission_21 final : public InGameMission_Count {};
class InGameMission_22 final : public InGameMission_Count {};
class InGameMission_25 final : public InGameMission_Count {};
class InGameMission_26 final : public InGameMission_Count {};
class InGameMission_27 final : public InGameMission_Count {};
class InGameMission_28 final : public InGameMission_Count {};
class InGameMission_29 final : public InGameMission_Count {};
class InGameMission_30 final : public InGameMission_Count {};
class InGameMission_31 final : public InGameMission_Count {};
class InGameMission_32 final : public InGameMission_Count {};
class InGameMission_33 final : public InGameMission_Count {};
class InGameMission_34 final : public InGameMission_Count {};

class InGameMissionFactory {
 public:
  /// A new mission of that class ("InGameMission_7"); nullptr for a name no kind has.
  static std::unique_ptr<InGameMission_Base> Create(const std::string& className);
};
