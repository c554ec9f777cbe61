/*
 * Builds the tiles on the first opening and only refreshes them on later ones, then points the
 * large preview at the equipped castle. Each tile gets a pointer back to this tab, through which a
 * tap reaches Select and an equip reaches Refresh. Tiles read ownership and the equipped code from
 * Player when they refresh, so Player has to be changed before Refresh is called.
 */
#include "social/account/Account_Tower.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "social/account/Account_TowerObject.h"

void Account_Tower::Init() {
  // A null value marks the first opening. A chart that is not found is stored as an empty object,
  // which is not null, so a later opening takes the refresh branch.
  if (m_jd_CastleInfo.is_null()) {
    const nlohmann::json* chart = ChartManager::Instance().GetChart(kChart);
    m_jd_CastleInfo = chart ? *chart : nlohmann::json::object();
    Create_Tiles();
  } else {
    Refresh();
  }
  // Runs after both branches, so a castle previewed earlier by a tap gives way to the equipped
  // one.
  Select(Player::Instance().Get_EquippedCastleCode());
}

void Account_Tower::Create_Tiles() {
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sTileTemplate);
  if (!tpl) {
    engine::Log::Error("the tower tile template {0} is not in the asset package", m_sTileTemplate);
    return;
  }
  // The loop index serves as the castle code: the first tile is castle 0 and shows the sprite
  // Castle_Center_0.
  for (int code = 0; code < ChartCell::RowCount(&m_jd_CastleInfo); ++code) {
    engine::Object* made = tpl->Instantiate(m_contentTr ? m_contentTr : gameObject());
    auto* tile = made ? made->GetComponent<Account_TowerObject>() : nullptr;
    if (!tile) continue;
    tile->m_account_Tower = this;
    m_listAccountTowerObj.push_back(tile);
    tile->Init(code);
  }
  if (m_HCSC) m_HCSC->Resize(ChartCell::RowCount(&m_jd_CastleInfo));
}

void Account_Tower::Select(int nCode) {
  if (m_select_CastleImage) m_select_CastleImage->sprite = engine::Format("Castle_Center_{0}", nCode);
  for (engine::Image* barrier : {m_select_Barrier_L_Image, m_select_Barrier_R_Image})
    if (barrier) barrier->sprite = engine::Format("Castle_Barrier_{0}", nCode);
}

void Account_Tower::Refresh() {
  for (Account_TowerObject* tile : m_listAccountTowerObj) tile->Refresh();
}

bool Account_Tower::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sTileTemplate") return engine::prop::Read(value, m_sTileTemplate);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_HCSC") return ReadRef(value, m_HCSC);
  if (name == "m_select_CastleImage") return ReadRef(value, m_select_CastleImage);
  if (name == "m_select_Barrier_L_Image") return ReadRef(value, m_select_Barrier_L_Image);
  if (name == "m_select_Barrier_R_Image") return ReadRef(value, m_select_Barrier_R_Image);
  return Behaviour::SetProperty(name, value);
}
