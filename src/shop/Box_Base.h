// A reward box: its type, id, level, grade, unlocking state and finish time, and the item odds of its
// grade and type. Player holds every stored box by id and calls the timing operations on it; the
// subclasses, one per box type, differ only in the rewards they roll.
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

  /// While unlocking: counts down by the unscaled frame time.
  virtual void Tick_Time();
  /// While unlocking: recomputes the time left from its finish time on the day clock.
  virtual void Check_Open();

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

 private:
  void Finish_Open_IfDue();
};

class Box_SUPPLY : public Box_Base {};
class Box_CARD : public Box_Base {};
class Box_EQUIPMENT : public Box_Base {};
class Box_RELIC : public Box_Base {};
class Box_RUNE : public Box_Base {};
