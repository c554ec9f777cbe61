/*
 * Sets up one level row and hands each of its option buttons the commander, the level and its own
 * index. The buttons report back during that setup: one that finds its reached level without a
 * choice switches the row's mark on, and while the mark is visible they blink. Init can be
 * repeated on the same row for another commander or after a choice.
 */
#include "social/commander/Account_CommanderCharacteristic.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/commander/Account_CommanderCharacteristicBtn.h"

namespace {

/// Every fifth level offers the commander's own options.
constexpr int kPrivateLevelStep = 5;

}  // namespace

void Account_CommanderCharacteristic::Init(int nCommanderCode, int nLevel) {
  m_nCommanderCode = nCommanderCode;
  m_nLevel = nLevel;
  if (m_levelText) m_levelText->text = engine::Format("Lv.{0}", nLevel);
  // Must come before the buttons are set up, since their Init may switch the mark on again.
  Enable_Alarm(false);
  // Levels 5 and 10 get CharacteristicPanel_1, level 7 gets CharacteristicPanel_0.
  if (m_panelImage)
    m_panelImage->sprite = nLevel % kPrivateLevelStep == 0 ? "CharacteristicPanel_1" : "CharacteristicPanel_0";
  // The position in the array is the option's index, which the button uses for its chart columns
  // and for the stored choice.
  for (size_t k = 0; k < m_arrCharacteristicBtn.size(); ++k)
    m_arrCharacteristicBtn[k]->Init(this, nCommanderCode, nLevel, static_cast<int>(k));
}

void Account_CommanderCharacteristic::Enable_Alarm(bool on) { shop_ui::Show(m_alarmObj, on); }

bool Account_CommanderCharacteristic::Get_Enable_Alarm() const { return m_alarmObj && m_alarmObj->activeSelf(); }

bool Account_CommanderCharacteristic::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_panelImage") return ReadRef(value, m_panelImage);
  if (name == "m_arrCharacteristicBtn") return engine::prop::ReadRefs(value, m_arrCharacteristicBtn);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  return Behaviour::SetProperty(name, value);
}
