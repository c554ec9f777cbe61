// What the two re-roll panels share whatever their family: the price of the picked material by its grade,
// the payment, the keep-or-change panel with its buttons and back key, the saves after the re-roll and
// after a change, and the fade and close. Each family supplies its target, its material list, the roll
// of the new values and the texts that show them.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "platform/Analytics.h"

class CanvasGroupController;
class GearDetailObjectBase;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class GearChangeSecondaryStatBase : public engine::Behaviour {
 public:
  static constexpr int kNoGoldText = 156;
  /// The colours of an after value that is at least the value before, and of one below it.
  static constexpr const char* kBetterColor = "#32ff32";
  static constexpr const char* kWorseColor = "#ff3232";

  /// What a family's panel is: its price chart, explanation, analytics category and saves.
  struct stFamily {
    const char* sChart;
    int nExplanationText;
    platform::ItemCategory eItemCategory;
    /// The family's save section; a change saves it alone, a re-roll with "Money" in front.
    const char* sSection;
    /// Whether the re-roll's save blocks, with no wait panel and no completion.
    bool isRerollSaveBlocking;
  };

  /// A list tile picked (the tile) or unpicked (nullptr); another picked tile is flipped back.
  void Add_Material(GearDetailObjectBase* tile);
  /// With a material: pays, spends the material, draws new values and shows them beside the old ones.
  void OnClick_ChangeSecondaryStat();
  /// Keeps the target's values; the drawn ones are dropped.
  void OnClick_Maintain();
  /// Takes the drawn values, rebuilds the battle bonus that counts the target and saves.
  void OnClick_Change();
  void OnClick_Close();
  void Success_DataSave();
  bool Get_IsOpen() const;
  bool Get_IsChangePanelOpen() const;
  int Get_NeedGold() const { return m_nNeedGold; }
  GearDetailObjectBase* Get_SelectMaterial() const { return m_selectMaterial; }
  /// The drawn base values, one per sub option of the target, while the keep-or-change panel is open.
  const std::vector<float>& Get_AfterSubAbility() const { return m_fArrAfterSubAb; }

  /// "<color=#32ff32>line</color>" when before <= after, else the same in "#ff3232".
  static std::string Colored_Line(const std::string& line, float before, float after);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_contentTr = nullptr;
  engine::Image* m_selectBGImage = nullptr;
  engine::Image* m_selectImage = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_mainOptionText = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
  engine::Text* m_possessionGoldText = nullptr;
  engine::Text* m_needGoldText = nullptr;
  engine::Text* m_explanationText = nullptr;
  engine::Object* m_changePanelObj = nullptr;
  std::vector<engine::Text*> m_arrBeforeSubOptionText;
  std::vector<engine::Text*> m_arrAfterSubOptionText;
  engine::Button* m_changeSecondaryStatButton = nullptr;
  engine::Button* m_maintainButton = nullptr;
  engine::Button* m_changeButton = nullptr;
  engine::Button* m_closeButton = nullptr;

 protected:
  explicit GearChangeSecondaryStatBase(const stFamily& family) : m_family(family) {}
  void Awake() override;

  /// Opening on the kept target: the chart, the target view, the gold texts, the list, no material,
  /// then the fade-in.
  void Open_Panel();
  virtual bool Has_Target() const = 0;
  /// The target's grade frame, picture, level, name and option lines.
  virtual void Show_Target() = 0;
  /// Releases every tile and lists the family's eligible items.
  virtual void Rebuild_List() = 0;
  /// New base values for the target's sub options, in their order.
  virtual std::vector<float> Roll_SubAbility() const = 0;
  /// The before and after texts of the drawn values.
  virtual void Show_Compare() = 0;
  /// Sends the material's item-use event and removes it from the player.
  virtual void Consume_Material(const std::string& targetName) = 0;
  virtual void Copy_AfterToTarget() = 0;
  /// The battle bonus tables that count the target, when it is worn or in a page.
  virtual void Rebuild_Bonus() = 0;
  /// The family's storage list redrawn with the target selected.
  virtual void Refresh_Storage() = 0;
  virtual std::string Target_Name() const = 0;
  virtual UtilManager::void_void Close_Window() const = 0;
  /// One material's item-use event toward the target.
  void Send_ItemUse(const std::string& material, const std::string& targetName) const;

  stFamily m_family;
  std::vector<float> m_fArrAfterSubAb;

 private:
  void Clear_Material();
  void Set_Price(int grade);
  void Set_PossessionGoldText();
  void Set_Explanation(int picked);
  void Show_ChangePanel(bool on);
  void Send_Payment(const std::string& targetName) const;
  void Save_AfterReroll();
  /// Saves behind the lobby's wait panel, which the completion closes.
  void Save_Waiting(const std::string& sections);

  const nlohmann::json* m_jd_SecondaryStat = nullptr;
  CanvasGroupController* m_cgc = nullptr;
  GearDetailObjectBase* m_selectMaterial = nullptr;
  int m_nNeedGold = 0;
};
