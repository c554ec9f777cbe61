// The box and gacha record and its reader.
#include "server/save/Cloud_Box.h"

#include <cmath>

#include "core/player/Player.h"
#include "server/save/SaveCharts.h"
#include "shop/BoxFactory.h"

namespace {

// Saves and restores gacha offers, draw totals, reward boxes and box keys. Refresh and
// FirstTimeUser fill the maps and lists, and ToParam writes them under the field names below.
// LoadToBox reads the offers, totals, boxes and keys in that order and stops at the first failure,
// with LoadGachas and LoadBoxes adding to the Player as they go. Offers and boxes are numbered
// from 0 without gaps, and the loaders rely on that numbering.
constexpr const char* kBox = "Box";
constexpr const char* kGacha = "Gacha";
// Indexed by gacha type. The order here, in kGachaFields, in Gachas and in ToParam must stay the
// same and follow Player::eGachaType, or one type's offers would be saved as another's.
constexpr const char* kGachaCharts[Cloud_Box::kGachaTypeNum] = {"Card_Gacha", "Equipment_Gacha", "Relic_Gacha",
                                                                "Rune_Gacha"};
constexpr const char* kGachaFields[Cloud_Box::kGachaTypeNum] = {"DicGacha_Card", "DicGacha_Equipment",
                                                                "DicGacha_Relic", "DicGacha_Rune"};

Player::eGachaType GachaType(int type) { return static_cast<Player::eGachaType>(type); }

/// Whole numbers of an "L" field, at most `limit` of them.
std::optional<std::vector<int>> IntList(SectionReader& in, const char* field, size_t limit) {
  const nlohmann::json* list = in.List(field);
  if (!list) return std::nullopt;
  // A shorter list is accepted, and the callers then handle only the kinds it holds.
  if (list->size() > limit) {
    in.Fail(field, "holds more entries than there are kinds");
    return std::nullopt;
  }
  std::vector<int> out;
  for (const auto& element : *list) {
    std::optional<int> value = SectionReader::ToInt(element);
    if (!value) {
      in.Fail(field, "holds an entry that is not a whole number");
      return std::nullopt;
    }
    out.push_back(*value);
  }
  return out;
}

void LoadGachas(SectionReader& in, Player& player, int type) {
  const nlohmann::json* offers = in.Map(kGachaFields[type]);
  if (!in.Ok()) return;
  const char* chartName = kGachaCharts[type];
  const nlohmann::json* chart = SaveCharts::Chart(chartName);
  // Each offer needs the chart row of the same number, so more offers than rows is refused. Fewer
  // is fine: 3 stored offers against 5 rows load as 3.
  if (static_cast<int>(offers->size()) > ChartCell::RowCount(chart))
    return in.Fail(kGachaFields[type], std::string("holds more offers than the chart ") + chartName + " has rows");
  for (int i = 0; i < static_cast<int>(offers->size()); ++i) {
    SectionReader entry = in.Entry(offers, SaveFormat::EntryKey(kGacha, i));
    const int remaining = entry.Int("OnedayLimit");
    const int cooldown = entry.Int("RemainTime");
    // The daily maximum and the interval come from the chart, not the save, so chart changes apply
    // to offers already stored.
    std::optional<int> max = SaveCharts::Int(in, chartName, chart, i, "Oneday_Limit");
    std::optional<int> interval = SaveCharts::Int(in, chartName, chart, i, "Time_Interval");
    // Guards the two dereferences below as well as the stored values.
    if (!in.Ok()) return;
    player.Add_Gacha(GachaType(type), Gacha(*max, remaining, *interval, static_cast<float>(cooldown)));
  }
}

void LoadBoxes(SectionReader& in, Player& player) {
  const nlohmann::json* boxes = in.Map("DicBox");
  // The first entry tells whether there are any boxes: the placeholder's UUID there means none,
  // and the section loads successfully without adding one.
  if (in.Entry(boxes, SaveFormat::EntryKey(kBox, 0)).Int("UUID") == SaveFormat::kEmptyCollectionUUID || !in.Ok())
    return;
  for (int i = 0; i < static_cast<int>(boxes->size()); ++i) {
    SectionReader entry = in.Entry(boxes, SaveFormat::EntryKey(kBox, i));
    const int uuid = entry.Int("UUID"), type = entry.Int("Type"), level = entry.Int("Level");
    const int grade = entry.Int("Grade");
    const bool opening = entry.Bool("IsOpening");
    const std::string finish = entry.Text("FinishTime");
    if (!in.Ok()) return;
    // The stored type selects the concrete box class, so a number without a class gives no object
    // and is reported before Init.
    std::unique_ptr<Box_Base> box = BoxFactory::Create(BoxFactory::ClassNameOf(static_cast<BoxController::eType>(type)));
    if (!box) return entry.Fail("Type", "is not a box type");
    std::optional<TimeManager::DateTime> finishTime = TimeManager::Parse_DateTime(finish);
    if (!finishTime) return entry.Fail("FinishTime", "is not a date and time");
    box->Init(static_cast<BoxController::eType>(type), uuid, level, grade, opening, *finishTime);
    // Ownership passes to the Player; a refusal is reported as a repeated UUID.
    if (!player.Add_Box(std::move(box))) return entry.Fail("UUID", "names a box stored twice");
  }
}

}  // namespace

// Rounding down turns 12.9 seconds left into 12, so a save and load can shorten a cooldown by less
// than a second.
Cloud_Box::CloudSave_Gacha::CloudSave_Gacha(const Gacha& _gacha)
    : OnedayLimit(_gacha.Get_OnedayLimit()), RemainTime(static_cast<int>(std::floor(_gacha.Get_RemainTime()))) {}

