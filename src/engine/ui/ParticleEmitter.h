// A widget that throws small pictures about its rectangle while it is shown (a burst of coins, falling
// confetti): it starts over each time it is shown and stops when hidden. Particles live in the rectangle's
// own space, x and y from 0 to 1 (y up), so they follow the widget wherever the layout puts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

class ParticleEmitter : public Behaviour {
 public:
  /// Where new particles appear: anywhere in the rectangle, along its top edge, or at its centre.
  enum class Origin { Area, Top, Centre };

  struct Particle {
    Vec2 position;   // in the rectangle, 0..1, y up
    Vec2 velocity;   // rectangle widths across and heights up per second
    float age = 0, life = 1;
    float rotation = 0, spin = 0;  // degrees, degrees per second
    Color color = Color::White();
  };

  /// The picture of each particle; none draws plain squares.
  std::string sprite;
  Origin origin = Origin::Area;
  /// Particles at the start of each showing, then per second for `duration` seconds (0: for as long as shown).
  int burst = 0;
  float rate = 20;
  float duration = 0;
  int maxParticles = 200;
  /// Seconds a particle lives, between the two.
  Vec2 lifetime{1.5f, 2.5f};
  /// Starting speed (rectangle sizes per second: widths across, heights up) between the two, toward `angle` degrees (0 right,
  /// 90 up) give or take `spread` degrees.
  Vec2 speed{0.2f, 0.4f};
  float angle = 90, spread = 30;
  /// Added to the upward speed each second (negative pulls down).
  float gravity = 0;
  /// Size in pixels at birth and at death.
  float startSize = 24, endSize = 24;
  /// Each particle takes one of these colours; it fades out over the last quarter of its life.
  std::vector<Color> colors{Color::White()};

  const std::vector<Particle>& particles() const { return particles_; }
  /// Size and opacity of a particle now.
  float SizeOf(const Particle& p) const;
  float AlphaOf(const Particle& p) const;

  /// Moves the particles by `seconds` and makes the ones due (the frame's step calls it with its time).
  void Step(float seconds);
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Random01();
  void Emit();

  std::vector<Particle> particles_;
  float shown_ = 0;     // seconds since shown
  float owed_ = 0;      // particles due but not yet made
  uint64_t seed_ = 0x9E3779B97F4A7C15ull;  // its own numbers: the game's random sequence is left alone
};

}  // namespace engine
