// What each gear family brings to the shared storage list and tiles: its records in the player state,
// the tile's picture, the sort orders with their keys, and whether the list redraws whenever shown.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/player/records/Equipment.h"
#include "core/player/records/Relic.h"
#include "core/player/records/Rune.h"

struct EquipmentFamily {
  using Item = Equipment;
  enum class eOrder { E_LEVEL = 0, E_TYPE = 1 };
  static constexpr bool kRefreshWhenShown = true;

  static std::map<int, Equipment>& Held();
  static Equipment* Find(int uuid);
  static void Remove(int uuid);
  /// The item's name in analytics events.
  static std::string AnalyticsName(const Equipment& item);
  /// The family's held items of every grade.
  static int HeldNum();
  static std::string Picture(const Equipment& item);
  /// The grade of the ant an item is made for, looked up once per refresh of the list.
  static int AntGrade(int antCode);
  /// A refresh starts: the looked-up ant grades are forgotten.
  static void Begin_Refresh();
  /// The item's place in the order, lower first (level and ant code highest first); none outside the enum.
  static std::optional<int> SortKey(int order, const Equipment& item);
};

struct RuneFamily {
  using Item = Rune;
  enum class eOrder { E_LEVEL = 0, E_SHAPE = 1, E_COLOR = 2 };
  static constexpr bool kRefreshWhenShown = true;

  static std::map<int, Rune>& Held();
  static Rune* Find(int uuid);
  static void Remove(int uuid);
  /// The item's name in analytics events.
  static std::string AnalyticsName(const Rune& item);
  static int HeldNum();
  static std::string Picture(const Rune& item);
  static void Begin_Refresh() {}
  /// Level highest first; shape and colour (main option) lowest first.
  static std::optional<int> SortKey(int order, const Rune& item);
};

struct RelicFamily {
  using Item = Relic;
  enum class eOrder { E_LEVEL = 0, E_TYPE = 1 };
  static constexpr bool kRefreshWhenShown = false;

  static std::map<int, Relic>& Held();
  static Relic* Find(int uuid);
  static void Remove(int uuid);
  /// The item's name in analytics events.
  static std::string AnalyticsName(const Relic& item);
  static int HeldNum();
  static std::string Picture(const Relic& item);
  static void Begin_Refresh() {}
  /// Level highest first; relic code lowest first.
  static std::optional<int> SortKey(int order, const Relic& item);
};
