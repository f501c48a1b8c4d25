/*
 * Checks that a folder can be locked by one holder at a time, and that a refusal tells a lock held
 * elsewhere from a real error.
 */
#include "platform/storage/InstanceLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/TempDir.h"

namespace {

using storage::InstanceLock;

TEST(InstanceLockTest, AFolderHasOneHolderAtATime) {
  testing_support::TempDir folder;
  std::string holder, error;
  auto first = InstanceLock::Take(folder.path(), holder, error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(first->held());

  // The lock excludes a second Take even within the same process, so the holder named is this
  // process itself.
  EXPECT_FALSE(InstanceLock::Take(folder.path(), holder, error));
  EXPECT_EQ(holder, "process " + std::to_string(::getpid()));
  EXPECT_EQ(error, "");

  // Destroying the holder releases the lock, which must happen before the next Take.
  first.reset();
  auto next = InstanceLock::Take(folder.path(), holder, error);
  EXPECT_TRUE(next) << "the lock goes with its holder: " << error;
}

TEST(InstanceLockTest, AFolderThatIsNotThereIsAnErrorNotAHolder) {
  testing_support::TempDir folder;
  std::string holder, error;
  EXPECT_FALSE(InstanceLock::Take(folder / "missing", holder, error));
  EXPECT_EQ(holder, "");
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
