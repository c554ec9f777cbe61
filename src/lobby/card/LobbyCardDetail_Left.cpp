/*
 * Shows one ant, picked by m_nAntCode, and starts the dialogs that act on it. Open stores the code
 * and then runs the Init_ steps; each looks up the player's record again, so a single step can be
 * rerun after a change. The button handlers check their conditions first, then open a dialog or
 * panel and turn paging off, so that a swipe does not change the card underneath. The figure and
 * the animation number are static, hence shared by all detail panels.
 */
#include "lobby/card/LobbyCardDetail_Left.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AnimationController.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/card/CardFigure.h"
#include "lobby/card/CardProgress.h"
#include "lobby/card/LobbyCardDetail_Right.h"
#include "lobby/card/LobbyCardDialog.h"
#include "lobby/card/LobbyCardPurchase.h"
#include "lobby/card/LobbyCardUpgrade.h"
#include "lobby/card/LobbyCard_Purchase_AnimPanel.h"
#include "lobby/card/PossessionCard.h"
#include "lobby/gear/EquipmentEquip.h"

namespace {

// The position is the animation number, and Change_Animation relies on "Skill" being number 3.
// kAnimationNum has to match the length of this list.
const char* const kAnimations[] = {"Idle", "Walk", "Attack", "Skill"};
constexpr int kAnimationNum = 4;

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// The text is dropped when no notice controller exists.
void Toast(const std::string& text) {
  if (NoticeController* notices = NoticeController::Instance()) notices->Set_Notice(text);
}

}  // namespace

void LobbyCardDetail_Left::Awake() {
  Bind_Buttons();
  Make_SwipeArea();
}

void LobbyCardDetail_Left::Bind_Buttons() {
  // Takes the button's object, because the purchase and upgrade buttons are also shown and hidden
  // as objects. A null object or one without a Button is skipped.
  auto bind = [this](engine::Object* o, void (LobbyCardDetail_Left::*method)()) {
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([this, method] { (this->*method)(); });
  };
  bind(m_purchaseBtnObj, &LobbyCardDetail_Left::OnClick_Purchase);
  bind(m_upgradeBtnobj, &LobbyCardDetail_Left::OnClick_Upgrade);
  // The square opens the equip panel while no weapon is worn; a worn weapon's picture opens its card, and
  // the change button under it opens the panel.
  for (engine::Button* equip : {m_equipButton, m_weaponChangeButton})
    if (equip) equip->onClick.AddListener([this] { OnClick_Open_EquipEqupiment(); });
  if (m_weaponDetailButton) m_weaponDetailButton->onClick.AddListener([this] { OnClick_WeaponDetail(); });
  if (m_animationButton) m_animationButton->onClick.AddListener([this] { OnClick_Change_Animation(); });
}

Ant_Info* LobbyCardDetail_Left::Get_AntInfo() const { return Player::Instance().Get_AntInfo(m_nAntCode); }

// The code has to be stored first, since the steps below read it through m_nAntCode and
// Get_AntInfo. Paging comes back on here, after a dialog had turned it off.
void LobbyCardDetail_Left::Open(int nAntCode) {
  m_nAntCode = nAntCode;
  Init_Base();
  Init_LevelAndExp();
  Init_Piece();
  Init_EquippedWeapon();
  Init_Figure();
  Set_IsDragPaging(true);
}

void LobbyCardDetail_Left::Init_Base() {
  const int code = m_nAntCode;
  if (m_ant_GradePanel) m_ant_GradePanel->sprite = engine::Format("GradePanel_{0}", ItemCodeManager::Get_AntGrade(code));
  if (m_antImage) m_antImage->sprite = engine::Format("Icon_Ant_{0}", code);
  if (m_antClassImage)
    m_antClassImage->sprite = engine::Format("Icon_Class_{0}", static_cast<int>(ItemCodeManager::Get_Ant_Class(code)));
  if (m_nameText) m_nameText->text = ItemCodeManager::Get_AntName(code);
  if (m_explanationText) m_explanationText->text = ItemCodeManager::Get_Ant_SkillExp_Lobby(code);
}

void LobbyCardDetail_Left::Init_LevelAndExp() {
  // Without a record the level and bar keep what they showed before.
  if (const Ant_Info* info = Get_AntInfo())
    card_view::Show_LevelAndExp(*info, m_levelText, m_expProgressImage, m_expProgressText);
}

void LobbyCardDetail_Left::Init_Piece() {
  const Ant_Info* info = Get_AntInfo();
  if (!info) return;
  if (m_pieceNumText) m_pieceNumText->text = UtilManager::CalcMoneyToString(info->nPiece);
  // Below the top level exactly one of the two buttons shows, depending on ownership; at the top
  // level both are hidden.
  const bool below = info->nLevel < ItemCodeManager::m_nAntMaxLevel;
  Show(m_upgradeBtnobj, below && info->isPossession);
  Show(m_purchaseBtnObj, below && !info->isPossession);
}

