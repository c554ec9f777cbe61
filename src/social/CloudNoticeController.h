// The lobby's notice window: the operator's notices in the player's language, read from the backend page
// by page on the first opening in a lobby and again with every refresh of the mailbox, listed by title and
// posting date, each opening to its text.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/BackendResult.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "server/BackendManager.h"
#include "social/CloudNoticeObject.h"

class CanvasGroupController;
class VerticalContentSizeController;
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class CloudNoticeController : public engine::Behaviour, public engine::SceneSingleton<CloudNoticeController> {
 public:
  static constexpr int kPageSize = 10;
  static constexpr float kFadeSpeed = 3;

  /// The notices of one page in the language whose suffix is given ("Kor", "Eng"): a title is the
  /// suffix, '/', then the shown title. Rows of another language or without readable texts are skipped.
  static std::vector<stCloudNoticeData> Read_Notices(const nlohmann::json& rows, const std::string& nation);
  /// "YYYY-MM-DD HH:MM" of a date-time text; nullopt when it does not read.
  static std::optional<std::string> Format_PostDate(const std::string& text);

  /// Fades the window in and takes the back key; the first opening in a lobby asks for the notices.
  void OnClick_Open();
  void OnClick_Close();
  /// Reads the list again, replacing its rows once the first page comes; before the first opening the
  /// opening reads it. Shows no wait panel of its own.
  void Refresh();
  void Open_Detail(const stCloudNoticeData& data);
  void OnClick_Close_Detail();
  bool Get_IsOpen() const;
  bool Get_IsLoading() const { return m_isLoading; }
  const std::vector<CloudNoticeObject*>& Get_Rows() const { return m_listNoticeObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  CanvasGroupController* m_cgc = nullptr;
  std::string m_sRowTemplate;
  engine::Object* m_contentTr = nullptr;
  VerticalContentSizeController* m_VCSC = nullptr;
  engine::Object* m_emptyText = nullptr;
  engine::Object* m_detailPanel = nullptr;
  engine::Text* m_detail_TitleText = nullptr;
  engine::Text* m_detail_ContentText = nullptr;
  engine::Text* m_detail_PostDateText = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_detailCloseButton = nullptr;

  /// Set on the first opening: the list is asked for once per lobby.
  bool m_isInit = false;
  // The page in flight: the worker writes the answer, then raises the flag with release; the frame's
  // poll takes the flag with acquire before it reads the answer.
  std::shared_ptr<BackendAnswer> m_bro = std::make_shared<BackendAnswer>();  // kept alive by its request

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request_Page(const std::string& sStartKey);
  void Take_Page();
  void Insert_Notice(const nlohmann::json& rows);
  void End_Loading();

  std::vector<CloudNoticeObject*> m_listNoticeObj;
  bool m_isLoading = false;
  bool m_isWaitPanel = false;  // the read on its way opened the wait panel: its end closes it
  bool m_isReplace = false;    // the read on its way replaces the rows held
  bool m_isReadAgain = false;  // a refresh asked while a read was on its way follows it
};
