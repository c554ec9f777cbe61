// The battle's scroll inventory: the chart "Scroll_Info" and its reads, the scroll list with one row per
// code held (equal codes stacked), the badge, the detail panel with use, sell and cancel, the wave
// scrolls that run over waves with their icons and pop-up, the hand-off of deck-editing scrolls to the
// card picker, and the battle's random grants: scrolls of a grade and ant cards of a random grade.
// Nothing of it is saved.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_systems/Deck.h"
#include "battle_systems/RemoveAndCopyPanel.h"
#include "battle_systems/Scroll_Base.h"
#include "core/data/ItemCodeManager.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"

class CanvasGroupController;
class ScrollInfoContent;
class Scroll_Shortly;
class Scroll_ShortlyInfoPanel;
namespace engine {
class Object;
class Text;
}  // namespace engine

class ScrollController : public engine::Behaviour {
 public:
  using ScrollPtr = std::shared_ptr<Scroll_Base>;
  using AbilityMap = std::map<int, float>;
  /// Makes the scroll object of a code; nullptr when the code has no class.
  using ScrollMaker = std::function<ScrollPtr(int code)>;
  using RowMaker = std::function<ScrollInfoContent*(engine::Object* container)>;
  using IconMaker = std::function<Scroll_Shortly*(engine::Object* bar)>;

  static constexpr float kPanelFadeSpeed = 3;

  // ---------------- Battle set-up and wave end ----------------
  /// Takes the chart; called once while the battle is set up.
  virtual void Init();
  /// Every running wave scroll counts the wave end; those that finish leave after the pass.
  virtual void Check_WaveScroll();

  // ---------------- Grants ----------------
  /// Creates the scroll of the code, puts it into its row and shows a gain notice.
  virtual void Add_Scroll(int code);
  /// Adds scrolls of the grade, each drawn evenly among its codes that are not held one-shot codes.
  void Get_FixedGrade_Scroll(int grade, int count);
  /// A code of the grade drawn evenly among those that are not held one-shot codes; -1 when every code of
  /// the grade is blocked (logged).
  int Draw_FixedGrade_ScrollCode(int grade) const;
  /// Adds scrolls, each of a grade drawn from the scroll grade table.
  void Get_RandomGrade_Scroll(int count);
  /// Adds new ant cards of the star to the deck, each of a random grade the player owns.
  void Add_RandomGrade_Ant_To_Deck(int star, int count);
  /// A grade drawn from the per-grade percentages, lowered to a grade the player owns.
  int Get_RandomAntGrade(const std::vector<float>& table);
  /// The same for a given roll from 0 to 100.
  int Get_AntGradeOfRoll(const std::vector<float>& table, float roll);
  /// An owned ant code of the grade, or of the next lower grade that has one; -1 when none exists.
  int Get_RandomAntCode(int grade) const;
  bool Check_IsOneShotScroll(int code) const;

  // ---------------- Chart reads (the row of the code; row 0 for a code the chart lacks) ----------------
  Scroll_Base::eScrollOption Get_ScrollOption(int code) const;
  Scroll_Base::ePossibleUse Get_PossibleUse(int code) const;
  Scroll_Base::eWaveOption Get_WaveOption(int code) const;
  int Get_WaveNum(int code) const;
  bool Get_IsDuplicate(int code) const;
  bool Get_IsOneShot(int code) const;
  /// The code's ability values by position, shared by every scroll of the code; nullptr for "null".
  const AbilityMap* Get_ScrollAbility(int code);
  int Get_SellPrice(int code) const;

  // ---------------- Bookkeeping of the scroll objects ----------------
  void Add_WaveScroll(Scroll_Base* scroll);
  /// True when no running wave scroll has the code.
  bool Check_Duplicate(int code) const;
  void Add_RemoveScroll(Scroll_Base* scroll);
  void Remove_WaveScroll(Scroll_Base* scroll);
  void Add_OneShotScroll(int code);
  void Remove_OneShotScroll(int code);
  /// The icon shown for a running scroll: a free one reused, else a new one at the end of the bar.
  Scroll_Shortly* Add_ScrollShortly(int grade, Scroll_Base* scroll);
  /// The badge: the number of scrolls held.
  void Set_Alarm();

