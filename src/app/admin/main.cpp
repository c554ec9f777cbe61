// hillguard-admin: the operator's tool on the embedded backend's file: post mail, notices and events,
// block or unblock an account, and change the server status and the latest client version.
#include <cstdio>
#include <map>
#include <string>

#include "backend/LocalBackend.h"
#include "platform/DataFolder.h"

namespace {

const char* kUsage =
    "usage: hillguard-admin [--data-dir DIR] COMMAND [OPTIONS]\n"
    "  mail    --type Gold|RBJ|Stamina --count N --title T --content C [--to NICKNAME] [--days D]\n"
    "  notice  --title T --content C            (titles are \"Kor/...\" or \"Eng/...\")\n"
    "  event   --title T --content C --end YYYY-MM-DDTHH:MM:SSZ [--start DATE]\n"
    "  block   --nickname N --reason R --period P [--seconds S]   (no seconds: for good)\n"
    "  unblock --nickname N\n"
    "  set     serverStatus|version VALUE\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "hillguard-admin: %s\n%s", message.c_str(), kUsage);
  return 2;
}

bool ToNumber(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::string command, dataDir;
  std::map<std::string, std::string> opts;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return Fail("missing value of " + arg);
      (arg == "--data-dir" ? dataDir : opts[arg.substr(2)]) = argv[++i];
    } else if (command.empty()) {
      command = arg;
    } else {
      positional.push_back(arg);
    }
  }
  if (command.empty()) return Fail("no command");
  if (!dataDir.empty()) platform::DataFolder::SetOverride(dataDir);

  backend::LocalBackendOptions options;
  options.dataFolder = platform::DataFolder::Path();
  backend::LocalBackend service(options);
  backend::BackendResult result = service.Initialize();
  if (!result.isSuccess) return Fail(result.message);

  auto need = [&](std::initializer_list<const char*> names) -> std::string {
    for (const char* n : names)
      if (!opts.count(n) || opts[n].empty()) return std::string("--") + n + " is required";
    return "";
  };
  std::string missing;
  if (command == "mail") {
    if (!(missing = need({"type", "count", "title", "content"})).empty()) return Fail(missing);
    long long count = 0, days = 7;
    if (!ToNumber(opts["count"], count) || (opts.count("days") && !ToNumber(opts["days"], days)))
      return Fail("--count and --days are whole numbers");
    result = service.AdminPostMail(opts["to"], opts["type"], count, opts["title"], opts["content"],
                                   static_cast<int>(days));
  } else if (command == "notice") {
    if (!(missing = need({"title", "content"})).empty()) return Fail(missing);
    result = service.AdminPostNotice(opts["title"], opts["content"]);
  } else if (command == "event") {
    if (!(missing = need({"title", "content", "end"})).empty()) return Fail(missing);
    result = service.AdminPostEvent(opts["title"], opts["content"], opts["start"], opts["end"]);
  } else if (command == "block") {
    if (!(missing = need({"nickname", "reason", "period"})).empty()) return Fail(missing);
    long long seconds = 0;
    if (opts.count("seconds") && !ToNumber(opts["seconds"], seconds)) return Fail("--seconds is a whole number");
    result = service.AdminBlockAccount(opts["nickname"], opts["reason"], opts["period"], seconds);
  } else if (command == "unblock") {
    if (!(missing = need({"nickname"})).empty()) return Fail(missing);
    result = service.AdminUnblockAccount(opts["nickname"]);
  } else if (command == "set") {
    if (positional.size() != 2) return Fail("set takes a name and a value");
    result = service.AdminSetSetting(positional[0], positional[1]);
  } else {
    return Fail("unknown command " + command);
  }
  if (!result.isSuccess) {
    std::fprintf(stderr, "hillguard-admin: %s\n", result.ToString().c_str());
    return 1;
  }
  std::printf("done%s\n", result.returnValue.contains("inDate")
                              ? (" (" + result.returnValue["inDate"].get<std::string>() + ")").c_str()
                              : "");
  return 0;
}
