// The single-instance lock: "held elsewhere" only when another live process holds it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/win32/files/InstanceLock.h"
#include "tests/support/EnvFolderTest.h"

namespace {

class InstanceLock : public zs::test::EnvFolderTest {
 protected:
  InstanceLock() : EnvFolderTest("zs_instance_lock_", "XDG_RUNTIME_DIR") {}

  // A child process that holds the lock file until the returned pipe closes.
  pid_t HoldInChild(const std::string& name, int& release) {
    std::string path = folder_ + "/" + name + ".lock";
    int ready[2], hold[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(hold), 0);
    pid_t child = fork();
    if (child == 0) {
      int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);
      char byte = flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
      close(hold[1]);
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      ssize_t done = read(hold[0], &byte, 1);  // returns when the parent closes its end
      (void)done;
      _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    close(ready[0]);
    release = hold[1];
    return child;
  }
};

TEST_F(InstanceLock, AnotherLiveProcessHoldsItUntilItEnds) {
  int release = -1;
  pid_t child = HoldInChild("GameA", release);
  EXPECT_EQ(AcquireInstanceLock("GameA"), InstanceLockResult::kHeldElsewhere);
  close(release);
  int status = 0;
  waitpid(child, &status, 0);
  // A process that ended (or crashed) leaves nothing that blocks the next start.
  EXPECT_EQ(AcquireInstanceLock("GameA"), InstanceLockResult::kAcquired);
  EXPECT_EQ(AcquireInstanceLock("GameA"), InstanceLockResult::kAcquired);
}

TEST_F(InstanceLock, UnrelatedErrorsAreNotAnotherInstance) {
  setenv("XDG_RUNTIME_DIR", (folder_ + "/missing").c_str(), 1);
  EXPECT_EQ(AcquireInstanceLock("GameB"), InstanceLockResult::kFailed);
  // The lock file's place being unusable (a folder in its way) is not another instance either.
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  ASSERT_EQ(mkdir((folder_ + "/GameC.lock").c_str(), 0700), 0);
  EXPECT_EQ(AcquireInstanceLock("GameC"), InstanceLockResult::kFailed);
}

TEST_F(InstanceLock, NameCannotLeaveTheLockFolder) {
  EXPECT_EQ(AcquireInstanceLock("../escape/x"), InstanceLockResult::kAcquired);
  EXPECT_EQ(access((folder_ + "/.._escape_x.lock").c_str(), F_OK), -1);
  EXPECT_EQ(access((folder_ + "/_.._escape_x.lock").c_str(), F_OK), -1);
  std::string listing = "ls '" + folder_ + "' | grep -q escape_x.lock";
  EXPECT_EQ(system(listing.c_str()), 0);
}

}  // namespace
