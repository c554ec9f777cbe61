// A battle for the deck-editing tests: the card hand's battle with the scroll screen and its card
// picker, a scroll chart of the fifteen deck-editing codes, a gain-notice feed, the battle discount of
// the stat calculator and the texts the picker and the scrolls show.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/GetItemController.h"
#include "battle_systems/RemoveAndCopyPanel.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/ScrollScreen.h"
#include "support/CardHandFixture.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingServerLink.h"

namespace hgtest {

struct DeckEditFeed : GetItemController {
  std::vector<std::pair<eItemType, std::string>> notices;
  void Add_GetItemNotice(eItemType kind, const std::string& data) override { notices.emplace_back(kind, data); }
};
/// The hand's fixed stats, with the summon discount the battle itself keeps.
struct BattleDiscountStats : HandStats {
  float Get_Ant_CostDiscount(AI_Base::eClassType type, int code) const override {
    return StatsManager::Get_Ant_CostDiscount(type, code);
  }
};

class DeckEditingTest : public CardHandTest {
 protected:
  /// A group row as the test reads it: ant code, star and count.
  using Group = std::tuple<int, int, int>;

  void SetUp() override {
    CardHandTest::SetUp();
    for (int code = 3017; code <= 3041; ++code) LanguageManager::m_dicLanguage["Eng"][code] = "text " + std::to_string(code);
    LanguageManager::m_dicLanguage["Eng"][3035] = "cheaper {0}";
    ChartManager::Instance().SetChart(
        "Ant_Info", MakeChart({{{"Code", "100"}, {"Cost", "100"}, {"Population", "6"}, {"Class", "ATTACKER"},
                                {"Grade", "0"}, {"Name_Eng", "Worker"}},
                               {{"Code", "1001"}, {"Cost", "100"}, {"Population", "2"}, {"Class", "DEFENDER"}, {"Def", "5,7"},
                                {"Grade", "1"}, {"Name_Eng", "Guard"}},
                               {{"Code", "2002"}, {"Cost", "50"}, {"Population", "1"}, {"Class", "SUPPORTER"},
                                {"Grade", "2"}, {"Name_Eng", "Nurse"}}}));
    ChartManager::Instance().SetChart(
        "Scroll_Info",
        MakeChart({{{"Code", "16"}, {"Grade", "0"}, {"Ability", "2"}},
                   {{"Code", "213"}, {"Grade", "2"}, {"Ability", "3"}, {"PossibleUse", "1"}},
                   {{"Code", "214"}, {"Grade", "2"}, {"Ability", "1"}},
                   {{"Code", "215"}, {"Grade", "2"}, {"Ability", "2"}},
                   {{"Code", "216"}, {"Grade", "2"}, {"Ability", "2"}},
                   {{"Code", "217"}, {"Grade", "2"}, {"Ability", "2/30"}},
                   {{"Code", "218"}, {"Grade", "2"}, {"Ability", "1/25"}},
                   {{"Code", "313"}, {"Grade", "3"}, {"Ability", "2"}},
                   {{"Code", "314"}, {"Grade", "3"}, {"Ability", "2"}},
                   {{"Code", "315"}, {"Grade", "3"}, {"Ability", "2"}},
                   {{"Code", "316"}, {"Grade", "3"}, {"Ability", "3"}},
                   {{"Code", "317"}, {"Grade", "3"}, {"Ability", "3/20"}},
                   {{"Code", "318"}, {"Grade", "3"}, {"Ability", "3/25"}},
                   {{"Code", "321"}, {"Grade", "3"}, {"Ability", "3"}},
                   {{"Code", "322"}, {"Grade", "3"}, {"Ability", "null"}}}));
    engine::Object* root = hub->gameObject();
    hub->m_statsManager = stats = root->AddComponent<BattleDiscountStats>();
    feed = root->AddComponent<DeckEditFeed>();
    hub->m_scrollController = scrolls = Build_ScrollScreen();
    scrolls->Init();
    picker = scrolls->m_removeAndCopyPanel;
  }

  /// A scroll of the code, held in the inventory.
  std::shared_ptr<Scroll_Base> Hold(int code) {
    scrolls->Add_Scroll(code);
    for (ScrollInfoContent* row : scrolls->Get_ScrollInfoContents())
      if (!row->Get_IsPool() && row->Get_ScrollCode() == code) return row->Get_Scrolls().back();
    return nullptr;
  }
  int Held(int code) const {
    for (ScrollInfoContent* row : scrolls->Get_ScrollInfoContents())
      if (!row->Get_IsPool() && row->Get_ScrollCode() == code) return row->Get_ScrollNum();
    return 0;
  }
  CardInfoPtr ToDeck(int code, int star = 0) {
    auto card = std::make_shared<CardInfo>(code, star, ItemCodeManager::Get_Ant_Population(code));
    hand->m_deck->Add_Deck_Ant(card);
    return card;
  }
  CardInfoPtr ToTomb(int code, int star = 0) {
    auto card = std::make_shared<CardInfo>(code, star, ItemCodeManager::Get_Ant_Population(code));
    hand->m_tomb->Add_Tomb(card);
    return card;
  }
  /// Leaves that much population free.
  void FreePopulation(int free) {
    money->MoneyController::Add_Curr_Population(money->Get_RemainPopulation() - free);
  }
  bool PickerShown() const { return picker->gameObject()->activeSelf(); }
  /// The shown rows of a list in drawing order.
  template <class Row>
  static std::vector<Group> Groups(const std::vector<Row*>& rows) {
    std::vector<Row*> shown;
    for (Row* row : rows)
      if (!row->Get_IsFree() && row->gameObject()->activeSelf()) shown.push_back(row);
    std::sort(shown.begin(), shown.end(), [](const Row* a, const Row* b) {
      return a->gameObject()->GetSiblingIndex() < b->gameObject()->GetSiblingIndex();
    });
    std::vector<Group> out;
    for (const Row* row : shown) out.emplace_back(row->Get_Code(), row->Get_Star(), row->Get_Num());
    return out;
  }
  /// Taps the shown row of that code and star in a picker list; false when there is none.
  static bool TapRow(const std::vector<RemoveCardContent*>& rows, int code, int star) {
    for (RemoveCardContent* row : rows)
      if (!row->Get_IsFree() && row->Get_Code() == code && row->Get_Star() == star) {
        row->OnClick_Select();
        return true;
      }
    return false;
  }

  RecordingServerLink link_;
  ScrollController* scrolls = nullptr;
  RemoveAndCopyPanel* picker = nullptr;
  DeckEditFeed* feed = nullptr;
};

}  // namespace hgtest
