// A frame-by-frame sprite animation on a UI image or a sprite renderer, on the frame time (it stops
// while the game is paused); after the last frame it hides its object or starts again.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"

class AnimationController : public engine::Behaviour {
 public:
  float m_fSpeed = 0.1f;  // seconds per frame
  bool m_isUI = false;
  bool m_isEnd_InActive = false;
  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  engine::Image* m_image = nullptr;
  std::vector<std::string> m_arrSprite;
  float m_fElpasedTime = 0;
  int m_nCurrIndex = 0;

  /// Shows frame 0 of these frames and starts.
  void Play(const std::vector<std::string>& frames);
  void Release();
  /// Passes through the frames so far: 1 once the frames have played through once.
  float NormalizedTime() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();
  int m_nLoops = 0;
};
