/*
 * Runs a timed reveal in three steps: Init fills and shows the panel, a coroutine calls Complete
 * after the delay, and OnClick_Confirm hides it. The back key is shared through UtilManager, so
 * Init takes it over and OnClick_Confirm hands it on. Confetti started in Complete is stopped in
 * OnClick_Confirm.
 */
#include "social/commander/Account_CommanderGetPanel.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"

void Account_CommanderGetPanel::Awake() {
  shop_ui::Bind(m_confirmButton, [this] { OnClick_Confirm(); });
}

void Account_CommanderGetPanel::Init(int nCommanderCode) {
  if (m_commanderImage) m_commanderImage->sprite = engine::Format("Commander_{0}", nCommanderCode);
  shop_ui::Show(m_afterUIObj, false);
  const auto* chart = ChartManager::Instance().GetChart(engine::Format("Commander_{0}", nCommanderCode));
  if (m_nameText) m_nameText->text = ChartCell::Text(chart, 0, "Name_" + LanguageManager::Get_Nation_Name());
  UtilManager& util = UtilManager::Instance();
  // The key stays off until Complete turns it on again, so the confirm handler registered next
  // cannot be reached by it during the wait.
  util.Set_IsEscape(false);
  util.Set_CurrEscape(UtilManager::void_void(this, &Account_CommanderGetPanel::OnClick_Confirm));
  gameObject()->SetActive(true);
  if (m_commanderImage) {
    engine::Object* portrait = m_commanderImage->gameObject();
    // A tween left from an earlier showing would keep writing the scale against the new one, so it
    // is ended before the scale is reset to zero.
    engine::Tween::KillAll(portrait);
    portrait->localScale = {0, 0, 0};
    engine::Tween::Scale(portrait, engine::Vec3{1, 1, 1}, kPopDuration).SetEase(engine::Ease::OutElastic);
  }
  // A wait left from an earlier Init would call Complete too soon: with calls at 0 and 0.5 seconds
  // it would fire at 1.1, only 0.6 after the second.
  StopAllCoroutines();
  StartCoroutine(Co_Complete());
}

engine::Routine Account_CommanderGetPanel::Co_Complete() {
  co_await engine::WaitSeconds(kAfterDelay);
  Complete();
}

void Account_CommanderGetPanel::Complete() {
  shop_ui::Show(m_afterUIObj, true);
  SoundManager::Instance().Play_EffectSound("Reward_2", true);
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Confetti_2(true);
  UtilManager::Instance().Set_IsEscape(true);
}

void Account_CommanderGetPanel::OnClick_Confirm() {
  UtilManager& util = UtilManager::Instance();
  // The account window takes the back key again when it exists; otherwise the key falls to the
  // final escape.
  if (AccountController* account = AccountController::Instance())
    util.Set_CurrEscape(UtilManager::void_void(account, &AccountController::OnClick_Close));
  else
    util.Set_CurrEscape_Equal_FinalEscape();
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Particle_Confetti_2(false);
  gameObject()->SetActive(false);
}

bool Account_CommanderGetPanel::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool Account_CommanderGetPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_commanderImage") return ReadRef(value, m_commanderImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_afterUIObj") return ReadRef(value, m_afterUIObj);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  return Behaviour::SetProperty(name, value);
}
