// hillguard-admin: the operator's tool on the embedded backend's file, or on the shared server with
// --backend URL (its operator key in HG_ADMIN_KEY): post mail, notices and events,
// list, block or unblock accounts, print a player's saved sections, and change the server status and the
// latest client version and the local payment provider's answer.
// Exit codes: 0 done, 1 the backend could not do it (a store that cannot be opened, a player who is not
// there), 2 a command line it refuses; every refusal says why on one line.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/remote/RemoteBackend.h"
#include "engine/DateTimeText.h"
#include "platform/DataFolder.h"
#include "platform/LocalPayment.h"

namespace {

// Goes to stdout with exit code 0 when asked for, and to stderr with 2 when there are no
// arguments. The options and limits it lists are enforced by Commands() and the checks in main, so
// they have to change together.
const char* kUsage =
    "usage: hillguard-admin [--data-dir DIR | --backend URL] COMMAND [OPTIONS]\n"
    "  (--backend: the shared server at URL, with the operator key from the environment's HG_ADMIN_KEY)\n"
    "  accounts                                 (nickname, id and block of every account)\n"
    "  sections --nickname N                    (the player's saved sections, read only: table, section, value)\n"
    "  mail    --type Gold|RBJ|Stamina --count N --title T --content C [--to NICKNAME] [--days D]\n"
    "  notice  --title T --content C            (titles are \"Kor/...\" or \"Eng/...\")\n"
    "  event   --title T --content C --end YYYY-MM-DDTHH:MM:SSZ [--start DATE]\n"
    "  block   --nickname N --reason R --period P [--seconds S]   (no seconds: for good)\n"
    "  unblock --nickname N\n"
    "  set     serverStatus 0|1|2\n"
    "  set     version VERSIONcFLAG             (like 1.1.10c1; flag 0 demands that version)\n"
    "  set     paymentAnswer approve|decline|fail   (how purchases paid in cash end)\n"
    "  set     operatorNickname NAME             (the operator: left out of the stage rankings, red in the chat)\n"
    "N is 1 to 2147483647, D 1 to 36500 (default 7), S at least 1.\n";

// Option names are kept without their leading dashes, as main stores them. A required option must
// also have a value that is not empty; an optional one is only allowed to appear.
struct Command {
  std::set<std::string> required, optional;
  size_t positional = 0;
};

// Main looks the command up here to refuse unknown commands, foreign options and missing ones. A
// new command also needs its own branch where main calls the service, because the last branch
// there takes whatever is left as "set".
const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands = {
      {"accounts", {{}, {}, 0}},
      {"sections", {{"nickname"}, {}, 0}},
      {"mail", {{"type", "count", "title", "content"}, {"to", "days"}, 0}},
      {"notice", {{"title", "content"}, {}, 0}},
      {"event", {{"title", "content", "end"}, {"start"}, 0}},
      {"block", {{"nickname", "reason", "period"}, {"seconds"}, 0}},
      {"unblock", {{"nickname"}, {}, 0}},
      {"set", {{}, {}, 2}},
  };
  return commands;
}

/// A refused command line: one line and where to find the usage.
int Refuse(const std::string& message) {
  // Returns the exit code so that a check in main can report and leave in a single return
  // statement.
  std::fprintf(stderr, "hillguard-admin: %s\n(hillguard-admin --help shows the usage)\n", message.c_str());
  return 2;
}

/// The backend could not do it.
int Failed(const std::string& message) {
  std::fprintf(stderr, "hillguard-admin: %s\n", message.c_str());
  return 1;
}

