// The analytics sink: typed events appended as JSON lines to "analytics.jsonl" in the data folder and kept
// in memory for tests. The game never waits for it and never reads an answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// The analytics service's closed vocabularies, numbered from 0 in this order.
enum class ReferenceKind { None, Ads, Bonuses, CharacterArchetypes, Currencies, Items, Mailboxes, Purchasables, Quests,
                           Stages, Trades, Upgrades, Other };
enum class ItemCategory { Equipment, Consumable, Cosmetics, Token, Material, Infrastructure, RandomBox, Other };
enum class QuestStatus { Unknown, Accept, Clear, Fail, Abandon, TimeOver };
enum class StageStatus { Unknown, Start, Win, Lose, Draw, Quit, Timeout, Error };
enum class EquipStatus { Equip, Unequip };
enum class AutoCombat { None, NotPresent, On, Off, Switchable };

class Analytics {
 public:
  /// Appends one event: {"event": name, "values": [...]}; a write failure is logged once and ignored.
  static void Record(const std::string& name, nlohmann::json values);
  /// Events recorded in this run, oldest first.
  static const std::vector<nlohmann::json>& Recorded();
  static void ClearRecorded();
  /// Stops or resumes writing the file (tests keep events in memory only).
  static void SetFileEnabled(bool enabled);
};

/// The event object: one method per event, values in the service's order; empty optionals are null.
class AnalyticsEvent {
 public:
  void Join(const std::string& playerId);
  void Login(const std::string& playerId, const std::string& version);
  void CurrencyGet(const std::string& playerId, const std::string& currency, float quantity, std::optional<float> total,
                   ReferenceKind kind, const std::string& category, const std::string& name);
  void CurrencyUse(const std::string& playerId, const std::string& currency, float quantity, std::optional<float> total,
                   ReferenceKind kind, const std::string& category, const std::string& name);
  void ItemGet(const std::string& playerId, ItemCategory category, const std::string& item, float quantity,
               ReferenceKind kind, const std::string& refCategory, const std::string& refName);
  void ItemUse(const std::string& playerId, ItemCategory category, const std::string& item, float quantity,
               ReferenceKind kind, const std::string& refCategory, const std::string& refName);
  void ItemPlay(const std::string& playerId, const std::string& item, ItemCategory category, ReferenceKind kind,
                const std::string& refCategory, const std::string& refName);
  void ItemLevelUp(const std::string& playerId, const std::string& item, ItemCategory category, int level,
                   std::optional<int> previous);
  void CharacterGet(const std::string& playerId, const std::string& character, const std::string& archetype,
                    const std::string& refCategory, ReferenceKind kind, const std::string& refName);
  void CharacterPlay(const std::string& playerId, const std::string& character, const std::string& refCategory,
                     ReferenceKind kind, const std::string& refName);
  void CharacterLevelUp(const std::string& playerId, const std::string& character, int level,
                        std::optional<int> previous);
  void CharacterItemEquip(const std::string& playerId, const std::string& character, const std::string& item,
                          ItemCategory category, EquipStatus status, std::optional<int> characterLevel,
                          std::optional<int> itemLevel);
  void PlayerLevelUp(const std::string& playerId, int level, std::optional<int> previous);
  void Quest(const std::string& playerId, const std::string& quest, QuestStatus status, const std::string& category);
  void Bonus(const std::string& playerId, const std::string& bonus, bool automated, const std::string& category);
  void Stage(const std::string& playerId, const std::string& stage, const std::string& category,
             const std::string& level, std::optional<int> score, StageStatus status, std::optional<int> playTime,
             AutoCombat autoCombat);
};

}  // namespace platform
