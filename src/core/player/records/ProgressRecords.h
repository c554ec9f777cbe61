// The small progress records Player keeps by code: discovered synergies, quests and achievements.
#pragma once

#include "core/player/records/Counter.h"
#include "social/QuestController.h"

// Holds plain state per code, with no check on the values the setters receive. Quests and
// achievements both count progress through counter::Add; a quest then ends in a flag that Reset
// clears, while an achievement carries a level.
class Synergy_Info {
 public:
  int Get_Code() const { return m_nCode; }
  void Set_Code(int code) { m_nCode = code; }
  bool Get_IsOpen() const { return m_isOpen; }
  void Set_IsOpen(bool is) { m_isOpen = is; }

  int m_nCode = 0;
  bool m_isOpen = false;
};

class Quest_Info {
 public:
  QuestController::ePeriod Get_Period() const { return m_ePeriod; }
  void Set_Period(QuestController::ePeriod period) { m_ePeriod = period; }
  int Get_Code() const { return m_nCode; }
  void Set_Code(int code) { m_nCode = code; }
  int Get_Progress() const { return m_nProgress; }
  void Set_Progress(int progress) { m_nProgress = progress; }
  bool Get_IsComplete() const { return m_isComplete; }
  void Set_IsComplete(bool is) { m_isComplete = is; }

  // The sum saturates: at 2147483647 a further 1 changes nothing, so a full counter can't turn
  // negative.
  void Add_Progress(int n) { m_nProgress = counter::Add(m_nProgress, n); }
  /// The reward has been taken; progress stops counting until the period resets the quest.
  void Complete() { m_isComplete = true; }
  // Period and code stay, so the same record serves the next round.
  void Reset() {
    m_isComplete = false;
    m_nProgress = 0;
  }

  QuestController::ePeriod m_ePeriod = QuestController::ePeriod::E_DAILY;
  int m_nCode = 0;
  int m_nProgress = 0;
  bool m_isComplete = false;
};

// Progress and level are independent here: adding progress never raises the level, which the
// caller sets through Set_Level.
class Achievement_Info {
 public:
  QuestController::eAchievementType Get_Type() const { return m_eType; }
  void Set_Type(QuestController::eAchievementType type) { m_eType = type; }
  int Get_Code() const { return m_nCode; }
  void Set_Code(int code) { m_nCode = code; }
  int Get_Progress() const { return m_nProgress; }
  void Set_Progress(int progress) { m_nProgress = progress; }
  int Get_Level() const { return m_nLevel; }
  void Set_Level(int level) { m_nLevel = level; }

  // A negative n lowers the progress, stopping at the lowest int.
  void Add_Progress(int n) { m_nProgress = counter::Add(m_nProgress, n); }

  QuestController::eAchievementType m_eType = QuestController::eAchievementType::E_NORMAL;
  int m_nCode = 0;
  int m_nProgress = 0;
  int m_nLevel = 0;
};
