// The lobby mailbox: the operator's mails to the player (gold, rainbow jelly or stamina with a text and an
// expiry), listed in pooled rows, received one by one or all at once. A receipt credits exactly the mails
// the backend reports as received by that call, saves "Money" and shows the reward popup.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/BackendResult.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "server/BackendManager.h"
#include "social/mail/PostObject.h"

class CanvasGroupController;
class VerticalContentSizeController;
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class PostController : public engine::Behaviour, public engine::SceneSingleton<PostController> {
 public:
  static constexpr int m_nMaxStorage = 100;
  static constexpr int kStorageText = 54;
  static constexpr float kFadeSpeed = 3;

  /// The mails of a reply's array ("fromAdmin" of a list, "postItems" of a receipt) in reply order. A
  /// mail without a readable id is left out; an unreadable amount reads 0. Both are logged.
  static std::vector<stPostData> Read_Posts(const nlohmann::json& mails);

  /// At lobby start: asks for the mail list, without the wait panel.
  virtual void Init();
  /// Asks for the mail list, and the notices again; outside the lobby start behind the wait panel.
  void Refresh(bool isStart = false);
  /// Receives the row's mail (the row is the one tapped; what is credited is what the backend reports).
  void Receive_One(PostObject* row, const std::string& sInDate);
  void Receive_All();

  void OnClick_Open_Post();
  void OnClick_Close_Post();
  void OnClick_Receive_All();
  void OnClick_Refresh();

  bool Get_IsOpen() const;
  int Get_PostCount() const { return m_nPostCount; }
  /// A list or a receipt is on its way to the backend.
  bool Get_IsWaiting() const { return m_isListing || m_isReceiving; }
  /// The rows in use, in list order.
  std::vector<PostObject*> Get_Rows() const;
  const std::vector<PostObject*>& Get_Pool() const { return m_listPostObject; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  CanvasGroupController* m_cgc = nullptr;
  std::string m_sRowTemplate;
  engine::Object* m_contentTr = nullptr;
  VerticalContentSizeController* m_VCSC = nullptr;
  engine::Object* m_emptyText = nullptr;
  engine::Text* m_storageText = nullptr;
  engine::Object* m_newObj = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_receiveAllButton = nullptr;
  engine::Button* m_refreshButton = nullptr;

  // One answer a kind of call, kept alive by the request while it runs (the window may go first).
  std::shared_ptr<BackendAnswer> m_bro = std::make_shared<BackendAnswer>();
  std::shared_ptr<BackendAnswer> m_broReceive_One = std::make_shared<BackendAnswer>();
  std::shared_ptr<BackendAnswer> m_broReceive_All = std::make_shared<BackendAnswer>();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request_List(bool isStart);
  void Success_Refresh();
  void Handle_Receive(const backend::BackendResult& answer);
  /// Credits each mail of the receipt once, by its id.
  void Credit(const nlohmann::json& received);
  void DataSave();
  void Success_DataSave();
  void Set_StorageText();
  PostObject* Row(size_t index);

  std::vector<PostObject*> m_listPostObject;
  int m_nPostCount = 0;
  // Calls on their way (main thread only): one list and one receipt at a time, so that no answer is
  // written into a slot while the frame reads it. A refresh asked meanwhile follows the list's answer.
  bool m_isListing = false;
  bool m_isListAgain = false;
  bool m_isListWaitPanel = false;  // the list on its way showed the wait panel
  bool m_isReceiving = false;
};
