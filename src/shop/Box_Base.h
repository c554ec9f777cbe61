// A reward box: its type, id, level, grade, unlocking state and finish time, and the item odds of its
// grade and type. Player holds every stored box by id and calls the timing operations on it; the
// subclasses, one per box type, differ only in the items they roll. Opening hands every reward to the
// reward popup, counts the box-opening quests and removes the box.
#pragma once

#include <vector>

#include "core/player/TimeManager.h"
#include "shop/BoxController.h"

class Box_Base {
 public:
  virtual ~Box_Base() = default;

  /// Stores the six values and takes the item-grade odds of the grade and the item-kind odds of the type.
  virtual void Init(BoxController::eType type, int uuid, int level, int grade, bool isOpening,
                    TimeManager::DateTime finishTime);
  /// Removes the box from the player by its id. A stored box is destroyed with it: nothing may touch the
  /// box afterwards.
  virtual void Release();
  /// While unlocking: recomputes the time left from its finish time on the day clock.
  virtual void Check_Open();
  /// While unlocking: counts down by the unscaled frame time.
  virtual void Tick_Time();
  /// Starts unlocking for that many seconds on the day clock.
  virtual void StartOpen(float fTime);
  /// Rolls every reward into the reward popup (items, then gold, then rainbow jelly), opens the popup
  /// when asked, counts the box-opening quests and releases the box.
  virtual void Open_Box(bool isGetItemController_Open);
  /// The box's items; a box of no known type has none.
  virtual void Get_Reward_Private() {}
  /// One gold entry drawn from the level's range at the grade.
  virtual void Get_Reward_Gold();
  /// One rainbow-jelly entry drawn from the level's range at the grade.
  virtual void Get_Reward_RBJ();

  virtual int Get_UUID() const { return m_nUUID; }
  virtual int Get_Grade() const { return m_nGrade; }
  virtual int Get_Level() const { return m_nLevel; }
  virtual BoxController::eType Get_Box_Type() const { return m_eType; }
  /// Its unlock timer is running.
  virtual bool Get_IsOpening() const { return m_isOpening; }
  /// The finish time in the stored date-time text form.
  virtual std::string Get_FinishTimeToString() const;
  virtual float Get_RemainOpenTime() const { return m_fRemainOpenTime; }
  /// It has finished unlocking and is ready to open.
  virtual bool Get_IsSuccessOpen() const { return m_isSuccess_Open; }
  virtual const std::vector<float>& Get_Probability_ItemGrade() const { return m_fProbability_ItemGrade; }
  virtual const std::vector<float>& Get_Probability_ItemType() const { return m_fProbability_ItemType; }
  TimeManager::DateTime Get_FinishTime() const { return m_dtFisishTime; }

  /// The rainbow jelly that opening now costs: the grade's full price less the share of the unlock time
  /// already gone. 0 or less means nothing is left to pay.
  int Get_ImmediatePrice() const;
  /// The price rule on whole seconds: the elapsed share E = (T - R) / (T / 100) on integers (0 when T is
  /// under 100 s), then P - floor(E x 0.01 x P) in single precision.
  static int Calc_ImmediatePrice(int fullPrice, int unlockSeconds, int remainSeconds);

  BoxController::eType m_eType = BoxController::eType::SUPPLY;
  int m_nUUID = 0;
  int m_nLevel = 0;
  int m_nGrade = 0;
  bool m_isOpening = false;
  TimeManager::DateTime m_dtFisishTime{};
  float m_fRemainOpenTime = 0.0f;
  bool m_isSuccess_Open = false;
  std::vector<float> m_fProbability_ItemGrade;
  std::vector<float> m_fProbability_ItemType;

 protected:
  bool IsMaster() const { return m_nGrade == static_cast<int>(BoxController::eGrade::E_MASTER); }

 private:
  void Finish_Open_IfDue();
  /// Quests 5, 105, 205 and achievement 4 grow by one; "Quest" is saved when any of them changed.
  static void Count_OpenQuests();
};
