// The battle's random grants: scrolls of a fixed or a random grade, and new ant cards of a random grade
// the player owns. Percentage tables are walked as every draw of the game walks them.
#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/ScrollController.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shop/BucketPick.h"

namespace {

// Text id of grade 0's name; the grade is added to it, so grade 2 reads text 102.
constexpr int kGradeNameText = 100;

// The list must not be empty. The size goes in as the upper end of the range, so this relies on
// Range leaving that end out for whole numbers. The result refers into the caller's list and must
// be copied before that list goes.
template <class T>
const T& Pick_Evenly(const std::vector<T>& from) {
  return from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

// Built on the first call and then returned as it stands, so a change in the player's cards shows
// only after the optional is emptied. Grades outside 0 to m_nAntMaxGrade are skipped, as they
// would index past the array.
const std::array<bool, ItemCodeManager::m_nAntMaxGrade + 1>& ScrollController::Get_PossessionAntGrade() {
  if (!m_isArrPossessionAntGrade) {
    m_isArrPossessionAntGrade.emplace();
    m_isArrPossessionAntGrade->fill(false);
    for (const auto& [code, ant] : Player::Instance().Get_Dic_AntInfo())
      if (ant.isPossession && ant.nGrade >= 0 && ant.nGrade <= ItemCodeManager::m_nAntMaxGrade)
        (*m_isArrPossessionAntGrade)[static_cast<size_t>(ant.nGrade)] = true;
  }
  return *m_isArrPossessionAntGrade;
}

int ScrollController::Get_RandomAntGrade(const std::vector<float>& table) {
  return Get_AntGradeOfRoll(table, engine::Random::Range(0.0f, 100.0f));
}

// Steps down from the rolled grade to the nearest one the player owns: a roll of grade 3 with only
// grades 0 and 1 owned tries 3, 2 and 1 and gives 1. Grade 0 is the floor and comes back
// unchecked, also for a negative pick.
int ScrollController::Get_AntGradeOfRoll(const std::vector<float>& table, float roll) {
  const int picked = bucket::Pick(table, roll);
  const auto& owned = Get_PossessionAntGrade();
  for (int grade = std::min(picked, ItemCodeManager::m_nAntMaxGrade); grade > 0; --grade)
    if (owned[static_cast<size_t>(grade)]) return grade;
  return 0;
}

// Reads the player's cards directly, not the cached grades, and does check grade 0. An empty grade
// falls through to the next lower one; -1 means nothing is owned at or below the grade asked for.
int ScrollController::Get_RandomAntCode(int grade) const {
  for (int g = std::min(grade, ItemCodeManager::m_nAntMaxGrade); g >= 0; --g) {
    std::vector<int> codes;
    for (const auto& [code, ant] : Player::Instance().Get_Dic_AntInfo())
      if (ant.isPossession && ant.nGrade == g) codes.push_back(code);
    if (!codes.empty()) return Pick_Evenly(codes);
  }
  return -1;
}

void ScrollController::Add_RandomGrade_Ant_To_Deck(int star, int count) {
  GameManager* hub = GameManager::Instance();
  for (int i = 0; i < count; ++i) {
    const int grade = Get_RandomAntGrade(m_fArrCardProbability);
    const int code = Get_RandomAntCode(grade);
    if (code < 0) {
      engine::Log::Error("the player owns no ant card: no card of grade {0} is granted", grade);
      // Goes on instead of stopping, since every card rolls its own grade and a later roll may
      // find one.
      continue;
    }
    engine::Log::Debug("granted ant {0} of grade {1}", code, LanguageManager::Get_Text(kGradeNameText + grade));
    auto card = std::make_shared<CardInfo>(code, star, ItemCodeManager::Get_Ant_Population(code));
    if (hub && hub->m_cardController) hub->m_cardController->Add_Deck_Ant(card, true);
    if (GetItemController* feed = GetItemController::Instance())
      feed->Add_GetItemNotice(GetItemController::eItemType::E_CARD,
                              std::to_string(grade) + "/" + std::to_string(star) + "/" + std::to_string(code));
  }
}

// The end row is part of the grade's block, hence the <=. One-shot scrolls already held are left
// out before the pick, so the rest share the chance evenly; -1 when none is left.
int ScrollController::Draw_FixedGrade_ScrollCode(int grade) const {
  const int start = ItemCodeManager::Get_Scroll_Grade_StartIndex(grade);
  const int end = ItemCodeManager::Get_Scroll_EndIndex(grade, start);
  std::vector<int> codes;
  for (int row = start; row <= end; ++row) {
    const int code = ItemCodeManager::Get_Scroll_IndexToCode(row);
    if (!Check_IsOneShotScroll(code)) codes.push_back(code);
  }
  if (!codes.empty()) return Pick_Evenly(codes);
  engine::Log::Error("Get OneShot Scroll: every scroll of grade {0} is a held one-shot scroll", grade);
  return -1;
}

void ScrollController::Get_FixedGrade_Scroll(int grade, int count) {
  for (int i = 0; i < count; ++i) {
    const int code = Draw_FixedGrade_ScrollCode(grade);
    // A failed draw ends the whole grant, because the same grade would have no more to offer on
    // the next pass.
    if (code < 0) return;
    Add_Scroll(code);
  }
}

void ScrollController::Get_RandomGrade_Scroll(int count) {
  // Asks for one scroll at a time so that each rolls its own grade; a negative pick counts as
  // grade 0.
  for (int i = 0; i < count; ++i) Get_FixedGrade_Scroll(std::max(0, bucket::Pick(m_fArrScrollProbability)), 1);
}