/// A whole number written in decimal (an optional '-' and digits only) within [low, high].
bool ToNumber(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  // Skips the sign, so that a lone "-" is refused by the next line for having no digits.
  size_t digits = text[0] == '-' ? 1 : 0;
  if (digits == text.size()) return false;
  // Digits are checked by hand because strtoll alone would also take leading spaces and a plus
  // sign.
  for (size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would make
  // a good number fail.
  errno = 0;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  // The ERANGE test is needed beside the range: strtoll turns 9223372036854775808 into LLONG_MAX,
  // which would pass when high is LLONG_MAX, as it is for --seconds. Note that out may be
  // overwritten even when the result is false, so callers must not use it then.
  return errno != ERANGE && *end == '\0' && out >= low && out <= high;
}

int ListAccounts(backend::BackendAdmin& service) {
  backend::BackendResult result = service.AdminListAccounts();
  if (!result.isSuccess) return Failed(result.message);
  const nlohmann::json& answer = result.returnValue;
  // An object without "rows" counts as an empty list, while an answer that is no object becomes
  // null and is reported as a failure by the next test.
  nlohmann::json rows = answer.is_object() ? answer.value("rows", nlohmann::json::array()) : nlohmann::json();
  if (!rows.is_array()) return Failed("the account list is not a list");
  // Written to stderr, so stdout carries nothing but account lines and a script reading it sees no
  // rows.
  if (rows.empty()) std::fputs("(no accounts)\n", stderr);
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    // Reads a field only when it is there and is a string, so a missing or oddly typed value shows
    // the fallback instead of throwing.
    auto text = [&row](const char* key, const char* fallback) {
      auto it = row.find(key);
      return it != row.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
    };
    std::string line = text("nickname", "(no nickname)") + "\t" + text("inDate", "?");
    auto blocked = row.find("blocked");
    // Only a boolean true marks a block; a missing field or one of another type leaves the line
    // with nickname and inDate alone.
    if (blocked != row.end() && blocked->is_boolean() && blocked->get<bool>()) {
      // A blocked account with no end date is shown as blocked for good, so the empty fallback
      // carries meaning here.
      std::string until = text("blockUntil", "");
      line += until.empty() ? "\tblocked for good" : "\tblocked until " + until;
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

/// One line per stored section: table, section name and the stored typed value as JSON. A value the store
/// cannot read back shows as null.
int PrintSections(backend::BackendAdmin& service, const std::string& nickname) {
  backend::BackendResult result = service.AdminReadPlayerRows(nickname);
  if (!result.isSuccess) return Failed(result.message);
  const nlohmann::json& answer = result.returnValue;
  nlohmann::json rows = answer.is_object() ? answer.value("rows", nlohmann::json::array()) : nlohmann::json();
  if (!rows.is_array()) return Failed("the player's rows are not a list");
  if (rows.empty()) std::fputs("(nothing saved)\n", stderr);
  for (const auto& entry : rows) {
    // The contains test has to come before entry["row"]: entry is const, and indexing a const
    // object with a missing key is not allowed in this JSON library. Entries of another shape are
    // skipped.
    if (!entry.is_object() || !entry.contains("row") || !entry["row"].is_object()) continue;
    const std::string table = entry.value("table", "?");
    for (const auto& [name, value] : entry["row"].items()) {
      // These two fields belong to the stored row itself and are not sections of the player's
      // save.
      if (name == "inDate" || name == "owner_inDate") continue;
      // Indent -1 keeps the value on one line, with line breaks inside strings escaped. The
      // replace handler puts a substitute character in place of invalid UTF-8, where the default
      // would throw and end the listing midway.
      const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      std::printf("%s\t%s\t%s\n", table.c_str(), name.c_str(), text.c_str());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for before any parsing, so help wins wherever it stands, even where it would have been
  // an option's value.
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  if (args.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  // The whole line is checked before the store is opened.
  std::string command, dataDir, backendUrl;
  std::map<std::string, std::string> opts;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Every option takes the next argument as its value, whatever that looks like: "--count -5"
    // reaches the number check with "-5" instead of being read as another option. Options may
    // stand before or after the command.
    if (arg.rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) return Refuse(arg + " needs a value");
      std::string name = arg.substr(2), value = args[++i];
      if (name == "data-dir") {
        // An empty string means "not given yet", which works because an empty value is refused
        // just below and so is never stored.
        if (!dataDir.empty()) return Refuse("--data-dir is given twice");
        if (value.empty()) return Refuse("--data-dir needs a value");
        dataDir = value;
      } else if (name == "backend") {
        if (!backendUrl.empty()) return Refuse("--backend is given twice");
        // The prefix test also refuses an empty value, so a non-empty backendUrl can later stand
        // for "remote".
        if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0)
          return Refuse("--backend is the server's address, like http://127.0.0.1:8480, not " + value);
        backendUrl = value;
      } else if (!opts.emplace(name, value).second) {
        // emplace keeps the first value and reports false for a name already present. Whether the
        // name suits the command is checked later, once the command is known.
        return Refuse(arg + " is given twice");
      }
    } else if (command.empty()) {
      // The first argument that is neither an option nor an option's value is the command; later
      // ones are its positional arguments.
      command = arg;
    } else {
      positional.push_back(arg);
    }
  }
  if (command.empty()) return Refuse("no command");
  if (!dataDir.empty() && !backendUrl.empty()) return Refuse("--data-dir and --backend exclude each other");
  auto spec = Commands().find(command);
  if (spec == Commands().end()) return Refuse("unknown command " + command);
  // Runs before the required options are checked, so a misspelt option is reported by its own name
  // and not as the missing one.
  for (const auto& [name, value] : opts) {
    if (!spec->second.required.count(name) && !spec->second.optional.count(name))
      return Refuse("unknown option --" + name + " of " + command);
  }
  // Only "set" takes positional arguments. The count is settled here, so the later uses of
  // positional[0] and positional[1] are in range.
  if (command == "set") {
    if (positional.size() != 2) return Refuse("set takes a name and a value");
  } else if (!positional.empty()) {
    return Refuse("unexpected argument " + positional[0]);
  }
  // The count test comes first because opts[name] would insert an empty entry for an absent
  // option.
  for (const auto& name : spec->second.required)
    if (!opts.count(name) || opts[name].empty()) return Refuse("--" + name + " is required");

  // These hold when the option is left out: mail lasts 7 days, and a block with 0 seconds is one
  // for good. An explicit --seconds 0 is refused below, so 0 can only mean that the option was
  // absent.
  long long count = 0, days = 7, seconds = 0;
  if (command == "mail") {
    static const std::set<std::string> types = {"Gold", "RBJ", "Stamina"};
    if (!types.count(opts["type"])) return Refuse("--type is one of Gold, RBJ, Stamina, not " + opts["type"]);
    if (!ToNumber(opts["count"], 1, INT_MAX, count))
      return Refuse("--count is a whole number from 1 to " + std::to_string(INT_MAX) + ", not " + opts["count"]);
    if (opts.count("days") && !ToNumber(opts["days"], 1, backend::kMaxMailDays, days))
      return Refuse("--days is a whole number from 1 to " + std::to_string(backend::kMaxMailDays) +
                    ", not " + opts["days"]);
  } else if (command == "event") {
    // An absent --start is passed over; --end is already known to be there because the table
    // requires it.
    for (const char* name : {"start", "end"})
      if (opts.count(name) && !engine::ParseDateTime(opts[name]))
        return Refuse(std::string("--") + name + " is a date YYYY-MM-DDTHH:MM:SSZ, not " + opts[name]);
  } else if (command == "block") {
    if (opts.count("seconds") && !ToNumber(opts["seconds"], 1, LLONG_MAX, seconds))
      return Refuse("--seconds is a whole number of at least 1 (leave it out for a block for good), not " +
                    opts["seconds"]);
  } else if (command == "set") {
    const std::string &name = positional[0], &value = positional[1];
    if (name == "serverStatus") {
      if (value != "0" && value != "1" && value != "2") return Refuse("serverStatus is 0, 1 or 2, not " + value);
    } else if (name == "version") {
      // regex_match must cover the whole text: "1.1.10c1" passes, while "1.1.10" has no flag and
      // "v1c1" has a letter in front, so both are refused.
      if (!std::regex_match(value, std::regex("[0-9]+(\\.[0-9]+)*c[0-9]+")))
        return Refuse("version is VERSIONcFLAG, like 1.1.10c1, not " + value);
    } else if (name == platform::LocalPaymentProvider::kSettingName) {
      // The provider's own parser decides, so the tool accepts the answers that the provider can
      // read. The message spells them out and has to follow it.
      if (!platform::LocalPaymentProvider::ParseAnswer(value))
        return Refuse("paymentAnswer is approve, decline or fail, not " + value);
    } else if (name == "operatorNickname") {
      if (value.empty()) return Refuse("operatorNickname is a nickname, not empty");
    } else {
      // Refusing other names here means that the final call below passes on only these four
      // settings.
      return Refuse("set takes serverStatus, version, paymentAnswer or operatorNickname, not " + name);
    }
  }

  // Exactly one of the two is filled. Both are declared at this level because the service
  // reference below points into one of them until main ends.
  std::unique_ptr<backend::LocalBackend> local;
  std::unique_ptr<backend::RemoteAdmin> remote;
  backend::BackendResult result;
  if (backendUrl.empty()) {
    // The override has to be set before Path() is asked for the folder, otherwise the store would
    // be opened in the usual place.
    if (!dataDir.empty()) platform::DataFolder::SetOverride(dataDir);
    backend::LocalBackendOptions options;
    options.dataFolder = platform::DataFolder::Path();
    local = std::make_unique<backend::LocalBackend>(options);
    result = local->Initialize();
    if (!result.isSuccess) return Failed(result.message);
  } else {
    const char* key = std::getenv("HG_ADMIN_KEY");
    // An unset key and an empty one are treated alike, as a command line error with exit code 2,
    // before the remote service is created.
    if (!key || !*key) return Refuse("--backend needs the server's operator key in HG_ADMIN_KEY");
    remote = std::make_unique<backend::RemoteAdmin>(backendUrl, key);
  }
  // The cast gives both arms of the conditional a common type; the two backends are separate
  // classes and meet only in BackendAdmin.
  backend::BackendAdmin& service = local ? static_cast<backend::BackendAdmin&>(*local) : *remote;

  // The two listing commands print their own output and choose their own exit code, so they leave
  // before the shared "done" line.
  if (command == "accounts") return ListAccounts(service);
  if (command == "sections") return PrintSections(service, opts["nickname"]);
  if (command == "mail") {
    // Indexing opts with an option that was not given yields an empty string, so mail without --to
    // passes an empty nickname, just as an event without --start passes an empty start. The days
    // were range-checked above, so the narrowing keeps their value.
    result = service.AdminPostMail(opts["to"], opts["type"], count, opts["title"], opts["content"],
                                   static_cast<int>(days));
  } else if (command == "notice") {
    result = service.AdminPostNotice(opts["title"], opts["content"]);
  } else if (command == "event") {
    result = service.AdminPostEvent(opts["title"], opts["content"], opts["start"], opts["end"]);
  } else if (command == "block") {
    result = service.AdminBlockAccount(opts["nickname"], opts["reason"], opts["period"], seconds);
  } else if (command == "unblock") {
    result = service.AdminUnblockAccount(opts["nickname"]);
  } else {
    // Reached only by "set", since unknown commands were refused before and the others have
    // branches above.
    result = service.AdminSetSetting(positional[0], positional[1]);
  }
  if (!result.isSuccess) return Failed(result.ToString());
  const nlohmann::json& answer = result.returnValue;
  // find is called only on an object; for another answer the end iterator merely fills the
  // variable, and the is_object test in the next line keeps it from being used.
  auto stamp = answer.is_object() ? answer.find("inDate") : answer.end();
  bool hasStamp = answer.is_object() && stamp != answer.end() && stamp->is_string();
  // The joined string is a temporary that lives until the end of this statement, so the pointer
  // from c_str() is valid during the printf but must not be kept in a variable.
  std::printf("done%s\n", hasStamp ? (" (" + stamp->get<std::string>() + ")").c_str() : "");
  return 0;
}