void LobbyCardDetail_Left::Init_EquippedWeapon() {
  const Ant_Info* info = Get_AntInfo();
  // A negative id means no weapon is worn. An id that finds no equipment is treated the same way,
  // so the unequipped square shows.
  const Equipment* weapon =
      info && info->nEquipWeaponUUID >= 0 ? Player::Instance().Get_EquipmentOfUUID(info->nEquipWeaponUUID) : nullptr;
  Show(m_weapon_UnequippedObj, !weapon);
  Show(m_weapon_EquippedObj, weapon != nullptr);
  // Grade 0 stands for no weapon and gives "GradePanel_0". The weapon picture keeps its last
  // sprite in that case.
  const int grade = weapon ? weapon->Get_Grade() : 0;
  if (m_weapon_Gradepanel) m_weapon_Gradepanel->sprite = engine::Format("GradePanel_{0}", grade);
  if (weapon && m_weaponImage) m_weaponImage->sprite = engine::Format("Weapon_{0}_{1}", weapon->Get_AntCode(), grade);
}

void LobbyCardDetail_Left::Init_Figure() {
  const Ant_Info* info = Get_AntInfo();
  const Equipment* weapon =
      info && info->nEquipWeaponUUID >= 0 ? Player::Instance().Get_EquipmentOfUUID(info->nEquipWeaponUUID) : nullptr;
  // The star is fixed at 1, so the figure wears "Level/Level_1" whatever the ant's level; with no
  // weapon it wears "Weapon/Weapon_0".
  card_view::Show_Figure(m_figure, m_skeletonUIPos, "UI_Ant_Lobby", m_nAntCode, 1, weapon ? weapon->Get_Grade() : 0);
  // The number outlives this panel's card, so it is set back to "Idle" before the new figure
  // plays.
  m_nAnimationNum = 0;
  Change_Animation();
}

void LobbyCardDetail_Left::Change_Animation() {
  engine::Object* figure = m_figure.live();
  auto* skeleton = figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (!skeleton) return;
  const char* name = kAnimations[m_nAnimationNum];
  const engine::SkeletonData* data = skeleton->skeleton().data();
  // Only "Skill" is tested, as an ant may lack it. The step then moves on from 3 to 0 and plays
  // "Idle", so the two methods call each other at most once more and cannot loop.
  if (m_nAnimationNum == 3 && (!data || !data->FindAnimation(name))) {
    OnClick_Change_Animation();
    return;
  }
  // Plays on track 0 and repeats until another animation replaces it.
  skeleton->state().SetAnimation(0, name, true);
}

void LobbyCardDetail_Left::OnClick_Change_Animation() {
  // Wraps round: 0, 1, 2, 3, then 0 again.
  m_nAnimationNum = (m_nAnimationNum + 1) % kAnimationNum;
  Change_Animation();
}

void LobbyCardDetail_Left::OnClick_Purchase() {
  const Ant_Info* info = Get_AntInfo();
  // Ownership is tested again at the click, because the button's visibility only reflects the last
  // Init_Piece.
  if (!info || info->isPossession || !m_lobbyCardPurchase) return;
  m_lobbyCardPurchase->Init(m_nAntCode);
  Set_IsDragPaging(false);
}

void LobbyCardDetail_Left::OnClick_Upgrade() {
  const Ant_Info* info = Get_AntInfo();
  if (!info || !m_lobbyCardUpgrade) return;
  // Holding exactly the need is enough: 10 pieces pass a need of 10, 9 bring the notice. The top
  // level is not tested here; Init_Piece hides the button there.
  if (info->nPiece < ItemCodeManager::Get_Ant_NeedExp(info->nLevel, info->nGrade)) {
    card_view::Toast_Text(kNotEnoughPiecesText);
    return;
  }
  // The dialog gets the level and grade as they are at the click.
  m_lobbyCardUpgrade->Init(m_nAntCode, info->nLevel, info->nGrade);
  Set_IsDragPaging(false);
}

void LobbyCardDetail_Left::OnClick_Open_EquipEqupiment() {
  const Ant_Info* info = Get_AntInfo();
  Player& player = Player::Instance();
  // The tests run in order and the first that fails gives the only notice: ownership, account
  // level, then having any equipment for this ant. An account level equal to the minimum passes.
  // The panel is fetched in the last condition, so it is not made before the others have passed.
  if (!info || !info->isPossession) {
    card_view::Toast_Text(kNotOwnedText);
  } else if (player.Get_AccountLevel() < ItemCodeManager::Get_Equipment_MinEquipLevel()) {
    Toast(engine::Format(LanguageManager::Get_Text(kAccountLevelText), ItemCodeManager::Get_Equipment_MinEquipLevel()));
  } else if (player.Get_PossessionEquipmentNum_AntCode(m_nAntCode) == 0) {
    card_view::Toast_Text(kNoEquipmentText);
  } else if (EquipmentEquip* panel = Get_EquipmentEquip()) {
    panel->Open(player.Get_EquipmentOfUUID(info->nEquipWeaponUUID), m_nAntCode);
    Set_IsDragPaging(false);
  }
}

