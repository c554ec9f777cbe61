// The sink in use and the event object's events.
#include "platform/Analytics.h"

#include <mutex>

namespace platform {

using nlohmann::json;

namespace {
// The mutex guards the pointer only, not the sink's own work.
struct Current {
  std::mutex mutex;
  std::shared_ptr<AnalyticsSink> sink;
};
// Built on first use, so recording works even from another file's static initialiser.
Current& C() {
  static Current c;
  return c;
}
// Null holds the place of an absent value, so the values after it keep their positions in the
// array.
template <class T>
json Opt(const std::optional<T>& v) {
  return v ? json(*v) : json();
}
// Sends an enumerator as its position, so reordering an enum in the header changes the numbers the
// sink receives.
int N(auto e) { return static_cast<int>(e); }
}  // namespace

void Analytics::Record(const std::string& name, json values) {
  // This copy keeps the sink alive through Write even if another thread replaces it meanwhile. The
  // lock is released first, so a slow Write holds up nobody at this mutex, and a sink may itself
  // call Record without deadlock.
  std::shared_ptr<AnalyticsSink> sink;
  {
    std::lock_guard lock(C().mutex);
    sink = C().sink;
  }
  // The JSON library reads a list of pairs that each begin with a string as an object, hence the
  // two keys.
  if (sink) sink->Write({{"event", name}, {"values", std::move(values)}});
}

std::shared_ptr<AnalyticsSink> Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
  std::lock_guard lock(C().mutex);
  // After the swap the parameter holds the old sink. It goes back to the caller, so its destructor
  // does not run while the mutex is held.
  std::swap(C().sink, sink);
  return sink;
}

// The braces make a one-element array, not a bare string.
void AnalyticsEvent::Join(const std::string& id) { Analytics::Record("join", {id}); }
void AnalyticsEvent::Login(const std::string& id, const std::string& version) {
  Analytics::Record("login", {id, version});
}
// For example, 50 gold from quest q3, leaving 120, gives [id, "gold", 50.0, 120.0, 8, "daily",
// "q3"]: Quests is number 8, and an unknown total would be null.
void AnalyticsEvent::CurrencyGet(const std::string& id, const std::string& currency, float quantity,
                                 std::optional<float> total, ReferenceKind kind, const std::string& category,
                                 const std::string& name) {
  Analytics::Record("currency get", {id, currency, quantity, Opt(total), N(kind), category, name});
}
void AnalyticsEvent::CurrencyUse(const std::string& id, const std::string& currency, float quantity,
                                 std::optional<float> total, ReferenceKind kind, const std::string& category,
                                 const std::string& name) {
  Analytics::Record("currency use", {id, currency, quantity, Opt(total), N(kind), category, name});
}
// The category's number goes before the item here; ItemPlay and ItemLevelUp send the item first.
void AnalyticsEvent::ItemGet(const std::string& id, ItemCategory category, const std::string& item, float quantity,
                             ReferenceKind kind, const std::string& refCategory, const std::string& refName) {
  Analytics::Record("item get", {id, N(category), item, quantity, N(kind), refCategory, refName});
}
void AnalyticsEvent::ItemUse(const std::string& id, ItemCategory category, const std::string& item, float quantity,
                             ReferenceKind kind, const std::string& refCategory, const std::string& refName) {
  Analytics::Record("item use", {id, N(category), item, quantity, N(kind), refCategory, refName});
}
void AnalyticsEvent::ItemPlay(const std::string& id, const std::string& item, ItemCategory category,
                              ReferenceKind kind, const std::string& refCategory, const std::string& refName) {
  Analytics::Record("item play", {id, item, N(category), N(kind), refCategory, refName});
}
void AnalyticsEvent::ItemLevelUp(const std::string& id, const std::string& item, ItemCategory category, int level,
                                 std::optional<int> previous) {
  Analytics::Record("item level-up", {id, item, N(category), level, Opt(previous)});
}
// The reference category goes before its kind, the reverse of the item and currency events.
void AnalyticsEvent::CharacterGet(const std::string& id, const std::string& character, const std::string& archetype,
                                  const std::string& refCategory, ReferenceKind kind, const std::string& refName) {
  Analytics::Record("character get", {id, character, archetype, refCategory, N(kind), refName});
}
void AnalyticsEvent::CharacterPlay(const std::string& id, const std::string& character, const std::string& refCategory,
                                   ReferenceKind kind, const std::string& refName) {
  Analytics::Record("character play", {id, character, refCategory, N(kind), refName});
}
void AnalyticsEvent::CharacterLevelUp(const std::string& id, const std::string& character, int level,
                                      std::optional<int> previous) {
  Analytics::Record("character level-up", {id, character, level, Opt(previous)});
}
// With only the item's level known, the sixth value is null and the seventh still carries that
// level.
void AnalyticsEvent::CharacterItemEquip(const std::string& id, const std::string& character, const std::string& item,
                                        ItemCategory category, EquipStatus status, std::optional<int> characterLevel,
                                        std::optional<int> itemLevel) {
  Analytics::Record("character item equip",
                    {id, character, item, N(category), N(status), Opt(characterLevel), Opt(itemLevel)});
}
void AnalyticsEvent::PlayerLevelUp(const std::string& id, int level, std::optional<int> previous) {
  Analytics::Record("player level-up", {id, level, Opt(previous)});
}
void AnalyticsEvent::Quest(const std::string& id, const std::string& quest, QuestStatus status,
                           const std::string& category) {
  Analytics::Record("quest", {id, quest, N(status), category});
}
// The flag goes out as a JSON true or false, not as a number.
void AnalyticsEvent::Bonus(const std::string& id, const std::string& bonus, bool automated,
                           const std::string& category) {
  Analytics::Record("bonus", {id, bonus, automated, category});
}
// A stage just started, with no score or time yet, ends in null, 1, null, 0 when auto combat is
// None.
void AnalyticsEvent::Stage(const std::string& id, const std::string& stage, const std::string& category,
                           const std::string& level, std::optional<int> score, StageStatus status,
                           std::optional<int> playTime, AutoCombat autoCombat) {
  Analytics::Record("stage", {id, stage, category, level, Opt(score), N(status), Opt(playTime), N(autoCombat)});
}

}  // namespace platform
