// The presentation of a newly bought commander: the portrait springs in with the back key off, and
// after 1.1 seconds the confirm part, a sound and confetti appear and the back key confirms.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Account_CommanderGetPanel : public engine::Behaviour {
 public:
  /// Seconds before the confirm part appears.
  static constexpr float kAfterDelay = 1.1f;
  static constexpr float kPopDuration = 1.0f;

  void Init(int nCommanderCode);
  void Complete();
  void OnClick_Confirm();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_commanderImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Object* m_afterUIObj = nullptr;
  engine::Button* m_confirmButton = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Routine Co_Complete();
};
