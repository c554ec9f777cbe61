// What the three gear windows (equipment, runes, relics) share: the window made from its template under
// the lobby canvas, its tab buttons and pages, opening with the borrowed top bar and closing. Each
// family's controller supplies its caption, its close, what a chosen tab refreshes and its gacha tab.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class GearGachaTab;
namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

class GearWindow : public engine::Behaviour {
 public:
  /// The chosen tab's button grey and the others white, only its page shown; then the family's action.
  void OnClick_Tab(int nIndex);
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// The window's template in the asset package, made under the lobby canvas when the lobby is built.
  std::string m_sPanelTemplate;
  /// The canvas child the window is drawn just above (the popups and wait panels stay above it).
  engine::Object* m_panelAfter = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Object* m_window = nullptr;
  std::vector<engine::Image*> m_arrTabBtnImg;
  std::vector<engine::Object*> m_arrTabPanel;
  /// The family's gacha tab in the window's pages, when the window holds one.
  GearGachaTab* m_gachaTab = nullptr;

 protected:
  void Awake() override;
  /// The lobby button's action: the family's open.
  virtual void OnClick_OpenButton() = 0;
  /// What choosing the tab refreshes beyond showing its page.
  virtual void On_Tab(int nIndex) = 0;
  /// Finds the family's parts in the freshly made window.
  virtual void On_Built() {}
  /// Makes the family's gacha strip in its page of the freshly made window; nullptr when it cannot.
  virtual GearGachaTab* Build_GachaTab() = 0;
  /// The family's information card made hidden under the lobby canvas, outside the window: other
  /// screens open it while the window is closed. nullptr (logged) when the template lacks the card.
  template <class Card>
  Card* Build_Card(const std::string& sTemplate) {
    engine::Object* made = Build_Hidden(sTemplate);
    Card* card = made ? made->GetComponent<Card>() : nullptr;
    if (made && !card) Log_MissingCard(sTemplate);
    return card;
  }
  /// The window's tab page, or nullptr past the window's pages.
  engine::Object* Get_TabPanel(int nIndex) const;

  /// Shows the window, redraws the gacha tab's storage text, makes `close` the back-key action and lends
  /// the window the top bar with the caption text.
  void Show_Window(int nCaptionText, const UtilManager::void_void& close);
  /// Hides the window and gives the back key to the lobby's final action. `isUnwind` first runs the
  /// back-key actions down to `close`, closing every panel opened inside the window, and releases the bar.
  void Hide_Window(const UtilManager::void_void& close, bool isUnwind);
  void Refresh_GachaStorageText();

 private:
  engine::Object* Build_Hidden(const std::string& sTemplate);
  static void Log_MissingCard(const std::string& sTemplate);
  void Build_Window();
  void Raise_Window();
};
