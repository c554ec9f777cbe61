// Analytics: typed events handed to one sink, the game's file sink or a test's recording one. The game
// never waits for it and never reads an answer; with no sink the events are dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>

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

/// Where events go. Write is called on the thread that records, and must not wait for a disk.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  /// One event: {"event": name, "values": [...]}.
  virtual void Write(nlohmann::json event) = 0;
};

class Analytics {
 public:
  /// Hands one event to the sink, {"event": name, "values": [...]}; dropped when there is none.
  static void Record(const std::string& name, nlohmann::json values);
  /// The sink for the events from now on (nullptr: none); gives back the one it replaces.
  static std::shared_ptr<AnalyticsSink> SetSink(std::shared_ptr<AnalyticsSink> sink);
};

/// Sends the events to a sink while it lives; at its end no sink is left, and the sink ends with its
/// last owner (a file sink writes what is queued and joins its writer).
class AnalyticsSinkScope {
 public:
  explicit AnalyticsSinkScope(std::shared_ptr<AnalyticsSink> sink) { Analytics::SetSink(std::move(sink)); }
  ~AnalyticsSinkScope() { Analytics::SetSink(nullptr); }
  AnalyticsSinkScope(const AnalyticsSinkScope&) = delete;
  AnalyticsSinkScope& operator=(const AnalyticsSinkScope&) = delete;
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
