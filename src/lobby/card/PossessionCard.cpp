/*
 * Switches the collection page between its tile list and the detail of one card, and moves the
 * back key along with it. Tiles are made once and later only refilled, each from its own position
 * in the list, so that position is the link between a tile and its card record. Closing the detail
 * runs Init again, which redraws the tiles, so changes made in the detail can show in the list.
 */
#include "lobby/card/PossessionCard.h"

#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "lobby/LobbyCardController.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDetail_Right.h"
#include "lobby/card/LobbyCardObject.h"

void PossessionCard::Init() {
  const int n = Player::Instance().Get_Dic_AntInfo_Num();
  // The number of tiles is fixed by the record count at the first call. Later calls skip this
  // block and only refill what exists.
  if (!m_isCreated) {
    m_isCreated = true;
    if (n > 0) Create_Tiles(n);
  }
  for (size_t i = 0; i < m_listLobbyCardObejct.size(); ++i) m_listLobbyCardObejct[i]->Init(static_cast<int>(i));
  Show_List();
}

void PossessionCard::Create_Tiles(int n) {
  // The template is loaded once and copied n times. If it cannot be loaded, the error is logged
  // and the list stays empty, which the loops elsewhere accept.
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_lobbyCardObjectPrefab);
  if (!tpl) {
    engine::Log::Error("the card tile template {0} is not in the asset package", m_lobbyCardObjectPrefab);
    return;
  }
  for (int i = 0; i < n; ++i) {
    engine::Object* o = tpl->Instantiate(m_contentTr ? m_contentTr : gameObject());
    if (auto* tile = o->GetComponent<LobbyCardObject>()) {
      // The tile gets its owner before its first Init, which runs only after Create_Tiles has
      // returned.
      tile->m_possessionCard = this;
      // Tiles are added in the order they are made, so tile 0 shows record 0 and tile 1 shows
      // record 1.
      m_listLobbyCardObejct.push_back(tile);
    }
  }
}

void PossessionCard::Show_List() {
  if (m_possessionScrollViewObj) m_possessionScrollViewObj->SetActive(true);
  if (m_detailPanelObj) m_detailPanelObj->SetActive(false);
}

void PossessionCard::Select(int nAntCode) {
  if (m_possessionScrollViewObj) m_possessionScrollViewObj->SetActive(false);
  if (m_detailPanelObj) m_detailPanelObj->SetActive(true);
  if (m_cardDetail_Left) m_cardDetail_Left->Open(nAntCode);
  if (m_cardDetail_Right) m_cardDetail_Right->Open(nAntCode);
  // While the detail is open, the back key returns to the list instead of closing the whole
  // window.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &PossessionCard::OnClick_Close_DetailPanel));
}

void PossessionCard::OnClick_Close_DetailPanel() {
  Init();
  if (m_cardDetail_Left) m_cardDetail_Left->Set_IsDragPaging(false);
  // The list is showing again, so the back key must now close the window. Left alone, it would go
  // on calling this method.
  if (LobbyCardController* window = LobbyCardController::Instance())
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(window, &LobbyCardController::Close));
}

void PossessionCard::Refresh_LobbyCardObject(int nIndex) {
  // With 40 tiles, indexes 0 to 39 redraw their tile, while -1 and 40 are ignored.
  if (nIndex >= 0 && nIndex < static_cast<int>(m_listLobbyCardObejct.size())) m_listLobbyCardObejct[nIndex]->Init(nIndex);
}

bool PossessionCard::Get_IsDetailOpen() const { return m_detailPanelObj && m_detailPanelObj->activeSelf(); }

bool PossessionCard::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_lobbyCardObjectPrefab") return engine::prop::Read(value, m_lobbyCardObjectPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_possessionScrollViewObj") return ReadRef(value, m_possessionScrollViewObj);
  if (name == "m_detailPanelObj") return ReadRef(value, m_detailPanelObj);
  if (name == "m_cardDetail_Left") return ReadRef(value, m_cardDetail_Left);
  if (name == "m_cardDetail_Right") return ReadRef(value, m_cardDetail_Right);
  return Behaviour::SetProperty(name, value);
}
