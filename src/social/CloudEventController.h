// The events window of the lobby: the list of events the operator publishes on the backend (fetched page
// by page on the first open in a lobby, with a detail view), and the two chart-driven event pages, the
// attendance event and the purchase bonus. The list's pages arrive on the backend client's thread; each
// answer is only stored with a flag there and taken in this window's frame on the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendResult.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "server/BackendManager.h"
#include "social/CloudEventObject.h"
#include "social/CloudEvent_AttendanceController.h"
#include "social/CloudEvent_PurchaseBonusController.h"

class CanvasGroupController;
class VerticalContentSizeController;
namespace engine {
class Button;
class Image;
class Object;
class ObjectTemplate;
class Text;
}  // namespace engine

class CloudEventController : public engine::Behaviour, public engine::SceneSingleton<CloudEventController> {
 public:
  /// Rows asked for on every page after the first, which takes the service's own page size.
  static constexpr int kPageSize = 10;

  /// At lobby start: the event pages, then the list page.
  virtual void Init();
  /// The list page when on; otherwise the list is hidden for an event page. Both event pages are released.
  void Activate_EventPanel(bool on);
  /// The lobby button's dot: shown while either event page shows its own.
  void Check_AlarmObject();
  /// Adds a list row for each event of the answer's rows titled in the current language.
  void Insert_Event(const nlohmann::json& answer);
  void Open_Detail(const CloudEventObject::stCloudEventData& data);

  void OnClick_Open();
  void OnClick_Close();
  void OnClick_Event();
  void OnClick_Close_Detail();
  bool Get_IsOpen() const;
  /// A page of the list is on its way.
  bool Get_IsLoading() const { return m_isLoading; }
  const std::vector<CloudEventObject*>& Get_Rows() const { return m_listEventObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// The window's attendance event page; nullptr until the window has built it.
  CloudEvent_AttendanceController* m_eventAttendanceController = nullptr;
  /// The window's purchase bonus page; nullptr until the window has built it.
  CloudEvent_PurchaseBonusController* m_purchaseBonusController = nullptr;

  // --- Scene references ---
  CanvasGroupController* m_cgc = nullptr;
  engine::Image* m_listButtonImage = nullptr;
  engine::Object* m_scrollViewObj = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_eventObjPrefab;
  engine::Object* m_contentTr = nullptr;
  VerticalContentSizeController* m_VCSC = nullptr;
  engine::Object* m_emptyText = nullptr;  // shown once the list is read and has no event
  engine::Object* m_detailPanel = nullptr;
  engine::Text* m_detailTitleText = nullptr;
  engine::Text* m_detailContentText = nullptr;
  engine::Text* m_detailEndDateText = nullptr;
  engine::Object* m_alarmObj = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_listButton = nullptr;
  engine::Button* m_closeDetailButton = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request_Page(const std::string& startKey);
  void Take_Page();

  std::vector<CloudEventObject*> m_listEventObj;
  bool m_isInit = false;
  bool m_isLoading = false;
  // The event-list call's own slot: the worker writes the answer, then raises the flag (release); the
  // frame clears the flag (acquire) before it reads the answer.
  std::shared_ptr<BackendAnswer> m_bro = std::make_shared<BackendAnswer>();  // kept alive by its request
};
