/*
 * Runs the purchase show in three steps. Init hides the result group and sends the spinning card
 * off, the card calls Success_Animation when its turns run out, and OnClick_Confirm ends the show.
 * The reveal draws whatever ant code Init stored, so Init has to come first. The back key follows
 * the same path: it is off during the spin, confirms during the reveal, and goes back to the
 * detail page afterwards.
 */
#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"

#include "core/data/ItemCodeManager.h"
#include "core/services/AnimationController.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "lobby/card/CardFigure.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCard_Purchase_AnimObject.h"
#include "lobby/card/PossessionCard.h"

void LobbyCard_Purchase_AnimPanel::Awake() {
  // The spinning card reports its last turn through this pointer. Without it the card would vanish
  // at the end of the spin and the reveal would not follow.
  if (m_object) m_object->m_panel = this;
  if (m_confirmButton) m_confirmButton->onClick.AddListener([this] { OnClick_Confirm(); });
}

void LobbyCard_Purchase_AnimPanel::Init(int nCode) {
  m_nCode = nCode;
  UtilManager::Instance().Set_IsEscape(false);
  // The group may still be visible from an earlier show, because OnClick_Confirm hides only the
  // whole panel.
  if (m_uiGroup) m_uiGroup->SetActive(false);
  gameObject()->SetActive(true);
  if (m_object) {
    const engine::Vec3 start = m_objectStartPos ? m_objectStartPos->position() : engine::Vec3{};
    m_object->Init(start.x, start.y);
  }
}

void LobbyCard_Purchase_AnimPanel::Success_Animation() {
  if (m_uiGroup) m_uiGroup->SetActive(true);
  // Show_Figure can come back without a skeleton, so the looping idle on track 0 is started only
  // when there is one.
  if (auto* skeleton = card_view::Show_Figure(m_figure, m_figureHolder, "UI_Ant", m_nCode,
                                              ItemCodeManager::Get_Ant_CalcStar(1), 0))
    skeleton->state().SetAnimation(0, "Idle", true);
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_AntName(m_nCode);
  if (m_classImage)
    m_classImage->sprite = engine::Format("Icon_Class_{0}", static_cast<int>(ItemCodeManager::Get_Ant_Class(m_nCode)));
  // The list is a member and outlives a single show. Without the clear, a second show would play
  // 16 names, the first eight from the previous card.
  m_arrSprite.clear();
  const int grade = ItemCodeManager::Get_AntGrade(m_nCode);
  // A card of grade 3 gives the names "Compose_3_0" to "Compose_3_7".
  for (int i = 0; i < kFrameNum; ++i) m_arrSprite.push_back(engine::Format("Compose_{0}_{1}", grade, i));
  if (m_pang_animController) m_pang_animController->Play(m_arrSprite);
  SoundManager::Instance().Play_EffectSound("Reward_2", true);
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Confetti_2(true);
  UtilManager& util = UtilManager::Instance();
  // Undoes the lock set in Init. The handler is replaced as well, so that the back key does the
  // same as the confirm button.
  util.Set_IsEscape(true);
  util.Set_CurrEscape(UtilManager::void_void(this, &LobbyCard_Purchase_AnimPanel::OnClick_Confirm));
}

void LobbyCard_Purchase_AnimPanel::OnClick_Confirm() {
  if (m_pang_animController) m_pang_animController->Release();
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Confetti_2(false);
  gameObject()->SetActive(false);
  // What follows is for the page beneath: the back key closes the card detail again, and drag
  // paging is switched on.
  if (!m_cardDetail_Left) return;
  if (PossessionCard* list = m_cardDetail_Left->m_possessionCard)
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(list, &PossessionCard::OnClick_Close_DetailPanel));
  m_cardDetail_Left->Set_IsDragPaging(true);
}

bool LobbyCard_Purchase_AnimPanel::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool LobbyCard_Purchase_AnimPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_cardDetail_Left") return ReadRef(value, m_cardDetail_Left);
  if (name == "m_object") return ReadRef(value, m_object);
  if (name == "m_objectStartPos") return ReadRef(value, m_objectStartPos);
  if (name == "m_figureHolder") return ReadRef(value, m_figureHolder);
  if (name == "m_uiGroup") return ReadRef(value, m_uiGroup);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_classImage") return ReadRef(value, m_classImage);
  if (name == "m_pang_animController") return ReadRef(value, m_pang_animController);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  return Behaviour::SetProperty(name, value);
}
