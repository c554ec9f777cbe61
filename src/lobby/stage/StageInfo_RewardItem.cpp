#include "lobby/stage/StageInfo_RewardItem.h"

#include <vector>

#include "core/data/ChartCell.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

/// The amount range of fields 1 and 2 ("300~450", or "300" when both are equal); empty without field 1.
std::string AmountText(const std::vector<std::string>& fields) {
  if (fields.size() < 2) return "";
  const std::string low = UtilManager::CalcMoneyToString(fields[1]);
  if (fields.size() < 3 || fields[2] == fields[1]) return low;
  return low + "~" + UtilManager::CalcMoneyToString(fields[2]);
}

}  // namespace

void StageInfo_RewardItem::Init(const std::string& sData) {
  const std::vector<std::string> fields = ChartCell::Split(sData, ',');
  const std::string kind = fields.empty() ? "" : fields[0];
  Show(m_QObj, false);
  engine::Object* level = m_levelText ? m_levelText->gameObject() : nullptr;
  if (kind == "GOLD" || kind == "CARD") {
    if (m_itemImage) {
      m_itemImage->sprite = kind == "GOLD" ? "Gold" : "RandomCard";
      m_itemImage->color = engine::Color::White();
    }
    // The amount the victory pays: gold, or how many card pieces are drawn.
    const std::string amount = AmountText(fields);
    if (m_levelText) m_levelText->text = kind == "CARD" && !amount.empty() ? "x" + amount : amount;
    Show(level, !amount.empty());
  } else if (kind == "BOX") {
    if (m_itemImage) {
      m_itemImage->sprite = "Box_1";
      m_itemImage->color = engine::Color::Black();
    }
    // An entry without its level field shows no level rather than a bare "LV".
    if (m_levelText && fields.size() > 1) m_levelText->text = engine::Format("LV {0}", fields[1]);
    Show(level, fields.size() > 1);
    Show(m_QObj, true);
  }
  Show(gameObject(), true);
}

void StageInfo_RewardItem::Release() { Show(gameObject(), false); }

bool StageInfo_RewardItem::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_QObj") return ReadRef(value, m_QObj);
  return Behaviour::SetProperty(name, value);
}
