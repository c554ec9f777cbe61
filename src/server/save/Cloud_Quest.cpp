// The quest record and its reader.
#include "server/save/Cloud_Quest.h"

#include <chrono>

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "server/save/SaveCharts.h"

namespace {

// Saves quest progress, achievement progress and the reset dates, and merges them with the current
// charts at the load. Keys are built from chart codes, not from positions, so the reader can walk
// the chart rows in order and look up the stored entry of each. LoadToQuest runs in three steps,
// quests, dates, achievements; a failure ends it there and what earlier steps gave to Player
// stays.
constexpr const char* kQuestChart = "Quest_Info";
constexpr const char* kAchievementChart = "Achievement_Info";

std::string QuestKey(int code) { return engine::Format("Quest_{0}", code); }
std::string AchievementKey(int code) { return engine::Format("Achievement_{0}", code); }

/// Midnight at the start of the day that lies `days` days after the moment.
std::string MidnightAfter(TimeManager::DateTime now, int days) {
  // The days are added first and the time of day cut off afterwards: from 15:30 on the 3rd, 1 day
  // gives 00:00 on the 4th and 7 days give 00:00 on the 10th.
  const auto day = std::chrono::floor<std::chrono::days>(now + std::chrono::days(days));
  return TimeManager::DateTime_ToString(TimeManager::DateTime(day));
}

/// The quest period of a chart "Type": the text up to its first '/'.
QuestController::ePeriod PeriodOf(const std::string& type) {
  // "A/B" yields "A". Without a slash find returns npos, and substr then keeps the whole text.
  return ItemCodeManager::Get_Quest_StringToPeriod(type.substr(0, type.find('/')));
}

}  // namespace

void Cloud_Quest::Refresh() {
  Player& player = Player::Instance();
  DicQuest.clear();
  for (const auto& [code, quest] : player.Get_Quest_Dictionary())
    DicQuest[QuestKey(code)] = {quest.Get_Code(), quest.Get_Progress(), quest.Get_IsComplete()};
  QuestExpirationTimes = player.Get_Quest_Expiration_Array();
  DicAchievement.clear();
  for (const auto& [code, achievement] : player.Get_Achievement_Dictionary())
    DicAchievement[AchievementKey(code)] = {achievement.Get_Code(), achievement.Get_Progress(),
                                            achievement.Get_Level()};
}

void Cloud_Quest::FirstTimeUser() {
  DicQuest.clear();
  const nlohmann::json* quests = SaveCharts::Chart(kQuestChart);
  for (int row = 0; row < ChartCell::RowCount(quests); ++row) {
    const int code = ChartCell::Int(quests, row, "Code");
    // The code forms the key, so chart rows that share a code end as one entry.
    DicQuest[QuestKey(code)] = {code, 0, false};
  }
  // The moment is taken once, so every period is counted from the same day even if midnight passes
  // during the loop.
  const TimeManager::DateTime now = TimeManager::Get_Now();
  QuestExpirationTimes.clear();
  // Dates are appended in the order of the period values, because the reader takes the position in
  // the list as the period.
  for (int period = 0; period < Player::kQuestPeriodNum; ++period)
    QuestExpirationTimes.push_back(
        MidnightAfter(now, ItemCodeManager::Get_Quest_PeriodToInt(static_cast<QuestController::ePeriod>(period))));
  DicAchievement.clear();
  const nlohmann::json* achievements = SaveCharts::Chart(kAchievementChart);
  for (int row = 0; row < ChartCell::RowCount(achievements); ++row) {
    const int code = ChartCell::Int(achievements, row, "Code");
    DicAchievement[AchievementKey(code)] = {code, 0, 0};
  }
}

nlohmann::json Cloud_Quest::ToParam() const {
  nlohmann::json quests = nlohmann::json::object(), achievements = nlohmann::json::object();
  for (const auto& [key, q] : DicQuest)
    quests[key] = {{"Code", q.Code}, {"Progress", q.Progress}, {"IsComplete", q.IsComplete}};
  for (const auto& [key, a] : DicAchievement)
    achievements[key] = {{"Code", a.Code}, {"Progress", a.Progress}, {"Level", a.Level}};
  return {{"DicQuest", quests}, {"QuestExpirationTimes", QuestExpirationTimes}, {"DicAchievement", achievements}};
}

