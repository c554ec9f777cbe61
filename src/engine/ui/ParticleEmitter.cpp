/*
 * Runs a small particle simulation. OnEnable empties the list and makes the burst; Update then
 * hands each frame's unscaled time to Step, which ages and moves the particles, drops the expired
 * ones and emits those now due. Emit draws the starting values from Random01, while SizeOf and
 * AlphaOf derive the look from age over life on request. OnEnable leaves the random seed alone, so
 * a later showing continues the sequence instead of repeating it.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Property.h"
#include "engine/Time.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// A xorshift step whose top 24 bits, divided by 2^24, fit a float exactly, so the result is at
// least 0 and below 1. The seed must not be zero, or it would stay zero.
float ParticleEmitter::Random01() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 7;
  seed_ ^= seed_ << 17;
  return static_cast<float>(seed_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::OnEnable() {
  particles_.clear();
  shown_ = 0;
  owed_ = 0;
  for (int i = 0; i < burst; ++i) Emit();
}

void ParticleEmitter::OnDisable() { particles_.clear(); }

// Effects play on while the game is paused for them, so they run on the unscaled clock.
void ParticleEmitter::Update() { Step(Time::unscaledDeltaTime()); }

void ParticleEmitter::Emit() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  switch (origin) {
    case Origin::Area: p.position = {Random01(), Random01()}; break;
    case Origin::Top: p.position = {Random01(), 1}; break;
    case Origin::Centre: p.position = {0.5f, 0.5f}; break;
  }
  // With angle 90 and spread 30 this lies between 60 and 120 degrees, converted to radians.
  const float a = (angle + (Random01() * 2 - 1) * spread) * kPi / 180;
  const float v = speed.x + (speed.y - speed.x) * Random01();
  p.velocity = {std::cos(a) * v, std::sin(a) * v};
  // The floor keeps life above zero, since SizeOf and AlphaOf divide by it.
  p.life = std::max(0.05f, lifetime.x + (lifetime.y - lifetime.x) * Random01());
  p.rotation = Random01() * 360;
  p.spin = (Random01() * 2 - 1) * 180;
  if (!colors.empty()) p.color = colors[std::min(colors.size() - 1, static_cast<size_t>(Random01() * colors.size()))];
  particles_.push_back(p);
}

void ParticleEmitter::Step(float seconds) {
  if (seconds <= 0) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y += gravity * seconds;
    p.position = p.position + p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  shown_ += seconds;
  if (duration > 0 && shown_ > duration) return;
  owed_ += rate * seconds;
  // The fraction carries over: at rate 20 and steps of 0.02 s, owed_ grows by 0.4, so the third
  // step makes one particle and leaves 0.2. Particles refused at maxParticles are still counted
  // off, so no backlog bursts out later.
  for (; owed_ >= 1; owed_ -= 1) Emit();
}

float ParticleEmitter::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  return startSize + (endSize - startSize) * t;
}

float ParticleEmitter::AlphaOf(const Particle& p) const {
  const float left = 1 - std::clamp(p.age / p.life, 0.0f, 1.0f);
  // With life 2 and age 1.75, left is 0.125 and the colour's alpha is halved.
  return p.color.a * std::min(1.0f, left * 4);
}

bool ParticleEmitter::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "sprite") return prop::Read(value, sprite);
  if (name == "origin") return prop::Read(value, origin);
  if (name == "burst") return prop::Read(value, burst);
  if (name == "rate") return prop::Read(value, rate);
  if (name == "duration") return prop::Read(value, duration);
  if (name == "maxParticles") return prop::Read(value, maxParticles);
  if (name == "lifetime") return prop::Read(value, lifetime);
  if (name == "speed") return prop::Read(value, speed);
  if (name == "angle") return prop::Read(value, angle);
  if (name == "spread") return prop::Read(value, spread);
  if (name == "gravity") return prop::Read(value, gravity);
  if (name == "startSize") return prop::Read(value, startSize);
  if (name == "endSize") return prop::Read(value, endSize);
  if (name == "colors") {
    if (!value.is_array() || value.empty()) return false;
    // Filled aside so that one bad entry leaves the current colours as they were.
    std::vector<Color> list;
    for (const auto& item : value) {
      Color c;
      if (!prop::Read(item, c)) return false;
      list.push_back(c);
    }
    colors = std::move(list);
    return true;
  }
  return false;
}

}  // namespace engine
