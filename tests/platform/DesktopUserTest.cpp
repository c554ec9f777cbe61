// The desktop account's name as the local games sign-in's user name.
#include "platform/DesktopUser.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopUserTest, TheFullNameWhenShortAndPrintableElseTheLoginName) {
  struct Case {
    const char* gecos;
    const char* login;
    const char* name;
  };
  // A full name that is too long gives way to the login name, but a login name that is too long is
  // cut: both long inputs here have 29 characters, and the login name comes back as its first 20.
  const Case cases[] = {
      {"Ada Lovelace,Room 4,,", "ada", "Ada Lovelace"},
      {"  Ada  ", "ada", "Ada"},
      {"", "ada", "ada"},
      {",,,", "ada", "ada"},
      {"An Exceedingly Long Full Name", "ada", "ada"},
      {"한글 이름", "kim", "한글 이름"},
      {"Tab\tName", "tab", "tab"},
      {"", "a-very-long-login-name-indeed", "a-very-long-login-na"},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::DesktopUser::Choose(c.gecos, c.login), c.name) << c.gecos;
}

}  // namespace
