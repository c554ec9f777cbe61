// A gacha offer's daily state, its press, its draw and its save.
#include "shop/GachaOfferObject.h"

#include <cmath>
#include <optional>

#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "server/AdsManager.h"
#include "shop/GachaDraw.h"
#include "shop/GachaStrip.h"
#include "shop/RewardPopup.h"
#include "shop/ShopLinks.h"
#include "shop/ShopUi.h"
#include "shop/StoreViews.h"

namespace {

using MoneyType = ItemCodeManager::eGacha_MoneyType;

// Pads only below ten: 5 gives "05" and 125 stays "125". A negative number would come out as
// "0-5", so the caller clamps to zero first.
std::string TwoDigits(long long n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// The match is exact and case-sensitive. An empty answer, rather than a default, lets Init tell an
// unknown payment from real gold and log it.
std::optional<MoneyType> ParseMoneyType(const std::string& text) {
  if (text == "Ads") return MoneyType::E_ADS;
  if (text == "Gold") return MoneyType::E_GOLD;
  if (text == "RBJ") return MoneyType::E_RAINBOW_JELLY;
  return std::nullopt;
}

// The sprite names equal the chart's payment texts. The return after the switch covers a value
// outside the three enumerators.
const char* MoneyIcon(MoneyType type) {
  switch (type) {
    case MoneyType::E_ADS: return "Ads";
    case MoneyType::E_GOLD: return "Gold";
    case MoneyType::E_RAINBOW_JELLY: return "RBJ";
  }
  return "";
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

// The chain stops at the first missing part, and the press is hooked last, so a layout that lacks
// a part never gets a working button. The strip destroys the object when this answers false.
bool GachaOfferObject::Bind(engine::Object* root) {
  using store_views::Find;
  return Find(root, "Name", m_nameText) && Find(root, "Item", m_itemImage) && Find(root, "RemainNum", m_remainNumText) &&
         Find(root, "Probability", m_probabilityText) && Find(root, "Price", m_pricePanelObj) &&
         Find(root, "Ads", m_adsPanelObj) && Find(root, "Price/Money", m_moneyImage) &&
         Find(root, "Price/Text", m_priceText) && Find(root, "Gacha", m_gachaBtn) && Find(root, "Block", m_blockPanel) &&
         Find(root, "RemainTime", m_remainTimeText) && store_views::OnClick(root, "Gacha", [this] { OnClick_Gacha(); });
}

void GachaOfferObject::Init(const nlohmann::json* chart, int nIndex) {
  // Set before anything else, because Record() finds the daily record through it.
  m_nIndex = nIndex;
  SetText(m_nameText, ChartCell::Text(chart, nIndex, "Name_" + LanguageManager::Get_Nation_Name()));
  const ::Gacha* record = Record();
  // Without a record the maximum is 0, which Check_PossbileGacha treats as an offer with no daily
  // limit.
  m_nMaxOnedayLimit = record ? record->Get_MaxOnedayLimit() : 0;
  m_nPrice = ChartCell::Int(chart, nIndex, "Price");
  m_nGachaNum = ChartCell::Int(chart, nIndex, "Gacha_Num");
  // The family's picture name is a pattern filled with the number of draws, so offers of different
  // sizes can show different pictures.
  if (m_itemImage) m_itemImage->sprite = engine::Format(Family().sPicture, m_nGachaNum);
  SetText(m_priceText, UtilManager::CalcMoneyToString(m_nPrice));
  const std::string money = ChartCell::Text(chart, nIndex, "Money_Type");
  const std::optional<MoneyType> type = ParseMoneyType(money);
  // A misspelt payment in the chart does not lose the offer: it is logged and the price is then
  // taken in gold.
  if (!type) engine::Log::Warning("gacha: {0} row {1} has the payment \"{2}\"; it is offered as gold", Family().sChart,
                                  nIndex, money);
  m_eMoneyType = type.value_or(MoneyType::E_GOLD);
  const bool isAds = m_eMoneyType == MoneyType::E_ADS;
  shop_ui::Show(m_adsPanelObj, isAds);
  shop_ui::Show(m_pricePanelObj, !isAds);
  if (m_moneyImage) m_moneyImage->sprite = MoneyIcon(m_eMoneyType);
  // Ad offers roll on their own grade table. The table kept here is both the one shown below and
  // the one passed to the draw, so the displayed odds and the rolled odds agree.
  m_fArrGradeProb = isAds ? ItemCodeManager::Get_Gacha_GradeProbability_OnlyAds()
                          : ItemCodeManager::Get_Gacha_GradeProbability();
  // Names and odds alternate, so grade g fills places 2g and 2g + 1: grade 2 takes its name from
  // text 102 and lands in {4} and {5}. The pattern has places for four grades.
  std::vector<std::string> odds;
  for (size_t g = 0; g < m_fArrGradeProb.size(); ++g) {
    odds.push_back(LanguageManager::Get_Text(kGradeNameText + static_cast<int>(g)));
    odds.push_back(engine::detail::ToText(m_fArrGradeProb[g]));
  }
  SetText(m_probabilityText, engine::detail::FormatArgs("{0} : {1}%  {2} : {3}%\n{4} : {5}%  {6} : {7}%", odds));
  // Runs last because it needs the daily maximum set above.
  Check_PossbileGacha();
}

::Gacha* GachaOfferObject::Record() const {
  // The answer points into the player's own list, so each user looks it up again instead of
  // keeping it, as a list that grows may move its elements.
  std::vector<::Gacha>& records = Player::Instance().Get_Gacha_List(m_eGachaType);
  return m_nIndex >= 0 && m_nIndex < static_cast<int>(records.size()) ? &records[static_cast<size_t>(m_nIndex)] : nullptr;
}

// ---------------- The daily state ----------------

void GachaOfferObject::Check_PossbileGacha() {
  // Three cases follow: no daily limit, a limit without rest, and a limit with rest between uses.
  // Each one sets the tick flag, the countdown and the button together, so that nothing is left
  // over from an earlier state.
  const ::Gacha* record = Record();
  const int max = m_nMaxOnedayLimit;
  // The record counts uses left, while the text shows uses spent: a maximum of 5 with 3 left reads
  // "2 / 5".
  const int used = record ? max - record->Get_OnedayLimit() : 0;
  SetText(m_remainNumText, max <= 0 ? "" : engine::Format("{0} / {1}", used, max));
  if (max <= 0 || !record) {
    m_isTickTime = false;
    Show_Countdown(false, 0);
    return Show_Usable(true);
  }
  const bool left = used < max;
  if (record->Get_TimeInterval() <= 0) {
    m_isTickTime = false;
    Show_Countdown(false, 0);
    return Show_Usable(left);
  }
  // A spent allowance does not count as resting: the offer is blocked with no countdown, however
  // much time the record still holds.
  const bool resting = left && record->Get_RemainTime() > 0.0f;
  m_isTickTime = resting;
  // The countdown stays visible while uses are left, even when the rest is over; at zero it reads
  // "00 : 00".
  Show_Countdown(left, record->Get_RemainTime());
  Show_Usable(left && !resting);
}

// The button and the block panel must change together: one takes the press and the other shows
// that it is refused.
void GachaOfferObject::Show_Usable(bool usable) {
  if (m_gachaBtn) m_gachaBtn->interactable = usable;
  shop_ui::Show(m_blockPanel, !usable);
}

void GachaOfferObject::Show_Countdown(bool shown, float seconds) {
  shop_ui::Show(m_remainTimeText, shown);
  if (shown) SetText(m_remainTimeText, Format_RemainTime(seconds));
}

std::string GachaOfferObject::Format_RemainTime(float seconds) {
  // Converting an infinite or NaN value to an integer is undefined, so such a time becomes 0, as
  // does a negative one. Minutes are not carried into hours: 125.9 seconds give "02 : 05" and 3700
  // give "61 : 40".
  const double whole = std::isfinite(seconds) ? std::max(0.0, std::floor(static_cast<double>(seconds))) : 0.0;
  const auto t = static_cast<long long>(whole);
  return engine::Format("{0} : {1}", TwoDigits(t / 60), TwoDigits(t % 60));
}

void GachaOfferObject::Update() {
  // The flag is raised only by Check_PossbileGacha while the offer rests, so other offers do no
  // work per frame.
  if (!m_isTickTime) return;
  const ::Gacha* record = Record();
  const float left = record ? record->Get_RemainTime() : 0.0f;
  SetText(m_remainTimeText, Format_RemainTime(left));
  // The end of the rest is noticed here: the full check frees the button and lowers the tick flag,
  // which also stops this call from repeating. A lost record reads as 0 and ends the ticking in
  // the same way.
  if (left <= 0.0f) Check_PossbileGacha();
}

// ---------------- The press ----------------

bool GachaOfferObject::Check_Storage() const { return Family().Check_Storage(m_nGachaNum); }

void GachaOfferObject::OnClick_Gacha() {
  if (m_isGacha) return;
  // Storage is checked before payment or the ad, so a full storage costs the player nothing.
  if (!Check_Storage()) return shop_ui::Toast(kStorageFullText);
  m_isGacha = true;
  if (m_eMoneyType == MoneyType::E_ADS) {
    m_isGacha = false;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return engine::Log::Warning("gacha: no rewarded video in this scene");
    // The reward arrives later, when the offer may already be destroyed. The weak pointer is
    // tested before this object is touched.
    std::weak_ptr<bool> alive = m_alive;
    ads->ShowAds([this, alive] {
      if (!alive.expired()) Gacha();
    });
    return;
  }
  // Payment comes before the draw, and a refused payment must lower the flag again or the offer
  // would ignore every later press.
  if (!Pay()) {
    m_isGacha = false;
    return;
  }
  Gacha();
  Send_CurrencyUse();
  m_isGacha = false;
}

// Anything but rainbow jelly is paid in gold. Ad offers never get here, because the press returns
// before it. The price is compared and taken in one call, whose answer decides whether the draw
// happens.
bool GachaOfferObject::Pay() {
  Player& player = Player::Instance();
  if (m_eMoneyType == MoneyType::E_RAINBOW_JELLY) {
    if (player.Minus_RainbowJelly(m_nPrice)) return true;
    shop_ui::Toast(kNoRainbowJellyText);
    return false;
  }
  if (player.Minus_Gold(m_nPrice)) return true;
  shop_ui::Toast(kNoGoldText);
  return false;
}

void GachaOfferObject::Send_CurrencyUse() const {
  const Player& player = Player::Instance();
  const bool isJelly = m_eMoneyType == MoneyType::E_RAINBOW_JELLY;
  // Read after the price was taken, so the reported balance is what the player holds after paying.
  const int balance = isJelly ? player.Get_RainbowJelly() : player.Get_Gold();
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().CurrencyUse(link.Get_UserIndate(), isJelly ? "RBJ" : "Gold", static_cast<float>(m_nPrice),
                                        static_cast<float>(balance), platform::ReferenceKind::Trades,
                                        Family().sRefCategory, Family().sReference);
}

// ---------------- The draw and the save ----------------

void GachaOfferObject::Gacha() {
  const GachaFamily& family = Family();
  // The popup is emptied before the draw fills it, so rewards of an earlier draw are not shown
  // again.
  RewardPopup::Get().Clear();
  // The fixed grade -1 means that grades are rolled on the offer's table, and true counts these
  // draws toward the free legend claim.
  gacha_draw::Draw(family, m_nGachaNum, m_fArrGradeProb, -1, true, platform::ReferenceKind::Trades);
  // The leading colons name the record class; inside this class plain Gacha is the method.
  if (::Gacha* record = Record()) record->Minus_OnedayLimit(1);
  Check_PossbileGacha();
  if (family.isGear && m_strip) m_strip->Refresh_StorageText();
  bool isQuest = false;
  if (m_eMoneyType == MoneyType::E_ADS) {
    Player& player = Player::Instance();
    // The progress call stands left of the "or" on purpose: with isQuest first, the short circuit
    // would skip the remaining quests once one had advanced.
    for (int code : kAdQuests) isQuest = player.Add_Quest_Progress(code, 1) != 0 || isQuest;
    isQuest = player.Add_Achievement_Progress(kAdAchievement, 1) != 0 || isQuest;
  }
  // Section names are joined with a slash, and "Quest" is added only when some progress call
  // answered nonzero.
  const std::string sections = isQuest ? engine::Format("{0}/{1}", family.sSaveSections, "Quest") : family.sSaveSections;
  // Opened before the save starts. Both paths of the completion close it, whether or not the offer
  // still exists.
  ShopLinks::Get().Open_WaitPanel();
  std::weak_ptr<bool> alive = m_alive;
  ServerLink::Get().Async_Start_DataSave(sections, [this, alive] {
    if (!alive.expired()) return Success_DataSave();
    ShopLinks::Get().Close_WaitPanel();  // the offer is gone; the lobby's touches must not stay blocked
  }, true);
}

void GachaOfferObject::Success_DataSave() {
  ShopLinks::Get().Close_WaitPanel();
  // The popup needs a back action to restore: the hosting window's close, or the lobby's final
  // action for an offer without a strip.
  RewardPopup::Get().Open(m_strip ? m_strip->Get_CloseWindow() : UtilManager::Instance().OnFinalEscape, true);
}
