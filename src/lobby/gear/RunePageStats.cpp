/*
 * Adds up the options of the runes set in one page and turns the sums into coloured text. Text
 * walks the slots, Add_Rune files each rune's values in a nested map, and a second pass formats
 * that map; nothing is kept between calls.
 */
#include "lobby/gear/RunePageStats.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "lobby/RuneController.h"
#include "lobby/gear/GearOptionText.h"

namespace rune_page_stats {

namespace {

constexpr int kEmptyText = 516;

/// Sums by option name, then by mark.
using Table = std::map<std::string, std::map<std::string, float>>;

void Add_Rune(Table& table, const Rune& rune, int slotColor, const RuneController& names) {
  // A missing cell starts at 0, so values of 5 and 3 with the same name and mark end as one sum of
  // 8, while another mark under that name keeps its own sum.
  table[names.Get_MainOptionAbilityName(rune.Get_MainOptionToInt())][gear_text::MainMark(rune.Get_IsMainConst())] +=
      rune.Get_MainAbility(slotColor);
  for (int k = 0; k < rune.Get_SubOptionNum(); ++k) {
    const int option = rune.Get_SubOptionToInt(k);
    table[names.Get_SubOptionAbilityName(option)][names.Get_SubOptionMark(option)] += rune.Get_SubAbility(k);
  }
}

}  // namespace

std::string Text(const RunePage& page, const RuneController& names) {
  if (page.Get_EquippedRuneNum() == 0) return LanguageManager::Get_Text(kEmptyText);
  Table table;
  Player& player = Player::Instance();
  for (int form = 0; form < RunePage::kSlotNum; ++form) {
    const int uuid = page.Get_EquipRuneUUID(form);
    // An empty slot, or a UUID the player does not hold, adds nothing.
    if (const Rune* rune = uuid >= 0 ? player.Get_RuneOfUUID(uuid) : nullptr)
      Add_Rune(table, *rune, page.Get_SlotColor(form), names);
  }
  std::string text;
  for (const auto& [name, byMark] : table) {
    std::vector<std::pair<std::string, float>> sums(byMark.begin(), byMark.end());
    // Equal sums stay in mark order, as the map delivered them.
    std::stable_sort(sums.begin(), sums.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [mark, sum] : sums)
      text += engine::Format("{0} <color=#32E632>+ {1}{2}</color>\n", name, gear_text::Value(sum), mark);
  }
  return text;
}

}  // namespace rune_page_stats
