// The system language as gettext reads the locale environment: LANGUAGE first unless the locale is
// "C" or "POSIX", then LC_ALL, LC_MESSAGES and LANG.
#include "platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::SystemLanguage;

// Case is ignored and the language ends at "_", "." or "@", so "KO_kr" and "ko@euro" both give
// "ko". The whole part is compared, not its first two letters, which is why "kok_IN" stays "kok".
TEST(SystemLanguageTest, ParsesTheLanguagePartOfALocale) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"ko_KR.UTF-8", "ko"}, {"ko", "ko"},       {"KO_kr", "ko"},  {"ko.UTF-8", "ko"}, {"ko@euro", "ko"},
      {"en_US.UTF-8", "en"}, {"de_DE", "de"},    {"C", "en"},      {"C.UTF-8", "en"},  {"POSIX", "en"},
      {"", "en"},            {"kok_IN", "kok"},  // Konkani is not Korean
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguage::Parse(c.locale), c.language) << c.locale;
}

TEST(SystemLanguageTest, LanguageListFirstUnlessTheLocaleIsNeutralThenLcAllLcMessagesLang) {
  struct Case {
    std::map<std::string, std::string> environment;
    // Entries of LANGUAGE come first and the locale's own language is added last, even when it
    // repeats one: "ko_KR:en" with LANG "en_US.UTF-8" gives ko, en, en.
    std::vector<std::string> preferred;
    // True when "ko" comes before any "en" in the preferred list, with other languages passed
    // over: fr, ko, fr is Korean, while en, ko, ko is not.
    bool korean;
  } cases[] = {
      {{}, {"en"}, false},
      {{{"LANG", "ko_KR.UTF-8"}}, {"ko"}, true},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, {"en"}, false},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en_GB"}}, {"ko"}, true},
      {{{"LC_MESSAGES", "en_GB"}, {"LANG", "ko_KR"}}, {"en"}, false},
      // LANGUAGE comes before the locale and may list several, empty entries skipped.
      {{{"LANGUAGE", "ko_KR:en"}, {"LANG", "en_US.UTF-8"}}, {"ko", "en", "en"}, true},
      {{{"LANGUAGE", "en::ko"}, {"LANG", "ko_KR.UTF-8"}}, {"en", "ko", "ko"}, false},
      {{{"LANGUAGE", "fr:ko"}, {"LANG", "fr_FR.UTF-8"}}, {"fr", "ko", "fr"}, true},
      {{{"LANGUAGE", ""}, {"LANG", "ko_KR.UTF-8"}}, {"ko"}, true},
      {{{"LANGUAGE", "de"}, {"LANG", "de_DE"}}, {"de", "de"}, false},
      // A "C" or "POSIX" locale (or none) makes gettext ignore LANGUAGE.
      {{{"LANGUAGE", "ko"}}, {"en"}, false},
      {{{"LANGUAGE", "ko"}, {"LANG", "C"}}, {"en"}, false},
      {{{"LANGUAGE", "ko"}, {"LC_ALL", "POSIX"}, {"LANG", "ko_KR"}}, {"en"}, false},
      {{{"LANGUAGE", "ko"}, {"LC_ALL", "C.UTF-8"}}, {"en"}, false},
  };
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::string> saved;
  // Only variables that are set get an entry, so the restore at the end can tell an unset variable
  // from one set to an empty value.
  for (const char* name : names)
    if (const char* v = std::getenv(name)) saved[name] = v;
  for (const Case& c : cases) {
    // Stands in for getenv, with a null pointer for an unset variable. The returned pointer refers
    // to text inside the case's map, which outlives the calls.
    auto lookup = [&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(SystemLanguage::Preferred(lookup), c.preferred) << described;
    // The process's own environment answers the same way.
    for (const char* name : names) {
      const char* value = lookup(name);
      // IsKorean and Code take no lookup, so the real environment has to match the case. Unsetting
      // the absent names matters, or values from the previous case or the machine would leak in.
      value ? setenv(name, value, 1) : unsetenv(name);
    }
    EXPECT_EQ(SystemLanguage::IsKorean(), c.korean) << described;
    // Code is the very first entry even where IsKorean looks further: "fr:ko" expects "fr" here
    // and true above.
    EXPECT_EQ(SystemLanguage::Code(), c.preferred.front()) << described;
  }
  for (const char* name : names) saved.count(name) ? setenv(name, saved[name].c_str(), 1) : unsetenv(name);
}

TEST(SystemLanguageTest, AnOverrideAnswersInsteadOfTheEnvironment) {
  // The override is static state, so it would outlast this test if the last line did not replace
  // it.
  SystemLanguage::SetOverride("ko");
  EXPECT_TRUE(SystemLanguage::IsKorean());
  EXPECT_EQ(SystemLanguage::Code(), "ko");
  SystemLanguage::SetOverride("");
}

}  // namespace
