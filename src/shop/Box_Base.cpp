// The box record and its unlock timing on the day clock.
#include "shop/Box_Base.h"

#include "core/data/ItemCodeManager.h"
#include "engine/Time.h"

void Box_Base::Init(BoxController::eType type, int uuid, int level, int grade, bool isOpening,
                    TimeManager::DateTime finishTime) {
  m_eType = type;
  m_nUUID = uuid;
  m_nLevel = level;
  m_nGrade = grade;
  m_isOpening = isOpening;
  m_dtFisishTime = finishTime;
  m_fProbability_ItemGrade = ItemCodeManager::Get_Box_Probability_ItemGrade_Array(grade);
  m_fProbability_ItemType = ItemCodeManager::Get_Box_Probability_ItemType_Array(type);
}

std::string Box_Base::Get_FinishTimeToString() const { return TimeManager::DateTime_ToString(m_dtFisishTime); }

void Box_Base::Finish_Open_IfDue() {
  if (m_fRemainOpenTime > 0.0f) return;
  m_isSuccess_Open = true;
  m_isOpening = false;
}

void Box_Base::Check_Open() {
  if (!m_isOpening) return;
  m_fRemainOpenTime = static_cast<float>(
      TimeManager::SecondsBetween(TimeManager::Instance().Get_Curr_DateTime(), m_dtFisishTime));
  Finish_Open_IfDue();
}

void Box_Base::Tick_Time() {
  if (!m_isOpening) return;
  m_fRemainOpenTime -= engine::Time::unscaledDeltaTime();
  Finish_Open_IfDue();
}
