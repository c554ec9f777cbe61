// One floating damage number: placed over a world position on the battle screen's canvas, styled by
// its options, grown over 0.3 s and released 2 s later; it rises every frame, shown or pooled.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class DamageText : public engine::Behaviour {
 public:
  static constexpr float kJitterX = 20;    // canvas units either side of the spot
  static constexpr float kStartScale = 0.5f;
  static constexpr float kGrowTime = 0.3f;
  static constexpr float kLifeTime = 2;
  /// World units from the camera within which its sound plays at full volume, and at which it is silent.
  static constexpr float kSoundMinDistance = 5;
  static constexpr float kSoundMaxDistance = 11;

  /// The look of one row of the style table.
  struct Style {
    std::string text;
    engine::Color color;
    engine::Color outline;
    std::string sound;  // empty for none
    float scale = 1;
  };
  /// The first matching row of the style table for the amount and the options.
  static Style Get_Style(float amount, int options);

  void Init(engine::Vec3 worldPos, float amount, int options);
  void Release();
  bool Get_IsPool() const { return m_isPool; }
  /// Its sound, once it has played one.
  engine::AudioSource* Get_AudioSource() const { return m_audioSource; }
  /// The world point it stands over now, rise included.
  engine::Vec3 Get_WorldPos() const { return m_vecWorldPos; }

  engine::Text* m_text = nullptr;
  float m_fUpSpeed = 0.4f;

 protected:
  void LateUpdate() override;

 private:
  void Play_Sound(const std::string& name);
  void Place();
  engine::Routine Life();
  bool m_isPool = true;
  engine::Vec3 m_vecWorldPos;
  float m_fOffsetX = 0;
  engine::AudioSource* m_audioSource = nullptr;
  engine::TweenHandle m_grow;
};