// The panel covers the whole card page, above the detail.
EquipmentEquip* LobbyCardDetail_Left::Get_EquipmentEquip() {
  // Made once and then kept. Without m_possessionCard there is no parent to put it under, so the
  // result is null and the caller opens nothing.
  if (m_equipmentEquip || !m_possessionCard) return m_equipmentEquip;
  auto tpl = AssetBundleManager::Instance().LoadGameObject("UI_EquipmentEquip");
  m_equipmentEquip = tpl ? tpl->Instantiate(m_possessionCard->gameObject())->GetComponent<EquipmentEquip>() : nullptr;
  // The pointer stays null after a failure, so the next click tries again. On success the panel
  // gets a pointer back to this detail.
  if (!m_equipmentEquip) engine::Log::Error("the weapon equip panel UI_EquipmentEquip is not in the asset package");
  else m_equipmentEquip->m_cardDetail_Left = this;
  return m_equipmentEquip;
}

void LobbyCardDetail_Left::OnClick_WeaponDetail() {
  const Ant_Info* info = Get_AntInfo();
  EquipmentController* equipments = EquipmentController::Instance();
  // m_possessionCard is required because the close action handed over below is bound to it.
  if (!info || info->nEquipWeaponUUID < 0 || !equipments || !m_possessionCard) return;
  equipments->Open_MoreInformation(info->nEquipWeaponUUID,
                                   UtilManager::void_void(m_possessionCard, &PossessionCard::OnClick_Close_DetailPanel));
  Set_IsDragPaging(false);
}

// Fills the members from template values by name. The keys are plain strings, so a renamed member
// must keep its old key or the templates must change with it; a name not listed goes to the base
// class.
bool LobbyCardDetail_Left::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_possessionCard") return ReadRef(value, m_possessionCard);
  if (name == "m_cardDetail_Right") return ReadRef(value, m_cardDetail_Right);
  if (name == "m_ant_GradePanel") return ReadRef(value, m_ant_GradePanel);
  if (name == "m_antImage") return ReadRef(value, m_antImage);
  if (name == "m_antClassImage") return ReadRef(value, m_antClassImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_explanationText") return ReadRef(value, m_explanationText);
  if (name == "m_pieceNumText") return ReadRef(value, m_pieceNumText);
  if (name == "m_expProgressImage") return ReadRef(value, m_expProgressImage);
  if (name == "m_expProgressText") return ReadRef(value, m_expProgressText);
  if (name == "m_purchaseBtnObj") return ReadRef(value, m_purchaseBtnObj);
  if (name == "m_upgradeBtnobj") return ReadRef(value, m_upgradeBtnobj);
  if (name == "m_weapon_UnequippedObj") return ReadRef(value, m_weapon_UnequippedObj);
  if (name == "m_weapon_EquippedObj") return ReadRef(value, m_weapon_EquippedObj);
  if (name == "m_weapon_Gradepanel") return ReadRef(value, m_weapon_Gradepanel);
  if (name == "m_weaponImage") return ReadRef(value, m_weaponImage);
  if (name == "m_equipButton") return ReadRef(value, m_equipButton);
  if (name == "m_weaponDetailButton") return ReadRef(value, m_weaponDetailButton);
  if (name == "m_weaponChangeButton") return ReadRef(value, m_weaponChangeButton);
  if (name == "m_animationButton") return ReadRef(value, m_animationButton);
  if (name == "m_skeletonUIPos") return ReadRef(value, m_skeletonUIPos);
  if (name == "m_lobbyCardPurchase") return ReadRef(value, m_lobbyCardPurchase);
  if (name == "m_lobbyCardUpgrade") return ReadRef(value, m_lobbyCardUpgrade);
  if (name == "m_purchaseAnimPanel") return ReadRef(value, m_purchaseAnimPanel);
  if (name == "m_levelupAnimation") return ReadRef(value, m_levelupAnimation);
  // The two swipe sizes are plain numbers, so they go through Read and not ReadRef; without them
  // the header's 4.5 and 3.0 stay.
  if (name == "m_fSwipeAreaHalfWidth") return engine::prop::Read(value, m_fSwipeAreaHalfWidth);
  if (name == "m_fSwipeAreaHalfHeight") return engine::prop::Read(value, m_fSwipeAreaHalfHeight);
  return Behaviour::SetProperty(name, value);
}
