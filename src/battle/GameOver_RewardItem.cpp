/*
 * Turns one comma-separated reward entry into a grant and its picture in a single step. Init reads
 * the kind from the first field and hands the rest to the method for that kind, which grants or
 * draws first and sets the look only once that has succeeded. Gold and jelly also go into the
 * result's running totals, while cards and boxes are drawn with the result's grade percentages and
 * reported to analytics. Running Init twice on an entry would grant it twice.
 */
#include "battle/GameOver_RewardItem.h"

#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/BoxController.h"
#include "shop/GachaManager.h"

namespace {

constexpr int kBoxTypeNum = 5;  // SUPPLY, CARD, EQUIPMENT, RELIC, RUNE

/// Field i of an entry as a whole number; 0 when it is missing or malformed.
int Field(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() ? ChartCell::TextInt("Reward", fields[i]) : 0;
}

/// A uniform integer from fields i and i + 1, both included; a reversed range gives its first field.
int RollRange(const std::vector<std::string>& fields, size_t i) {
  const int low = Field(fields, i);
  const int high = Field(fields, i + 1);
  // The upper bound of Range is exclusive, hence the + 1: "GOLD,100,200" rolls Range(100, 201), so
  // 200 can come up. With the second number left out, as in "GOLD,50", high is 0 and the amount is
  // a fixed 50.
  return high > low ? engine::Random::Range(low, high + 1) : low;
}

/// The result's grade percentages; none without a result.
const std::vector<float>& Grades(const std::vector<float>& (GameOverController::*read)()) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<float> none;
  GameOverController* result = GameOverController::Instance();
  return result ? (result->*read)() : none;
}

void Send_ItemGet(platform::ItemCategory category, const std::string& item) {
  GameOverController* result = GameOverController::Instance();
  ServerLink& server = ServerLink::Get();
  // The quantity is fixed at 1, one event per draw, whatever number of pieces a card draw gave.
  server.Get_AnalyticsEvent().ItemGet(server.Get_UserIndate(), category, item, 1, platform::ReferenceKind::Stages,
                                      GameOverController::Get_GameModeName(), result ? result->Get_StageText() : "");
}

}  // namespace

bool GameOver_RewardItem::Init(const std::string& sData) {
  const std::vector<std::string> fields = ChartCell::Split(sData, ',');
  m_eRewardItem = GameOverController::Get_StringToRewardItem(fields.empty() ? "" : fields[0]);
  // Both corner parts start hidden; Show_Corner, used for cards and boxes, turns them on again.
  if (m_cornerImage) m_cornerImage->gameObject()->SetActive(false);
  if (m_cornerText) m_cornerText->gameObject()->SetActive(false);
  switch (m_eRewardItem) {
    case GameOverController::eRewardItem::E_RBJ: return Init_RBJ(Field(fields, 1));
    case GameOverController::eRewardItem::E_CARD: return Init_Card();
    case GameOverController::eRewardItem::E_BOX: return Init_Box(Field(fields, 1));
    case GameOverController::eRewardItem::E_GOLD: break;
  }
  // Gold, and any kind without a case above, ends here with its amount rolled from fields 1 and 2.
  return Init_Gold(RollRange(fields, 1));
}

bool GameOver_RewardItem::Init_Gold(int amount) {
  // Tested before anything changes, so a refused amount touches neither the player's gold nor the
  // result's total. Zero passes and counts as granted.
  if (amount < 0) {
    engine::Log::Warning("result: a gold reward of {0} is below zero and is not granted", amount);
    return false;
  }
  Player::Instance().Add_Gold(amount);
  if (GameOverController* result = GameOverController::Instance()) result->Add_TotalEarnGold(amount);
  Show_Amount("Gold", amount);
  return true;
}

bool GameOver_RewardItem::Init_RBJ(int amount) {
  if (amount < 0) {
    engine::Log::Warning("result: a jelly reward of {0} is below zero and is not granted", amount);
    return false;
  }
  Player::Instance().Add_RainbowJelly(amount);
  if (GameOverController* result = GameOverController::Instance()) result->Add_TotalEarnRBJ(amount);
  Show_Amount("RBJ", amount);
  return true;
}

bool GameOver_RewardItem::Init_Card() {
  const GachaManager::CardDraws& draws =
      GachaManager::Instance().Gacha_Card(1, Grades(&GameOverController::Get_Card_Grade_Probability), -1, false, 1);
  if (draws.empty()) {
    engine::Log::Warning("result: a card draw matched no grade of the stage's percentages");
    return false;
  }
  // The draw list is held by reference, but code and amount are copied out of it here, so the
  // later calls cannot change them.
  const auto [code, amount] = draws.front();
  // A card draw can come up as gold. It then takes the whole gold path, total included, with no
  // corner and no analytics event, while m_eRewardItem stays E_CARD.
  if (code == GachaManager::kGoldKey) return Init_Gold(amount);
  if (m_itemImage) m_itemImage->sprite = engine::Format("Icon_Ant_{0}", code);
  if (m_numText) m_numText->text = "x" + UtilManager::CalcMoneyToString(amount);
  Show_Corner("SoulStone", "");
  Send_ItemGet(platform::ItemCategory::Material, engine::Format("Ant_{0}", code));
  return true;
}

bool GameOver_RewardItem::Init_Box(int level) {
  Player& player = Player::Instance();
  // Checked before the draw, so a full storage ends the entry without rolling a type or making a
  // box.
  if (player.Get_Box_Num_NotOpen() >= ItemCodeManager::Get_Box_MaxStorage()) return false;
  // Gives 0 to 4, each equally likely; the cast relies on eType numbering its kinds from 0 without
  // gaps.
  const auto type = static_cast<BoxController::eType>(engine::Random::Range(0, kBoxTypeNum));
  const std::vector<Box_Base*>& boxes =
      GachaManager::Instance().Gacha_Box(1, type, Grades(&GameOverController::Get_Box_Grade_Probability), level, -1);
  if (boxes.empty()) return false;
  // The grade comes out of the draw and is read back from the box; it picks the main picture,
  // while type and level go to the corner: type 2 at level 3 shows "BoxSymbol_2" and "Lv.3".
  const int grade = boxes.front()->Get_Grade();
  if (m_itemImage) m_itemImage->sprite = engine::Format("Box_{0}", grade);
  if (m_numText) m_numText->text = "x1";
  Show_Corner(engine::Format("BoxSymbol_{0}", static_cast<int>(type)), engine::Format("Lv.{0}", level));
  Send_ItemGet(platform::ItemCategory::RandomBox, engine::Format("BOX/Type_{0}/Grade_{1}/Level_{2}",
                                                                 BoxController::Get_TypeName(type), grade, level));
  return true;
}

void GameOver_RewardItem::Show_Amount(const std::string& picture, int amount) {
  if (m_itemImage) m_itemImage->sprite = picture;
  if (m_numText) m_numText->text = "+" + UtilManager::CalcMoneyToString(amount);
}

void GameOver_RewardItem::Show_Corner(const std::string& picture, const std::string& text) {
  if (m_cornerImage) {
    m_cornerImage->sprite = picture;
    m_cornerImage->gameObject()->SetActive(true);
  }
  // An empty text leaves the label as Init left it, hidden.
  if (m_cornerText && !text.empty()) {
    m_cornerText->text = text;
    m_cornerText->gameObject()->SetActive(true);
  }
}
