// Runs a check in a child test program started afresh under the sanitizer, with a limit on any
// single allocation: a decoder that trusts a size from a file aborts the child instead of
// eating the machine's memory. Use with EXPECT_EXIT inside a *DeathTest test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace zs::test {

class AllocationLimit {
 public:
  explicit AllocationLimit(int megabytes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child is a new process: the options apply
    const char* previous = getenv("ASAN_OPTIONS");
    had_ = previous != nullptr;
    saved_ = had_ ? previous : "";
    const std::string limit =
        "max_allocation_size_mb=" + std::to_string(megabytes) + ":allocator_may_return_null=0";
    setenv("ASAN_OPTIONS", (saved_.empty() ? limit : saved_ + ":" + limit).c_str(), 1);
  }
  ~AllocationLimit() {
    if (had_) {
      setenv("ASAN_OPTIONS", saved_.c_str(), 1);
    } else {
      unsetenv("ASAN_OPTIONS");
    }
  }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

 private:
  bool had_ = false;
  std::string saved_;
};

}  // namespace zs::test
