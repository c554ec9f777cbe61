// The tap effect of every scene: wherever the first touch begins, a pooled frame animation plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/ClickEffect.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"

class ClickEffectManager : public engine::Behaviour, public engine::Service<ClickEffectManager> {
 public:
  /// The tap-effect template and its frames; without a template a plain sprite object stands in.
  void Init(std::shared_ptr<const engine::ObjectTemplate> effectPrefab, std::vector<std::string> frames);
  /// Plays a tap effect at a world position: the first free one, else a new one.
  void Play_Click_Effect(engine::Vec3 worldPosition);
  /// The same for a left mouse press in this frame (desktop runs without touch input).
  void Click_Editor();

  std::shared_ptr<const engine::ObjectTemplate> m_effectPrefab;
  std::vector<std::string> m_arrSprite;
  std::vector<ClickEffect*> m_listClickEffect;

 protected:
  void Update() override;

 private:
  bool m_isInit = false;
  static engine::Vec3 ToWorld(engine::Vec2 screen);
};
