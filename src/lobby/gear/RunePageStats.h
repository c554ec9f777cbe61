// The summed stats text of a rune page: the main value of each filled slot with the slot's colour and
// every sub value, summed by option name and mark, one coloured line per sum.
#pragma once

#include <string>

class RunePage;
class RuneController;

namespace rune_page_stats {

/// Text 516 for a page without runes; otherwise names in ascending order and, under one name, its sums
/// in ascending order, each "{name} <color=#32E632>+ {sum}{mark}</color>\n".
std::string Text(const RunePage& page, const RuneController& names);

}  // namespace rune_page_stats