namespace {

void LoadQuests(SectionReader& in, Player& player) {
  const nlohmann::json* stored = in.Map("DicQuest");
  const nlohmann::json* chart = SaveCharts::Chart(kQuestChart);
  // The Ok test in the loop condition also covers the Map call above, so no row is handled when
  // the stored map could not be read.
  for (int row = 0; in.Ok() && row < ChartCell::RowCount(chart); ++row) {
    std::optional<int> code = SaveCharts::Int(in, kQuestChart, chart, row, "Code");
    if (!code) return;
    Quest_Info quest;
    quest.Set_Period(PeriodOf(ChartCell::Text(chart, row, "Type")));
    std::string failure;
    // Problems with this entry are collected in failure instead of ending the load, which is how a
    // quest that is in the chart but not in the save gets through.
    SectionReader entry = in.Entry(stored, QuestKey(*code), &failure);
    quest.Set_Code(entry.Int("Code"));
    quest.Set_Progress(entry.Int("Progress"));
    quest.Set_IsComplete(entry.Bool("IsComplete"));
    // One bad field resets the whole quest: a stored progress of 5 with an unreadable IsComplete
    // becomes progress 0 and not complete. The code then comes from the chart, as the stored one
    // may be what failed.
    if (!failure.empty()) {
      quest.Set_Code(*code), quest.Set_Progress(0), quest.Set_IsComplete(false);
      engine::Log::Debug("New Quest");
    }
    player.Add_Quest(quest);
  }
}

void LoadAchievements(SectionReader& in, Player& player) {
  const nlohmann::json* stored = in.Map("DicAchievement");
  const nlohmann::json* chart = SaveCharts::Chart(kAchievementChart);
  for (int row = 0; in.Ok() && row < ChartCell::RowCount(chart); ++row) {
    std::optional<int> code = SaveCharts::Int(in, kAchievementChart, chart, row, "Code");
    if (!code) return;
    Achievement_Info achievement;
    // The whole "Type" text is converted here, unlike the quest type, which is cut at the slash.
    achievement.Set_Type(ItemCodeManager::Get_Achievement_StringToType(ChartCell::Text(chart, row, "Type")));
    std::string failure;
    SectionReader entry = in.Entry(stored, AchievementKey(*code), &failure);
    achievement.Set_Code(entry.Int("Code"));
    achievement.Set_Progress(entry.Int("Progress"));
    achievement.Set_Level(entry.Int("Level"));
    // As with quests, the fields are reset together, so a readable level is not kept beside a
    // progress that could not be read.
    if (!failure.empty()) {
      achievement.Set_Code(*code), achievement.Set_Progress(0), achievement.Set_Level(0);
      engine::Log::Debug("New Achievement");
    }
    player.Add_Achievement(achievement);
  }
}

}  // namespace

void Cloud_Quest::LoadToQuest(SectionReader& in) {
  Player& player = Player::Instance();
  LoadQuests(in, player);
  if (!in.Ok()) return;
  const nlohmann::json* dates = in.List("QuestExpirationTimes");
  if (!in.Ok()) return;
  // Checked before the loop so that i stays below kQuestPeriodNum when it is passed on as a
  // period. Fewer dates are accepted, and the periods without one are not set.
  if (static_cast<int>(dates->size()) > Player::kQuestPeriodNum)
    return in.Fail("QuestExpirationTimes", "holds more than one date per quest period");
  for (int i = 0; i < static_cast<int>(dates->size()); ++i) {
    std::optional<std::string> text = SectionReader::ToText((*dates)[static_cast<size_t>(i)]);
    // Dates are applied one by one: a bad entry at position 2 fails the load after periods 0 and 1
    // have been set.
    if (!text) return in.Fail("QuestExpirationTimes", "holds an entry that is not a text");
    player.Set_Quest_ExpirationDate(i, *text);
  }
  LoadAchievements(in, player);
}

SaveSection Cloud_Quest::Section() {
  return SaveSections::Of<Cloud_Quest>("Quest", "Quest", "Quest", &Cloud_Quest::LoadToQuest);
}
