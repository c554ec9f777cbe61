/*
 * Keeps one list of projectiles per projectile code and launches shots from it. A request takes
 * the first free projectile of its code or has a new one made from the template and appended, and
 * Init then sets it flying either way. Nothing is taken out of the lists here: being free is a
 * state of the projectile itself, so releasing it makes it available again.
 */
#include "units/ProjectileManager.h"

#include "core/services/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "units/Projectile.h"

ProjectileManager::~ProjectileManager() {
  // Only the registered pool clears the pointer, so one destroyed after a newer pool's Awake
  // leaves the newer registration standing.
  if (s_instance == this) s_instance = nullptr;
}

void ProjectileManager::Awake() {
  s_instance = this;
  if (!m_projectileFolder) m_projectileFolder = engine::Object::Find("ProjectileFolder");
}

bool ProjectileManager::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_fRotAngle") return engine::prop::Read(value, m_fRotAngle);
  return Behaviour::SetProperty(name, value);
}

const char* ProjectileManager::TemplateName(int code) {
  switch (static_cast<eProjectileType>(code)) {
    // Codes 0 and 1 share the Arrow template, yet they are pooled apart because the lists are
    // keyed by code.
    case eProjectileType::E_ARROW_WITZER:
    case eProjectileType::E_ARROW_DIRECT: return "Arrow";
    case eProjectileType::E_BALL_WITZER:
    case eProjectileType::E_BALL_DIRECT: return "Ball";
    case eProjectileType::E_ENERGY_BALL: return "EnergyBall";
    case eProjectileType::E_BOOMERANG: return "Boomerang";
  }
  return "";
}

void ProjectileManager::Spawn_Projectile(AI_Base* firer, const stProjectleInfo& info, engine::Vec3 targetPos,
                                         AttackInfo* attackInfo, AttackInfo* addAttackInfo) {
  // Indexing adds an empty list for a new code, even for one that has no template.
  std::vector<Projectile*>& list = m_dicProjectile[info.nProjectleCode];
  for (Projectile* projectile : list)
    if (projectile->Get_IsPool()) {
      projectile->Init(firer, info, targetPos, attackInfo, addAttackInfo);
      return;
    }
  Projectile* made = Create(info.nProjectleCode);
  if (!made) return;
  list.push_back(made);
  made->Init(firer, info, targetPos, attackInfo, addAttackInfo);
}

Projectile* ProjectileManager::Create(int code) {
  const std::string name = TemplateName(code);
  if (name.empty()) return nullptr;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(name);
  engine::Object* object = tpl ? tpl->Instantiate(m_projectileFolder) : nullptr;
  Projectile* projectile = object ? object->GetComponent<Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("the projectile template {0} is missing or carries no projectile", name);
    // An instantiated object without a projectile would stay under the folder with no list holding
    // it.
    if (object) engine::Object::Destroy(object);
  }
  return projectile;
}

void ProjectileManager::AllPooling() {
  for (auto& [code, list] : m_dicProjectile)
    for (Projectile* projectile : list)
      if (!projectile->Get_IsPool()) projectile->Relase();
}

const std::vector<Projectile*>& ProjectileManager::Get_Projectiles(int code) const {
  // Static, so the returned reference outlives the call.
  static const std::vector<Projectile*> kNone;
  auto it = m_dicProjectile.find(code);
  return it == m_dicProjectile.end() ? kNone : it->second;
}
