// What the three decompose panels share whatever their family: the count of picked pieces, the draw of one
// outcome per piece over the outcome table (gold by the piece's grade, or one reinforce stone), the
// reward popup's entries that credit the outcomes, the save and the popup after it. Each family supplies
// its list of pieces and how a piece is removed.
#pragma once

#include <string>
#include <vector>

#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "platform/Analytics.h"

class CanvasGroupController;
namespace engine {
class Button;
class Dropdown;
class Toggle;
}  // namespace engine

class GearDecomposeBase : public engine::Behaviour {
 public:
  /// What a family's panel is: its chart, stone kind, save section and analytics categories.
  struct stFamily {
    const char* sChart;
    Player::eReinforceStone eStone;
    const char* sSection;
    platform::ItemCategory eItemCategory;
    const char* sReferenceCategory;
  };

  /// The outcome of a draw r (1 to 100): the first entry j with s < r <= s + p[j] over the running sum s;
  /// the previous outcome when none matches (r above the sum, or no entries).
  static int Draw_Outcome(float r, const std::vector<float>& probabilities, int previous);

  /// A tile picked (+1) or unpicked (-1).
  void Add_Decompose(int n) { m_nDecomposeNum += n; }
  int Get_DecomposeNum() const { return m_nDecomposeNum; }
  /// With something picked: closes the panel and decomposes, with no confirmation.
  void OnClick_Decompose();
  void OnClick_Close();
  void Success_DataSave();
  void OnValueChanged_Sort(const engine::Dropdown& dropdown);
  void OnValueChanged_BatchDecomposition(int grade);
  void Init_Toggle();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  int m_eSortOrder = 0;
  /// The chance in percent of each outcome: entry 0 gold, every further entry one reinforce stone.
  std::vector<float> m_fArrProbability;
  engine::Object* m_contentTr = nullptr;
  std::vector<engine::Toggle*> m_arrDecomToggle;
  engine::Button* m_decomposeButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Dropdown* m_dropDown_Sort = nullptr;

 protected:
  /// What the pieces decomposed so far have won.
  struct stWon {
    int nGold = 0;
    int nStones = 0;
    int nPrevious = 0;
    int nGoldBefore = 0;
  };

  explicit GearDecomposeBase(const stFamily& family) : m_family(family) {}
  void Awake() override;

  /// Opening: the chart, the toggles off, no piece counted, the list, then the fade-in.
  void Open_Panel();
  virtual void Rebuild_List() = 0;
  virtual void Sort_List() = 0;
  virtual void Batch(int grade, bool isOn) = 0;
  /// Removes every picked piece and draws its outcome.
  virtual void Decompose_Picked(stWon& won) = 0;
  virtual void Refresh_Storage() = 0;
  virtual UtilManager::void_void Close_Window() const = 0;

  /// One piece, still held: its item-use event, then (after the caller removed it) its draw.
  void Send_ItemUse(const std::string& name) const;
  void Draw_Piece(int grade, const std::string& name, stWon& won) const;

 private:
  void Decompose();
  int Gold_Of(int grade) const;

  stFamily m_family;
  const nlohmann::json* m_jd_Decompose = nullptr;
  CanvasGroupController* m_cgc = nullptr;
  int m_nDecomposeNum = 0;
};
