/*
 * Switches a ranking row between its filled and its empty view. Init writes the picture, name and
 * time before it shows the filled view; Release only swaps the views and leaves the old texts in
 * place, hidden until the next Init. The place number is bound here but never written.
 */
#include "lobby/stage/StageInfo_Rank.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void StageInfo_Rank::Init(const UtilManager::stRankInfo& info) {
  if (m_commanderImage) m_commanderImage->sprite = engine::Format("Commander_{0}", info.sEtc);
  // The name goes through setOutsideText rather than text because another player chose it.
  if (m_nameText) m_nameText->setOutsideText(info.sName);
  if (m_scoreText) m_scoreText->text = UtilManager::CalcTimeToString(info.nScore);  // the best time
  Show(m_fullObj, true);
  Show(m_emptyObj, false);
}

void StageInfo_Rank::Release() {
  Show(m_fullObj, false);
  Show(m_emptyObj, true);
}

bool StageInfo_Rank::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_rankingText") return ReadRef(value, m_rankingText);
  if (name == "m_commanderImage") return ReadRef(value, m_commanderImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_scoreText") return ReadRef(value, m_scoreText);
  if (name == "m_fullObj") return ReadRef(value, m_fullObj);
  if (name == "m_emptyObj") return ReadRef(value, m_emptyObj);
  return Behaviour::SetProperty(name, value);
}
