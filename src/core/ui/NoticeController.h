// The scene's toasts and its yes/cancel dialog. Toasts fade in at the spawn point and push older ones
// up; at most three are counted on screen. The dialog takes over the back key while it is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/NoticeObject.h"
#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Service.h"
#include "engine/ui/Text.h"

class NoticeController : public engine::Behaviour, public engine::SceneSingleton<NoticeController> {
 public:
  void Set_Notice(const std::string& text);
  void Open_NoticePanel(const std::string& message, UtilManager::void_void yes, UtilManager::void_void cancel);
  void OnClick_Yes();
  void OnClick_Cancel();
  void Add_EnableNotice(int count) { m_nEnableNotice += count; }
  void Scroll_Notice();

  /// The spawn point, the toast template and the dialog under a canvas, for scenes that set none: the
  /// package's "UI_NoticeObject" and "UI_NoticePanel" when it has them, else built-in ones.
  void BuildDefaultViews(engine::Object* canvas);
  /// Uses a dialog panel with "Box/Message" (a label) and the buttons "Box/Yes" and "Box/Cancel".
  bool Bind_NoticePanel(engine::Object* panel);

  std::shared_ptr<const engine::ObjectTemplate> m_NoticeObjPrefab;
  engine::Object* m_spawnPos = nullptr;
  int m_nPossibleEnableNotice = 3;
  float m_fEnableTime = 2;
  float m_fScrollUpY = 33;
  std::vector<NoticeObject*> m_listNoticeObj;
  int m_nEnableNotice = 0;
  engine::Object* m_noticePanel = nullptr;
  engine::Text* m_noticePanelNoticeText = nullptr;
  UtilManager::void_void m_noticePanelYesMethod;
  UtilManager::void_void m_noticePanelCacelMethod;

 private:
  NoticeObject* NewNotice();
  /// The toast shown earliest among those in use and not fading out, or none.
  NoticeObject* OldestInUse() const;
  static engine::Object* BuildDefaultToast(engine::Object* parent);
  static engine::Object* BuildDefaultPanel(engine::Object* canvas);
};
