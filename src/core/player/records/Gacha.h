// The daily state of one gacha offer: draws left today against its daily maximum, and the cooldown
// between draws, counted on unscaled time.
#pragma once

class Gacha {
 public:
  Gacha(int maxOnedayLimit, int onedayLimit, int timeInterval, float remainTime)
      : m_nMaxOnedayLimit(maxOnedayLimit), m_nOnedayLimit(onedayLimit), m_nTimeInterval(timeInterval),
        m_fRemainTime(remainTime) {}

  int Get_MaxOnedayLimit() const { return m_nMaxOnedayLimit; }
  int Get_OnedayLimit() const { return m_nOnedayLimit; }
  int Get_TimeInterval() const { return m_nTimeInterval; }
  float Get_RemainTime() const { return m_fRemainTime; }
  bool Get_IsTickTime() const { return m_isTickTime; }

  /// n draws were made; starts the cooldown unless it was the day's last draw.
  void Minus_OnedayLimit(int n);
  /// Once per frame: counts the running cooldown down by the unscaled frame time.
  void TickTime();
  /// Applies an offline gap (seconds) or a day change (gap 0) given the previous and current dates as day
  /// numbers (TimeManager::Get_DayNumber): a later current date restores the day's draws, an equal or
  /// earlier one only counts the cooldown down.
  void GapTime(int gap, int prevDay, int currDay);

  int m_nMaxOnedayLimit = 0;  // 0 or less: no daily limit
  int m_nOnedayLimit = 0;
  int m_nTimeInterval = 0;  // seconds; 0 or less: no cooldown
  float m_fRemainTime = 0.0f;
  bool m_isTickTime = false;
};
