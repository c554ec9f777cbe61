// The show after a card purchase: the card spins in with the back key off, then the ant is revealed with
// its name, class and a burst of frames and confetti, and the back key confirms.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class AnimationController;
class LobbyCardDetail_Left;
class LobbyCard_Purchase_AnimObject;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LobbyCard_Purchase_AnimPanel : public engine::Behaviour {
 public:
  static constexpr int kFrameNum = 8;

  void Init(int nCode);
  void Success_Animation();
  void OnClick_Confirm();
  bool Get_IsOpen() const;
  engine::Object* Get_Figure() const { return m_figure.live(); }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  LobbyCardDetail_Left* m_cardDetail_Left = nullptr;
  int m_nCode = -1;
  LobbyCard_Purchase_AnimObject* m_object = nullptr;
  engine::Object* m_objectStartPos = nullptr;
  engine::Object* m_figureHolder = nullptr;
  engine::Object* m_uiGroup = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_classImage = nullptr;
  AnimationController* m_pang_animController = nullptr;
  engine::Button* m_confirmButton = nullptr;
  std::vector<std::string> m_arrSprite;

 protected:
  void Awake() override;

 private:
  engine::ObjectRef m_figure;
};
