// The lobby's chat window: the last 30 lines (newest on top) with a one-line preview on the lobby's chat
// button, a message input, and a channel picker. Others' nicknames and lines are escaped before a line is
// formatted, so that no player can colour a line as the client's or the operator's own.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "social/chat/Channel_Info.h"

class CanvasGroupController;
class ChatChannelObject;
class ChatObject;
class VerticalContentSizeController;
namespace engine {
class Button;
class InputField;
class Object;
class Text;
}  // namespace engine

class ChatController : public engine::Behaviour, public engine::SceneSingleton<ChatController> {
 public:
  static constexpr int m_nMaxChat = 30;
  static constexpr int kChannelText = 80;
  static constexpr int kJoinFailedText = 81;
  static constexpr int kJoinedText = 83;
  static constexpr int kGradeText = 100;
  static constexpr float kFadeSpeed = 3;

  /// What a player's line renders with besides itself: the joined channel's name, the operator's
  /// nickname and the rows of chart "Chat_SystemMessage".
  struct stLineContext {
    std::string sChannel;
    std::string sOperator;
    const nlohmann::json* pSystemMessage = nullptr;
  };
  /// A player's line: red when the sender is the operator; a drop announcement ("EQUIPMENT/", "RELIC/" or
  /// "RUNE/" with the sender's own nickname, a grade 0 to 3 and a code) in its chart format; else
  /// "[CH.{0}] {1} : {2}".
  static std::string Get_ChatToString(const stLineContext& context, const std::string& sSender,
                                      const std::string& sMessage);
  /// The drop announcement's text, or nullopt when the line is none (a missing or unreadable field, or
  /// another nickname than the sender's).
  static std::optional<std::string> Get_SystemMessage(const stLineContext& context, const std::string& sSender,
                                                      const std::string& sMessage);
  /// A line of the client or the operator: the message in red.
  static std::string Get_SystemLine(const std::string& sMessage);

  /// At lobby start: the chart's rows and, when the chat service holds a channel, its text and join line.
  virtual void Init();
  /// Adds a player's line.
  void Add_Chat(const std::string& sSender, const std::string& sMessage);
  /// Adds a line of the client ("system") or of the operator ("[NOTIFICATION]").
  void Add_SystemChat(const std::string& sMessage);
  void Set_CurrChanel(const std::string& sName) { m_sCurrChanel = sName; }
  /// The channel is joined: its text, a "system" line of text 83 with its name, and the current name.
  void Show_Joined(const std::string& sName);
  /// "{0} {1}" with text 80 and the channel's name.
  void Set_ChannelText(const std::string& sName);

  /// Opens only while the chat service holds a channel.
  void OnClick_Open();
  void OnClick_Close();
  /// Sends the input's text to the public channel and clears the input; an empty input sends nothing.
  void OnClick_Send();
  /// Shows or hides the picker: a row for each listed channel but the current one.
  void OnClick_Open_Channel();
  /// A picker row's choice: closes the picker and joins behind the wait panel.
  void Join_Channel(const Channel_Info& channel);
  void Success_JoinChannel(const std::string& sChannel, bool isSuccess);

  bool Get_IsOpen() const;
  bool Get_IsChannelOpen() const;
  const std::string& Get_CurrChanel() const { return m_sCurrChanel; }
  /// The line rows, oldest first.
  const std::deque<ChatObject*>& Get_Lines() const { return m_queChatObject; }
  const std::vector<ChatChannelObject*>& Get_ChannelRows() const { return m_listChatChannelObject; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::string m_sChatTemplate;
  std::string m_sChannelTemplate;
  CanvasGroupController* m_chatPanel = nullptr;
  engine::Object* m_channelPanel = nullptr;
  engine::Object* m_chatContentTr = nullptr;
  VerticalContentSizeController* m_chatVCSC = nullptr;
  engine::Object* m_channelContentTr = nullptr;
  VerticalContentSizeController* m_channelVCSC = nullptr;
  engine::Text* m_previewText = nullptr;
  engine::InputField* m_inputField = nullptr;
  engine::Text* m_channelText = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_sendButton = nullptr;
  engine::Button* m_channelButton = nullptr;

 protected:
  void Awake() override;

 private:
  stLineContext Get_Context() const;
  void Add_Line(const std::string& sLine);
  ChatChannelObject* Channel_Row(size_t index);

  std::deque<ChatObject*> m_queChatObject;
  std::vector<ChatChannelObject*> m_listChatChannelObject;
  const nlohmann::json* m_jd_systemMessage = nullptr;
  std::string m_sCurrChanel;
};