  // ---------------- The card picker ----------------
  /// Keeps the scroll pending, closes the list and opens the picker.
  void Open_RemoveOrCopyCardPanel(Scroll_Base* scroll, RemoveAndCopyPanel::eMode mode, std::vector<CardInfoPtr> targets,
                                  int maxCount, const std::string& caption, float discount);
  /// The picker applied a confirmed choice: the pending scroll is used up.
  void Use_PendingUseScroll();

  // ---------------- Buttons and panels ----------------
  void OnClick_Open_ScrollInfo();
  void OnClick_Close_ScrollInfo();
  void Open_Detail(const ScrollPtr& scroll);
  void OnClick_Scroll_Use();
  void OnClick_Scroll_Cancel();
  void OnClick_Scroll_Sell();
  void Open_Scroll_Shortly_Information(Scroll_Base* scroll, engine::Vec3 position);
  void Close_Scroll_Shortly_Information(Scroll_Base* scroll);
  void Refresh_Scroll_Shortly_Information_WaveText(Scroll_Base* scroll);

  // ---------------- Read by tests and other parts ----------------
  const std::vector<ScrollInfoContent*>& Get_ScrollInfoContents() const { return m_listScrollInfoContent; }
  const std::vector<ScrollPtr>& Get_WaveScrolls() const { return m_listWaveScroll; }
  const std::vector<int>& Get_OneShotScrolls() const { return m_listOneShotScroll; }
  const std::vector<Scroll_Shortly*>& Get_ScrollShortlys() const { return m_listScrollShortly; }
  const ScrollPtr& Get_SelectScroll() const { return m_selectScroll; }
  const ScrollPtr& Get_PendingUseScroll() const { return m_PendingUseScroll; }
  /// Replaces how scroll objects are made (the scroll classes by default).
  void Set_ScrollMaker(ScrollMaker maker) { m_scrollMaker = std::move(maker); }

  // Scene layout and settings, set by whoever builds the battle screen (ScrollScreen).
  CanvasGroupController* m_scrollInfoCGC = nullptr;
  RowMaker m_rowMaker;
  engine::Object* m_scrollInfoContentTr = nullptr;
  std::vector<float> m_fArrCardProbability;    // percent per ant grade
  std::vector<float> m_fArrScrollProbability;  // percent per scroll grade
  CanvasGroupController* m_scrollDetailCGC = nullptr;
  engine::Text* m_scrollDetail_NameText = nullptr;
  engine::Text* m_scrollDetail_GradeNameText = nullptr;
  engine::Text* m_scrollDetail_ExpText = nullptr;
  engine::Text* m_scrollDetail_SellPriceText = nullptr;
  engine::Text* m_alarmText = nullptr;
  IconMaker m_iconMaker;
  engine::Object* m_scrollIconShortlyContentTr = nullptr;
  RemoveAndCopyPanel* m_removeAndCopyPanel = nullptr;
  Scroll_ShortlyInfoPanel* m_shortlyInfoPanel = nullptr;

 private:
  ScrollInfoContent* Take_Row(int code, bool& isStacked);
  ScrollInfoContent* Make_Row();
  int Row_Of(int code) const;
  ScrollPtr Shared(Scroll_Base* scroll) const;
  const std::array<bool, ItemCodeManager::m_nAntMaxGrade + 1>& Get_PossessionAntGrade();
  void Set_CameraAndUnitInfo(bool on);
  void End_Tutorial(int step);

  const nlohmann::json* m_jd_ScrollInfo = nullptr;
  std::vector<ScrollInfoContent*> m_listScrollInfoContent;
  std::vector<ScrollPtr> m_listWaveScroll;
  std::vector<int> m_listOneShotScroll;
  ScrollPtr m_selectScroll;
  std::vector<Scroll_Shortly*> m_listScrollShortly;
  ScrollPtr m_PendingUseScroll;
  std::vector<ScrollPtr> m_listRemoveScroll;
  std::map<int, std::optional<AbilityMap>> m_dicScrollAbility;
  std::optional<std::array<bool, ItemCodeManager::m_nAntMaxGrade + 1>> m_isArrPossessionAntGrade;
  ScrollMaker m_scrollMaker;
};
