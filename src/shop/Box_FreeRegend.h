// The free legend claim of one gacha family: every draw of the family's lobby offers counts, and each
// time the count reaches the objective the player may claim one free item of the legend grade (3). The
// panel sits on the family's strip; it shows the progress, and a claim takes the objective off the
// count, draws the item into the reward popup and saves. Every live panel is known, so the draw engine
// can redraw the panels of the family it counted for.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class GachaStrip;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Box_FreeRegend : public engine::Behaviour {
 public:
  static constexpr int kLegendGrade = 3;
  static constexpr int kStorageFullText = 55;
  static constexpr const char* kBonusName = "Free Gacha Legend";

  Box_FreeRegend() { Live().push_back(this); }
  ~Box_FreeRegend() override { std::erase(Live(), this); }

  /// Finds the panel's parts under its layout; false (logged) when one is missing.
  bool Bind(engine::Object* root);
  /// Redraws the bar, the count text, the claim button and the lock panel from the family's count.
  virtual void Refresh();
  /// Cards: always; gear: room for one more item of the family.
  bool Check_Storage() const;
  /// The claim: the objective off the count, one legend item drawn into the popup, and a save.
  void OnClick_GetButton();
  void Success_DataSave();

  /// Every live panel of the family redraws its progress.
  static void Refresh_Family(Player::eGachaType type) {
    const std::vector<Box_FreeRegend*> panels = Live();  // a redraw may add or remove panels
    for (Box_FreeRegend* panel : panels)
      if (panel->m_eGachaType == type) panel->Refresh();
  }

  /// Set per panel by the strip that holds it.
  Player::eGachaType m_eGachaType = Player::eGachaType::E_CARD;
  int m_nObjective = 300;
  GachaStrip* m_strip = nullptr;

  engine::Image* m_progressImage = nullptr;
  engine::Text* m_progressText = nullptr;
  engine::Button* m_GetButton = nullptr;
  engine::Object* m_lockPanel = nullptr;
  /// The reward popup's back action, chosen at claim time.
  UtilManager::void_void m_escapeMethod;

 private:
  static std::vector<Box_FreeRegend*>& Live() {
    static std::vector<Box_FreeRegend*> live;
    return live;
  }
  /// Expires with the panel, so that a save completing later finds nothing to run.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
