/*
 * Forwards battle commands and queries to the AI_Base on the same object, and answers from its own
 * fields or a default when there is none. Commands and queries look the unit up through Get_AI, so
 * the handle's own code, pool, death and direction fields count only while no unit is found.
 */
#include "units/AI_Info.h"

#include "engine/Object.h"
#include "engine/Property.h"

AI_Base* AI_Info::Get_AI() const {
  // Only a successful lookup is cached, so a null result is tried again on the next call.
  if (!m_ai_Base && gameObject()) m_ai_Base = gameObject()->GetComponent<AI_Base>();
  return m_ai_Base;
}

void AI_Info::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                   engine::Vec3 position, int orderInLayer) {
  if (AI_Base* ai = Get_AI()) {
    ai->Init(star, weaponCode, population, cost, direction, position, orderInLayer);
    return;
  }
  // Without a unit, only the direction is kept and the object is placed and shown. Star, weapon
  // code, population, cost and order are dropped, so the getters for star, weapon code and cost
  // return 0.
  m_isPool = false;
  m_isDie = false;
  m_eDirection = direction;
  if (engine::Object* object = gameObject()) {
    object->setPosition(position);
    object->SetActive(true);
  }
}

void AI_Info::Swap() {
  if (AI_Base* ai = Get_AI()) ai->Swap();
}

void AI_Info::Sale() {
  if (AI_Base* ai = Get_AI()) ai->Sale();
}

void AI_Info::Stop() {
  if (AI_Base* ai = Get_AI()) ai->Stop();
}

void AI_Info::Stand_Ignore() {
  if (AI_Base* ai = Get_AI()) ai->Stand_Ignore();
}

void AI_Info::Set_SkeletonAnimation_TimeScale(float scale) {
  if (AI_Base* ai = Get_AI()) ai->Set_SkeletonAnimation_TimeScale(scale);
}

int AI_Info::Get_Code() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_Code() : m_nCode;
}

int AI_Info::Get_Star() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_Star() : 0;
}

int AI_Info::Get_WeaponCode() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_WeaponCode() : 0;
}

int AI_Info::Get_Cost() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_Cost() : 0;
}

bool AI_Info::Get_IsPool() const {
  const AI_Base* ai = Get_AI();
  // The handle starts out pooled, so one without a unit counts as free until Init clears the flag.
  return ai ? ai->Get_IsPool() : m_isPool;
}

bool AI_Info::Get_IsDie() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_IsDie() : m_isDie;
}

bool AI_Info::Get_IsDamageInvalidate_Projectile() const {
  const AI_Base* ai = Get_AI();
  return ai && ai->Get_IsDamageInvalidate_Projectile();
}

GameManager::eDirection AI_Info::Get_Direction() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_Direction() : m_eDirection;
}

AI_Base::eClassType AI_Info::Get_Class() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_Class() : AI_Base::eClassType::E_NONE;
}

AI_Base::eAttackType AI_Info::Get_AttackType() const {
  const AI_Base* ai = Get_AI();
  return ai ? ai->Get_AttackType() : AI_Base::eAttackType::E_AD;
}

engine::Vec3 AI_Info::Get_Bottom_Pos() const {
  if (const AI_Base* ai = Get_AI()) return ai->Get_Bottom_Pos();
  // Falls back to the object's own position, and to a default vector when there is no object
  // either.
  return gameObject() ? gameObject()->position() : engine::Vec3{};
}

bool AI_Info::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nCode") return engine::prop::Read(value, m_nCode);
  return Behaviour::SetProperty(name, value);
}
