/*
 * Fills one grid tile from a chart row and the player's record of that card. Init can be repeated
 * after the record changes: the art is set on the first call, while level, pieces, lock and edge
 * are brought up to date on later ones too. Its answer comes from Get_Possible_Levelup, which also
 * switches the edge. A click hands the card's code to PossessionCard.
 */
#include "lobby/card/LobbyCardObject.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/ui/AlphaUpDown.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardProgress.h"
#include "lobby/card/PossessionCard.h"

namespace {

void Set_Sprite(engine::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void LobbyCardObject::Awake() {
  if (m_selectButton) m_selectButton->onClick.AddListener([this] { OnClick_Select(); });
}

bool LobbyCardObject::Init(int nIndex) {
  const int code = ItemCodeManager::Get_Ant_IndexToCode(nIndex);
  // The code -1 marks a tile not filled yet. A tile therefore belongs to one card: a later call
  // with another row would change the code and level but keep the first card's art.
  if (m_nAntCode == -1) Init_BaseInformation(code);
  // Must be set before Record(), which looks the player's record up by this member.
  m_nAntCode = code;
  const Ant_Info* info = Record();
  // With no record the tile is locked and its edge released; the level and piece texts stay as
  // they were.
  if (!info) {
    if (m_lockPanel) m_lockPanel->SetActive(true);
    if (m_edgePanel) m_edgePanel->Release();
    return false;
  }
  card_view::Show_LevelAndExp(*info, m_levelText, m_expImage, m_expProgressText);
  // A record can exist for a card that is not owned, so the lock follows isPossession and not the
  // mere presence of a record.
  if (m_lockPanel) m_lockPanel->SetActive(!info->isPossession);
  return Get_Possible_Levelup();
}

// The sprite names are built from numbers: grade 2 gives Card_BG_2, and the class icon uses the
// enum's integer value, so renumbering the classes would change which icon is asked for.
void LobbyCardObject::Init_BaseInformation(int nAntCode) {
  const int grade = ItemCodeManager::Get_AntGrade(nAntCode);
  const auto cls = ItemCodeManager::Get_Ant_Class(nAntCode);
  Set_Sprite(m_GradeBGImage, engine::Format("Card_BG_{0}", grade));
  Set_Sprite(m_frameImage, engine::Format("Card_Unit_BG_{0}", grade));
  Set_Sprite(m_antImage, engine::Format("Icon_Ant_{0}", nAntCode));
  Set_Sprite(m_namePanel, engine::Format("Card_Name_{0}", grade));
  Set_Sprite(m_classImage, engine::Format("Icon_Class_{0}", static_cast<int>(cls)));
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_AntName(nAntCode);
  if (m_classText) m_classText->text = ItemCodeManager::Get_ClassToString(cls);
}

// More than a query: each call also starts or releases the edge, so the edge matches the answer
// returned.
bool LobbyCardObject::Get_Possible_Levelup() {
  const Ant_Info* info = Record();
  if (!info || !card_view::Can_Upgrade(*info)) {
    if (m_edgePanel) m_edgePanel->Release();
    return false;
  }
  if (m_edgePanel) m_edgePanel->Init(engine::Format("CardEdge_{0}", info->nGrade));
  return true;
}

void LobbyCardObject::OnClick_Select() {
  // Needs a record but not ownership, so a locked card that has a record can be selected too.
  if (m_possessionCard && Record()) m_possessionCard->Select(m_nAntCode);
}

const Ant_Info* LobbyCardObject::Record() const { return Player::Instance().Get_AntInfo(m_nAntCode); }

bool LobbyCardObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_edgePanel") return ReadRef(value, m_edgePanel);
  if (name == "m_GradeBGImage") return ReadRef(value, m_GradeBGImage);
  if (name == "m_frameImage") return ReadRef(value, m_frameImage);
  if (name == "m_antImage") return ReadRef(value, m_antImage);
  if (name == "m_namePanel") return ReadRef(value, m_namePanel);
  if (name == "m_classImage") return ReadRef(value, m_classImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_classText") return ReadRef(value, m_classText);
  if (name == "m_expImage") return ReadRef(value, m_expImage);
  if (name == "m_expProgressText") return ReadRef(value, m_expProgressText);
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
