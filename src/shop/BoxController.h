// The reward box panel: the storage list of waiting boxes against the limit of 10, three unlock slots
// (the second opened by pass 2001 or 2002, the third by 2002), the keys held per box grade, opening a
// ready box, opening an unlocking one at once with a key or rainbow jelly, and the box information
// popup. It also drives the lobby's box label: the time left of the unlocking box nearest its end, that
// a box is ready, or that boxes are waiting. A box object's class is named "Box_{0}" after the type's
// enumerator name. One panel lives per lobby scene; the views keep box ids, never the boxes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class Box_Base;
class Box_Object;
class Box_Object_Opening;
class BoxKey_Object;
class BoxMoreInformation;
namespace engine {
class Button;
class Image;
class Object;
class ObjectTemplate;
class Text;
}  // namespace engine

class BoxController : public engine::Behaviour, public engine::SceneSingleton<BoxController> {
 public:
  enum class eType { SUPPLY = 0, CARD = 1, EQUIPMENT = 2, RELIC = 3, RUNE = 4 };
  static constexpr int kTypeCount = 5;
  enum class eGrade { E_BASIC = 0, E_RARE = 1, E_HERO = 2, E_LEGEND = 3, E_MEGA = 4, E_MASTER = 5, E_TOTAL = 6 };

  /// The pass products that open the second and the third unlock slot.
  static constexpr int kPassSecondSlot = 2001;
  static constexpr int kPassThirdSlot = 2002;
  /// What opening a box saves.
  static constexpr const char* kOpenSections = "Money/Box/Ant/Equipment/Relic/Rune";

  /// The enumerator name ("SUPPLY", "CARD", ...); "" for a value outside the type.
  static std::string Get_TypeName(eType type) {
    switch (type) {
      case eType::SUPPLY: return "SUPPLY";
      case eType::CARD: return "CARD";
      case eType::EQUIPMENT: return "EQUIPMENT";
      case eType::RELIC: return "RELIC";
      case eType::RUNE: return "RUNE";
    }
    return "";
  }

  // ---------------- The window ----------------
  void Init();
  /// Fills the window, shows it and makes its close the back key's action.
  void OnClick_Open_Panel();
  /// Hides the box window and gives the back key back to the lobby.
  virtual void OnClick_Close_Panel();

  // ---------------- The lobby label ----------------
  /// Redraws the lobby's label of the box panel: a ready box, else the unlocking box with the least time
  /// left, else that boxes are waiting; hidden when there is no box.
  virtual void Check_BoxOpenTime_Notification();

  // ---------------- Starting an unlock ----------------
  /// Asks to start unlocking the waiting box, or toasts that no unlock slot is free.
  void Open_BoxUnlockPanel(int nBoxUUID);
  void OnClick_UnlockBox_Confirm();
  void OnClick_Close_BoxUnlockPanel();
  void Success_Queue_UnlockBox();
  /// Extra unlock slots from passes: 2 with pass 2002, else 1 with 2001, else 0.
  static int Get_ANTPASSToOpenBoxCount();
  /// Whether one more box may start unlocking while `openCount` are unlocking or ready.
  static bool Check_UnlockSlot(int openCount, int extraSlots);
  /// Seconds a box of the grade takes to unlock ("Unlock_Time" of its row).
  static float Get_UnlockTime(int nGrade);

  // ---------------- Opening ----------------
  /// The open button of a slot: opens the ready box when its items have room, else toasts the family.
  void Open_ReadyBox(int nBoxUUID);
  void Open_BoxUnlock_ImmediatePanel(int nBoxUUID);
  void OnClick_UnlockBox_Immediate();
  void OnClick_Close_UnlockBox_Immediate();
  /// Rolls the box's rewards into the reward popup and saves; the popup opens when the save ends.
  void Open_Box(Box_Base& box);
  void Success_Data_Save();

  // ---------------- Information ----------------
  void Open_MoreInformation(int nBoxUUID);
  /// The information popup of a box that is not stored; its confirm makes escapeMethod current again.
  virtual void Open_BoxMoreInformation(eType type, int grade, int level, UtilManager::void_void escapeMethod);

  /// "{0} : {1} : {2}": hours, minutes and seconds left, each of at least two digits.
  static std::string Format_RemainTime(float seconds);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Object* m_boxPanel = nullptr;
  int m_nMaxBoxOpenSlot = 3;
  engine::Object* m_timePanel = nullptr;
  engine::Text* m_timeText = nullptr;
  std::vector<Box_Object_Opening*> m_arrBoxObject_Open;
  std::shared_ptr<const engine::ObjectTemplate> m_boxObjectPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::Text* m_storageText = nullptr;
  std::vector<BoxKey_Object*> m_arrBoxKeyObject;
  engine::Object* m_immediatePanel = nullptr;
  engine::Text* m_immediatePriceText = nullptr;
  engine::Image* m_immediateMoneyImage = nullptr;
  BoxMoreInformation* m_boxMoreInformation = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_immediateConfirmButton = nullptr;
  engine::Button* m_immediateCloseButton = nullptr;

  // --- State ---
  /// The unlocking box the lobby label counts down; -1 none.
  int m_notificationBox = -1;
  bool m_isBoxOpenTimeNotification = false;
  std::vector<Box_Object*> m_listBoxObject;
  /// Rainbow jelly the open-at-once panel asks; 0 when a key is used.
  int m_nImmediatePrice = 0;
  /// The box the open dialogs act on; -1 none.
  int m_selectBox = -1;

 protected:
  void Awake() override;
  /// The label as the lobby starts it, so the panel also stands on its own.
  void Start() override;
  void Update() override;

 private:
  void Init_BoxObject_Open();
  void Init_BoxObject();
  void Init_BoxKey();
  void Set_StorageText();
  /// Starts unlocking the remembered box, saves "Box" and reports the use.
  void Queue_UnlockBox();
  /// Spends a key of the box's grade, or its price in rainbow jelly; false when the jelly is short.
  bool Pay_Immediate(Box_Base& box);
  void Show_TimeLabel(const std::string& text);
  /// The storage tile at that index, made from the template when the list is short; nullptr without one.
  Box_Object* Tile(size_t index);
};
