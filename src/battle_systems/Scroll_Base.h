// One scroll of the battle's inventory: its code and grade and the rules its chart row gives (when it
// may be used, whether it acts at once or over waves, whether it may run twice, whether it is one-shot),
// the inventory row that holds it, and the use, the sale and the wave count-down every scroll shares.
// A spell gives only its effect through the hooks; the bare base's hooks do nothing.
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
  /// The use from the detail panel: the phase and duplicate checks, the effect, the hooks, then the
  /// scroll leaves its row. A refused use shows its notice and changes nothing.
  virtual void Use();
  /// The battle missions and statistics of one use.
  virtual void Scroll_Use_InGameMission();
  /// The effect of a scroll that acts at use.
  virtual void Use_Immediatley() {}
  /// The effect of a wave scroll: at use (E_ING) or when its waves have passed (E_AFTER).
  virtual void Use_Wave() {}
  /// Undoes an E_ING wave effect when its waves have passed.
  virtual void Release_Wave() {}
  /// A wave end while the scroll runs.
  virtual void Check_Wave();
  /// The sale from the detail panel.
  virtual void Sell();
  virtual void NullOfScrollContentInfo() { m_scrollInfoContent = nullptr; }
  /// The upgrade effect on the castle and both barriers (also where a barrier fell), with its sound.
  virtual void Castle_Barrier_Upgrade_Effect();

  int Get_Code() const { return m_nCode; }
  int Get_Grade() const { return m_nGrade; }
  int Get_Curr_Wave() const { return m_nCurrWave; }
  int Get_Check_Wave() const { return m_nCheckWave; }
  bool Get_IsOneShot() const { return m_isOneShot; }
  ScrollInfoContent* Get_ScrollInfoContent() const { return m_scrollInfoContent; }
  /// The ability value under the key; 0, logged, when the chart gives none.
  float Get_Ability(int key) const;
  /// The ability value rounded down, as counts and amounts read it.
  int Get_Ability_Floor(int key) const;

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

 private:
  /// The notice text of a refused use; 0 when the use may go on.
  int Check_Refusal() const;
  void Start_Effect();
  void Send_UseEvent() const;
  void Send_SellEvent(int price) const;
};
