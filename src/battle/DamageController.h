// The floating numbers shown wherever a unit's HP changes: damage, healing, misses and critical hits,
// each with its own colour, outline, size and hit sound, rising and vanishing after 2 seconds. The
// numbers are pooled and never destroyed during a battle.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class DamageText;
namespace engine {
class Object;
}

class DamageController : public engine::Behaviour {
 public:
  /// Bit flags the caller combines: the unit's side, then the kind of change.
  enum eDmgOption : int {
    E_ANT = 1,
    E_ENEMY = 2,
    E_PLUS = 4,
    E_MINUS = 8,
    E_CRITICAL = 16,
    E_AD = 32,
    E_AP = 64,
    E_MISS = 128,
  };
  /// Makes a new damage text under the container; the scene may set it (built-in texts otherwise).
  using TextFactory = std::function<DamageText*(engine::Object* container)>;

  /// Shows one damage number at a world position; options are eDmgOption flags.
  virtual void Spawn_DmgText(engine::Vec3 worldPos, float amount, int options);
  const std::vector<DamageText*>& Get_DmgTexts() const { return m_listDmgText; }

  float m_fUpSpeed = 0.4f;  // world units a second, at battle speed 1
  engine::Object* m_container = nullptr;
  TextFactory m_textFactory;

 private:
  DamageText* Take_Text();
  std::vector<DamageText*> m_listDmgText;
};