Cloud_Box::CloudSave_Box::CloudSave_Box(const Box_Base& _box)
    : UUID(_box.Get_UUID()),
      Type(static_cast<int>(_box.Get_Box_Type())),
      Level(_box.Get_Level()),
      Grade(_box.Get_Grade()),
      IsOpening(_box.Get_IsOpening()),
      FinishTime(_box.Get_FinishTimeToString()) {}

std::map<std::string, Cloud_Box::CloudSave_Gacha>& Cloud_Box::Gachas(int type) {
  switch (type) {
    case 0: return DicGacha_Card;
    case 1: return DicGacha_Equipment;
    case 2: return DicGacha_Relic;
    // Type 3 lands here, as would any value outside the range, so callers must stay below
    // kGachaTypeNum.
    default: return DicGacha_Rune;
  }
}

void Cloud_Box::Refresh() {
  Player& player = Player::Instance();
  // The totals are appended inside the loop, so without this a second refresh would double the
  // list and the reader would reject it as too long.
  TotalChachaCount.clear();
  for (int type = 0; type < kGachaTypeNum; ++type) {
    auto& offers = Gachas(type);
    offers.clear();
    int index = 0;
    for (const Gacha& gacha : player.Get_Gacha_List(GachaType(type)))
      offers[SaveFormat::EntryKey(kGacha, index++)] = CloudSave_Gacha(gacha);
    TotalChachaCount.push_back(player.Get_TotalGachaCount(GachaType(type)));
  }
  DicBox.clear();
  // Keeps the map from being saved empty, because LoadBoxes always looks at entry 0.
  if (player.Get_Box_Num() <= 0) DicBox.emplace(SaveFormat::EntryKey(kBox, 0), CloudSave_Box());
  int index = 0;
  for (const auto& [uuid, box] : player.Get_Box_Dictionary())
    DicBox.emplace(SaveFormat::EntryKey(kBox, index++), CloudSave_Box(*box));
  const auto& keys = player.Get_BoxKey_Array();
  BoxKeys.assign(keys.begin(), keys.end());
}

void Cloud_Box::FirstTimeUser() {
  for (int type = 0; type < kGachaTypeNum; ++type) {
    auto& offers = Gachas(type);
    offers.clear();
    const nlohmann::json* chart = SaveCharts::Chart(kGachaCharts[type]);
    // The row number becomes the key, which is how LoadGachas later finds the offer's chart row.
    for (int row = 0; row < ChartCell::RowCount(chart); ++row)
      offers[SaveFormat::EntryKey(kGacha, row)] = {ChartCell::Int(chart, row, "Oneday_Limit"), 0};
  }
  TotalChachaCount.assign(kGachaTypeNum, 0);
  DicBox = {{SaveFormat::EntryKey(kBox, 0), CloudSave_Box()}};
  BoxKeys.assign(Player::kBoxKeyNum, 0);
}

nlohmann::json Cloud_Box::ToParam() const {
  nlohmann::json out = {{"TotalChachaCount", TotalChachaCount}, {"BoxKeys", BoxKeys}};
  for (int type = 0; type < kGachaTypeNum; ++type) {
    nlohmann::json offers = nlohmann::json::object();
    // Gachas returns a changeable reference and cannot be called from this const method, so the
    // maps are listed again in the same order.
    const std::map<std::string, CloudSave_Gacha>* maps[] = {&DicGacha_Card, &DicGacha_Equipment, &DicGacha_Relic,
                                                            &DicGacha_Rune};
    for (const auto& [key, g] : *maps[type])
      offers[key] = {{"OnedayLimit", g.OnedayLimit}, {"RemainTime", g.RemainTime}};
    out[kGachaFields[type]] = offers;
  }
  nlohmann::json boxes = nlohmann::json::object();
  for (const auto& [key, b] : DicBox) {
    boxes[key] = {{"UUID", b.UUID}, {"Type", b.Type}, {"Level", b.Level}, {"Grade", b.Grade}, {"IsOpening", b.IsOpening}};
    // The placeholder has no finish time at all.
    if (b.UUID != SaveFormat::kEmptyCollectionUUID) boxes[key]["FinishTime"] = b.FinishTime;
  }
  out["DicBox"] = boxes;
  return out;
}

void Cloud_Box::LoadToBox(SectionReader& in) {
  Player& player = Player::Instance();
  for (int type = 0; type < kGachaTypeNum && in.Ok(); ++type) LoadGachas(in, player, type);
  // When an offer failed above, the loop has ended early, and the section's failure is already
  // recorded.
  std::optional<std::vector<int>> totals = IntList(in, "TotalChachaCount", kGachaTypeNum);
  if (!totals) return;
  for (size_t e = 0; e < totals->size(); ++e) player.Add_TotalGachaCount(GachaType(static_cast<int>(e)), (*totals)[e]);
  LoadBoxes(in, player);
  if (!in.Ok()) return;
  // Read last, so the keys are set only once the offers, totals and boxes have loaded.
  std::optional<std::vector<int>> keys = IntList(in, "BoxKeys", Player::kBoxKeyNum);
  if (!keys) return;
  for (size_t e = 0; e < keys->size(); ++e) player.Set_BoxKey(static_cast<int>(e), (*keys)[e]);
}

SaveSection Cloud_Box::Section() {
  return SaveSections::Of<Cloud_Box>("Box", "Box", "Box", &Cloud_Box::LoadToBox);
}
