/*
 * Turns one queued notice into text, icon and layout and runs the toast from showing to pooling.
 * Init fills the layout, places the toast and starts the Life timer, which ends in Release;
 * Release_Direct is the quick way out when room is needed at once. Both end in InActive, which
 * sets the pooled flag and lowers the feed's shown count, so the feed must raise that count once
 * for each Init.
 */
#include "battle/GetItemObject.h"

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/data/TextColor.h"
#include "core/services/SoundManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kRedJellyText = 104;
constexpr int kJellyPieceText = 105;
constexpr int kObtainedText = 504;
constexpr int kActivatedText = 536;
constexpr int kSynergyText = 3050;
constexpr int kNewSynergyText = 3053;
constexpr float kSlideTime = 0.1f;
constexpr float kFadeInSpeed = 3;
constexpr float kFadeOutSpeed = 2;

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

std::string Field(const std::vector<std::string>& fields, size_t i) { return i < fields.size() ? fields[i] : ""; }

int IntField(const std::vector<std::string>& fields, size_t i) { return ChartCell::ToInt(Field(fields, i)); }

}  // namespace

void GetItemObject::Init(const GetItemController::stGetItemInfo& notice, engine::Vec3 startPos, engine::Vec3 slidePos,
                         float life) {
  Check_ItemType(notice);
  // A rise left from the toast's last showing would pull it to an old height, so it is stopped
  // before the new position is set.
  m_rise.Kill();
  engine::Object* o = gameObject();
  o->setPosition(startPos);
  o->localPosition.z = 0;
  // Up adds to this target, so it must start from the height of this showing.
  m_fTargetY = o->localPosition.y;
  // The tween moves in the parent's space, so the slide position's world x is converted first;
  // without a parent the two are the same.
  const float slideX = o->parent() ? o->parent()->InverseTransformPoint(slidePos).x : slidePos.x;
  engine::Tween::LocalMoveX(o, slideX, kSlideTime);
  m_isPool = false;
  o->IsPool = false;
  if (m_canvasGroupController) m_canvasGroupController->Alpha_Up(kFadeInSpeed);
  else o->SetActive(true);
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("Reward_1", true);
  // Ends a Life timer still running from before, which would otherwise release this new showing
  // too early.
  StopAllCoroutines();
  StartCoroutine(Life(life));
}

engine::Routine GetItemObject::Life(float seconds) {
  co_await engine::WaitSeconds(seconds);
  Release();
}

void GetItemObject::Check_ItemType(const GetItemController::stGetItemInfo& notice) {
  using Kind = GetItemController::eItemType;
  const std::vector<std::string> fields = ChartCell::Split(notice.m_sData, '/');
  Show_Layout(true, false, false);
  switch (notice.m_eItemType) {
    case Kind::E_RED_JELLY:
    case Kind::E_JELLY_PIECE: {
      const bool red = notice.m_eItemType == Kind::E_RED_JELLY;
      SetText(m_noticeText, engine::Format("{0} x{1} {2}!", LanguageManager::Get_Text(red ? kRedJellyText : kJellyPieceText),
                                           Field(fields, 0), LanguageManager::Get_Text(kObtainedText)));
      if (m_itemIcon) m_itemIcon->sprite = red ? "RJ" : "JP";
      break;
    }
    case Kind::E_CARD: {
      // Data is grade, star and code: "2/3/1001" colours the name by grade 2, shows only the mark
      // at index 3 and takes the picture Icon_Ant_1001.
      Show_Layout(false, false, true);
      const int star = IntField(fields, 1);
      const int code = IntField(fields, 2);
      SetText(m_cardNameText, engine::Format("<color=#{0}>{1}</color> {2}!", TextColor::Get_GradeColorToSting(IntField(fields, 0)),
                                             ItemCodeManager::Get_AntName(code), LanguageManager::Get_Text(kObtainedText)));
      if (m_cardPicture) m_cardPicture->sprite = "Icon_Ant_" + std::to_string(code);
      for (size_t i = 0; i < m_arrStarObj.size(); ++i) Show(m_arrStarObj[i], static_cast<int>(i) == star);
      break;
    }
    case Kind::E_SCROLL: {
      // Data is grade then code; the icon follows the grade, so "2/5" gives Scroll_2, while a
      // relic's icon below follows its code.
      const int grade = IntField(fields, 0);
      Fill_Named(TextColor::Get_GradeColorToSting(grade), ItemCodeManager::Get_Scroll_Name(IntField(fields, 1)),
                 kObtainedText, "Scroll_" + std::to_string(grade));
      break;
    }
    case Kind::E_RELIC: {
      const int code = IntField(fields, 1);
      Fill_Named(TextColor::Get_GradeColorToSting(IntField(fields, 0)), ItemCodeManager::Get_Relic_Name(code),
                 kActivatedText, "Relic_" + std::to_string(code));
      break;
    }
    case Kind::E_NEW_SYNERGY:
      Show_Layout(false, true, false);
      SetText(m_wideText, LanguageManager::Get_Text(kNewSynergyText));
      break;
    case Kind::E_SYNERGY_ACIVATE:
      Show_Layout(false, true, false);
      SetText(m_wideText, engine::Format("No.{0} {1} {2}!", Field(fields, 0), LanguageManager::Get_Text(kSynergyText),
                                         LanguageManager::Get_Text(kActivatedText)));
      break;
    case Kind::E_ONLY_TEXT:
      Show_Layout(false, true, false);
      // The text is used whole, so a "/" in it is shown and does not split it.
      SetText(m_wideText, notice.m_sData);
      break;
  }
}

void GetItemObject::Fill_Named(const std::string& colour, const std::string& name, int doneText, const std::string& icon) {
  SetText(m_noticeText, engine::Format("<color=#{0}>{1}</color> {2}!", colour, name, LanguageManager::Get_Text(doneText)));
  if (m_itemIcon) m_itemIcon->sprite = icon;
}

void GetItemObject::Show_Layout(bool normal, bool wide, bool card) {
  if (m_noticeText) Show(m_noticeText->gameObject(), normal);
  if (m_itemIcon) Show(m_itemIcon->gameObject(), normal);
  if (m_wideText) Show(m_wideText->gameObject(), wide);
  Show(m_cardObj, card);
}

// With a step of 75, two rises in quick succession from height 0 set targets 75 and 150, even if
// the first tween had only reached 30.
void GetItemObject::Up(float rise) {
  // Rises from where the last rise was headed, so toasts of one burst still end a full step apart.
  m_fTargetY += rise;
  m_rise.Kill();
  gameObject()->localPosition.z = 0;
  m_rise = engine::Tween::LocalMoveY(gameObject(), m_fTargetY, kSlideTime);
}

// The toast stays unpooled while it fades, so it still counts as shown and still scrolls until the
// fade's callback pools it.
void GetItemObject::Release() {
  StopAllCoroutines();
  if (m_canvasGroupController) m_canvasGroupController->Alpha_Down(kFadeOutSpeed, UtilManager::void_void(this, &GetItemObject::InActive));
  else InActive();
}

void GetItemObject::Release_Direct() {
  StopAllCoroutines();
  if (m_canvasGroupController) m_canvasGroupController->Direct_Alpha_Down(UtilManager::void_void(this, &GetItemObject::InActive));
  else InActive();
}

// A direct release can follow a fade already under way, so this may be reached twice; a second -1
// would let the feed show more toasts than its limit.
void GetItemObject::InActive() {
  if (m_isPool) return;  // given back once per showing
  m_isPool = true;
  gameObject()->IsPool = true;
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_EnableGetItemObj(-1);
}
