// One scroll of the battle's inventory: its code and grade and the rules its chart row gives (when it
// may be used, whether it acts at once or over waves, whether it may run twice, whether it is one-shot),
// the inventory row that holds it and the hooks the inventory calls. The use, the sale and the wave
// count-down are the spell layer's: the bare base neither uses nor sells, and counts no waves.
#pragma once

#include <map>
#include <memory>

class ScrollInfoContent;
class Scroll_Shortly;

class Scroll_Base : public std::enable_shared_from_this<Scroll_Base> {
 public:
  enum class eScrollOption { E_IMMEDIATLEY = 0, E_WAVE = 1 };
  enum class ePossibleUse { E_READY = 0, E_BATTLE = 1, E_ALL = 2 };
  enum class eWaveOption { E_ING = 0, E_AFTER = 1 };

  virtual ~Scroll_Base() = default;

  /// Reads the code's rules when the scroll enters the inventory; a one-shot scroll is registered.
  virtual void Init(int code, ScrollInfoContent* row);
  /// The scroll leaves its inventory row.
  virtual void Release();
  /// The use from the detail panel.
  virtual void Use() {}
  /// The battle missions and statistics of one use.
  virtual void Scroll_Use_InGameMission();
  /// A wave end while the scroll runs.
  virtual void Check_Wave() {}
  /// The sale from the detail panel.
  virtual void Sell() {}
  virtual void NullOfScrollContentInfo() { m_scrollInfoContent = nullptr; }

  int Get_Code() const { return m_nCode; }
  int Get_Grade() const { return m_nGrade; }
  int Get_Curr_Wave() const { return m_nCurrWave; }
  int Get_Check_Wave() const { return m_nCheckWave; }
  bool Get_IsOneShot() const { return m_isOneShot; }
  ScrollInfoContent* Get_ScrollInfoContent() const { return m_scrollInfoContent; }

 protected:
  eScrollOption m_eScrollOption = eScrollOption::E_IMMEDIATLEY;
  ePossibleUse m_ePossibleUse = ePossibleUse::E_ALL;
  eWaveOption m_eWaveOption = eWaveOption::E_ING;
  int m_nCheckWave = 0;
  int m_nCurrWave = 0;
  int m_nCode = 0;
  int m_nGrade = 0;
  bool m_isDuplicate = true;
  bool m_isOneShot = false;
  ScrollInfoContent* m_scrollInfoContent = nullptr;
  Scroll_Shortly* m_scrollShortly = nullptr;
  const std::map<int, float>* m_dicAbility = nullptr;  // the shared cache of the code; none for "null"
};
