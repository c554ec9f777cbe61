// A blinking image: its alpha walks between two 8-bit limits in steps of 5, at most one step a frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"

class AlphaUpDown : public engine::Behaviour {
 public:
  engine::Image* m_image = nullptr;
  uint8_t m_bMaxAlpha = 255;
  uint8_t m_bMinAlpha = 0;
  uint8_t m_bCurrAlpha = 255;
  bool m_isAlphaUp = false;
  float m_fElpasedTime = 0;

  /// Shows the sprite at the maximum alpha and starts blinking downwards.
  void Init(const std::string& sprite);
  void Release();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Update() override;

 private:
  void Apply();
};
