// The chat line formats, the one place that renders every kind of line. Outside texts (nicknames,
// messages, channel names) are escaped before they are put into a format, so a line's tags are ours.
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/ui/RichText.h"
#include "social/chat/ChatController.h"

namespace {

using engine::RichText;

constexpr const char* kRed = "<color=#ff6969>{0}</color>";
constexpr int kHighestGrade = 3;

// Pairs the first field of an announcement with the lookup of its item's name. The position in
// kAnnouncements also serves as the row of the system message chart, so the entries must stay in
// the order of that chart's rows.
struct stAnnouncement {
  const char* sKind;
  std::string (*itemName)(int code);
};
const stAnnouncement kAnnouncements[] = {
    {"EQUIPMENT", [](int code) { return ItemCodeManager::Get_EquipmentName(code); }},
    {"RELIC", [](int code) { return ItemCodeManager::Get_Relic_Name(code); }},
    {"RUNE", [](int code) { return ItemCodeManager::Get_RuneName(code); }},
};

}  // namespace

std::string ChatController::Get_SystemLine(const std::string& sMessage) {
  return engine::Format(kRed, RichText::Escape(sMessage));
}

// An announcement is a message of four parts, kind/nickname/grade/code, whose nickname must be the
// sender's own. RELIC/Fox/2/15 sent by Fox gives row 1, grade 2 and code 15. A mismatch returns
// nullopt, and Get_ChatToString then shows the message as an ordinary line.
std::optional<std::string> ChatController::Get_SystemMessage(const stLineContext& context, const std::string& sSender,
                                                             const std::string& sMessage) {
  const std::vector<std::string> fields = ChartCell::Split(sMessage, '/');
  if (fields.size() != 4 || fields[1] != sSender) return std::nullopt;
  int row = 0;
  while (row < int(std::size(kAnnouncements)) && fields[0] != kAnnouncements[row].sKind) ++row;
  int grade = 0, code = 0;
  // A row equal to the table size means an unknown kind; it is ruled out here because row indexes
  // kAnnouncements below.
  if (row == int(std::size(kAnnouncements)) || !ChartCell::ParseInt(fields[2], grade) ||
      !ChartCell::ParseInt(fields[3], code) || grade < 0 || grade > kHighestGrade)
    return std::nullopt;
  const std::string format =
      ChartCell::Text(context.pSystemMessage, row, "Format_" + LanguageManager::Get_Nation_Name());
  if (format.empty()) return std::nullopt;
  return engine::Format(format, RichText::Escape(sSender), LanguageManager::Get_Text(kGradeText + grade),
                        kAnnouncements[row].itemName(code));
}

std::string ChatController::Get_ChatToString(const stLineContext& context, const std::string& sSender,
                                             const std::string& sMessage) {
  // The operator is tested first, so an operator's line appears whole in red even when it has the
  // form of an announcement. An empty operator name matches nobody.
  if (!context.sOperator.empty() && sSender == context.sOperator) return Get_SystemLine(sMessage);
  if (std::optional<std::string> announcement = Get_SystemMessage(context, sSender, sMessage)) return *announcement;
  return engine::Format("[CH.{0}] {1} : {2}", RichText::Escape(context.sChannel), RichText::Escape(sSender),
                        RichText::Escape(sMessage));
}
