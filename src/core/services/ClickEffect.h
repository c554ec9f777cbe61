// One tap effect: a short frame animation at the touched point on unscaled time (it plays on while the
// game is paused), which frees and hides itself after its last frame.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

class ClickEffect : public engine::Behaviour {
 public:
  float m_fSpeed = 0.03f;  // seconds per frame
  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  std::vector<std::string> m_arrSprite;
  float m_fElpasedTime = 0;
  int m_nCurrIndex = 0;
  bool m_isPool = true;

  void Play(const std::vector<std::string>& frames, engine::Vec3 position);
  void Release();
  bool Get_IsPool() const { return m_isPool; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Update() override;
};
