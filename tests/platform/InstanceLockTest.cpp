// One game per data folder: the folder's lock is exclusive, refuses a second holder with a reason that
// names the holder, and comes free when its holder ends.
#include "platform/InstanceLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using platform::InstanceLock;

TEST(InstanceLockTest, ASecondHolderOfOneFolderIsRefusedUntilTheFirstEnds) {
  hgtest::TempFolder folder, other;
  {
    InstanceLock first;
    ASSERT_TRUE(first.Take(folder.Path())) << first.error();
    EXPECT_TRUE(first.held());

    InstanceLock second;  // its own open of the lock file, as another process would have
    EXPECT_FALSE(second.Take(folder.Path()));
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.error().find("in use by another hillguard"), std::string::npos) << second.error();
    EXPECT_NE(second.error().find(folder.Path()), std::string::npos) << second.error();
    EXPECT_NE(second.error().find("process " + std::to_string(getpid())), std::string::npos) << second.error();

    InstanceLock elsewhere;
    EXPECT_TRUE(elsewhere.Take(other.Path())) << elsewhere.error();
  }
  InstanceLock again;
  EXPECT_TRUE(again.Take(folder.Path())) << again.error();

  struct stat info {};
  ASSERT_EQ(stat(folder.File(InstanceLock::kFileName).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(InstanceLockTest, AFolderWhereNoLockFileCanBeMadeIsRefusedWithTheReason) {
  hgtest::TempFolder folder;
  InstanceLock lock;
  EXPECT_FALSE(lock.Take(folder.File("missing/deeper")));
  EXPECT_NE(lock.error().find("cannot make the lock file"), std::string::npos) << lock.error();
}

}  // namespace
