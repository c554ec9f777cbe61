#include "lobby/card/LobbyCard_Purchase_AnimObject.h"

#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"

namespace {

/// The screen's centre: the world's origin under a camera, the full-screen show panel's centre on the
/// lobby's canvas.
engine::Vec3 Centre(const engine::Object* card) {
  const engine::Object* panel = card->parent();
  return panel ? panel->position() : engine::Vec3{0, 0, card->position().z};
}

}  // namespace

void LobbyCard_Purchase_AnimObject::Init(float startPos_x, float startPos_y) {
  engine::Object* card = gameObject();
  engine::Tween::KillAll(card);
  card->SetActive(true);
  card->setPosition({startPos_x, startPos_y, card->position().z});
  card->localEulerAngles = {0, 0, 0};
  m_fRotSpeed = kFirstTurnSeconds;
  m_nTurns = 0;
  engine::Tween::Move(card, Centre(card), kMoveSeconds).OnComplete([this] { Complete_Move(); });
}

void LobbyCard_Purchase_AnimObject::Complete_Move() { Turn(); }

void LobbyCard_Purchase_AnimObject::Turn() {
  engine::Object* card = gameObject();
  card->localEulerAngles = {0, 0, 0};
  engine::Tween::Rotate(card, {0, 360, 0}, m_fRotSpeed).SetEase(engine::Ease::Linear).OnComplete([this] {
    Complete_Rot();
  });
}

// The turn time is counted from the turns made, so five steps of 0.1 s end at exactly 0.
void LobbyCard_Purchase_AnimObject::Complete_Rot() {
  ++m_nTurns;
  m_fRotSpeed = kFirstTurnSeconds - kTurnStepSeconds * static_cast<float>(m_nTurns);
  if (m_fRotSpeed > kTurnStepSeconds * 0.5f) {
    Turn();
    return;
  }
  Release();
  if (m_panel) m_panel->Success_Animation();
}

void LobbyCard_Purchase_AnimObject::Release() { gameObject()->SetActive(false); }
