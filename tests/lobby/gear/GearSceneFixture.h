// The lobby with the three gear windows and helpers that give the player equipment, runes and relics and
// read a storage list the same way for every family.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/LanguageManager.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/RelicController.h"
#include "lobby/RuneController.h"
#include "lobby/gear/PossessionEquipment.h"
#include "lobby/gear/PossessionRelicPanel.h"
#include "lobby/gear/PossessionRunePanel.h"

namespace hgtest {

/// One gear family as the tests see it.
struct GearFamilyView {
  const char* name;
  const char* button;
  // The accessors here are plain function pointers, so the lambdas given to them may not capture
  // anything. They look the object up again at every call, which lets the table exist before the
  // lobby scene does.
  GearWindow* (*window)();
  GearStorageBase* (*list)();
  /// Gives the player an item.
  void (*add)(int uuid, int grade, int level, bool isLock, bool isEquipped);
  /// The ids of the shown tiles in display order.
  std::vector<int> (*shown)();
  GearDetailPanel* (*detail)();
};

// Base of the gear tests. The Add helpers fill the player's collections directly, and Families()
// wraps the three controllers in one table so a test can run the same steps on each family. The
// accessors reach into live controllers, so the lobby has to be open before they are called;
// adding items needs no open window.
class GearSceneTest : public LobbySceneTest {
 protected:
  // Builds a local item, hands it to the player, then returns the one the player holds, found by
  // uuid, so setters called on the result change the held item. The uuid must be unused among
  // equipment, or the lookup could return another item. Some tests keep the reference across later
  // adds.
  static Equipment& AddEquipment(int uuid, int grade, int level, int antCode = 0) {
    Equipment e;
    e.Set_UUID(uuid), e.Set_Grade(grade), e.Add_Level(level), e.Set_AntCode(antCode);
    P().Add_Equipment(e);
    return *P().Get_EquipmentOfUUID(uuid);
  }
  // The form and main option come in as plain numbers and are cast unchecked, so a sort test can
  // give each rune the value it needs.
  static Rune& AddRune(int uuid, int grade, int level, int form = 0, int main = 0) {
    Rune r;
    r.Set_UUID(uuid), r.Set_Grade(grade), r.Add_Level(level);
    r.Set_E_RuneForm(static_cast<RuneController::eRuneForm>(form));
    r.Set_E_RuneMainOption(static_cast<RuneController::eMainOption>(main));
    P().Add_Rune(r);
    return *P().Get_RuneOfUUID(uuid);
  }
  static Relic& AddRelic(int uuid, int grade, int level, int code = 0) {
    Relic r;
    r.Set_UUID(uuid), r.Set_Grade(grade), r.Add_Level(level), r.Set_Code(code);
    P().Add_Relic(r);
    return *P().Get_RelicOfUUID(uuid);
  }

  static EquipmentController& Equipments() { return *EquipmentController::Instance(); }
  static RuneController& Runes() { return *RuneController::Instance(); }
  static RelicController& Relics() { return *RelicController::Instance(); }

  // Pooled tiles are skipped because they are hidden and may still carry the id of an earlier
  // item. The order of the tile vector is kept, so the result can be compared with an expected
  // sort.
  template <class Tile>
  static std::vector<int> ShownIds(const std::vector<Tile*>& tiles) {
    std::vector<int> ids;
    for (Tile* tile : tiles)
      if (!tile->Get_IsPool()) ids.push_back(tile->Get_UUID());
    return ids;
  }

  // Tests index this table directly: 0 is equipment, 1 rune, 2 relic, so the order must stay. It
  // is built once and lives to the end of the program, so references to its entries stay valid.
  static const std::vector<GearFamilyView>& Families() {
    static const std::vector<GearFamilyView> families = {
        {"equipment", "LobbyCanvas/EquipmentButton", [] { return static_cast<GearWindow*>(&Equipments()); },
         [] { return static_cast<GearStorageBase*>(Equipments().m_possessionEquipment); },
         [](int uuid, int grade, int level, bool isLock, bool isEquipped) {
           // Only the item's own flag is set here; no slot is filled.
           Equipment& e = AddEquipment(uuid, grade, level);
           e.Set_IsLock(isLock), e.Set_IsEquipped(isEquipped);
         },
         [] { return ShownIds(Equipments().m_possessionEquipment->Get_Tiles()); },
         [] { return static_cast<GearDetailPanel*>(Equipments().m_possessionEquipment->Get_DetailPanel()); }},
        {"rune", "LobbyCanvas/RuneButton", [] { return static_cast<GearWindow*>(&Runes()); },
         [] { return static_cast<GearStorageBase*>(Runes().m_possessionRunePanel); },
         [](int uuid, int grade, int level, bool isLock, bool isEquipped) {
           Rune& r = AddRune(uuid, grade, level);
           r.Set_IsLock(isLock), r.Set_IsEquipped(isEquipped);
         },
         [] { return ShownIds(Runes().m_possessionRunePanel->Get_Tiles()); },
         [] { return static_cast<GearDetailPanel*>(Runes().m_possessionRunePanel->Get_DetailPanel()); }},
        {"relic", "LobbyCanvas/RelicButton", [] { return static_cast<GearWindow*>(&Relics()); },
         [] { return static_cast<GearStorageBase*>(Relics().m_possessionRelicPanel); },
         [](int uuid, int grade, int level, bool isLock, bool isEquipped) {
           Relic& r = AddRelic(uuid, grade, level);
           r.Set_IsLock(isLock), r.Set_IsEquipped(isEquipped);
         },
         [] { return ShownIds(Relics().m_possessionRelicPanel->Get_Tiles()); },
         [] { return static_cast<GearDetailPanel*>(Relics().m_possessionRelicPanel->Get_DetailPanel()); }},
    };
    return families;
  }

  // The null result differs from an empty string, so a check for "" still fails when the text
  // object is absent.
  static std::string TextOf(engine::Text* text) { return text ? text->text : "(no text)"; }
  /// Opens the family's window by its lobby button, as a person would.
  void Open(const GearFamilyView& f) { Click(f.button); }
};

}  // namespace hgtest
