#include "units/AI_Info.h"

#include "engine/Object.h"
#include "engine/Property.h"

void AI_Info::Init(int /*star*/, int /*weaponCode*/, int /*population*/, int /*cost*/,
                   GameManager::eDirection direction, engine::Vec3 position, int orderInLayer) {
  m_isPool = false;
  m_isDie = false;
  m_eDirection = direction;
  m_nOrderInLayer = orderInLayer;
  if (engine::Object* object = gameObject()) {
    object->setPosition(position);
    object->SetActive(true);
  }
}

bool AI_Info::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_nCode") return engine::prop::Read(value, m_nCode);
  return Behaviour::SetProperty(name, value);
}
