/*
 * Implements the web test helpers. FakeWebSettings answers its product and distributor fields by
 * option name, and an empty string for any other name. MarkLog and LogLinesSince bracket the log
 * output of a step with a numbered marker line. OpenDescriptorCount counts the entries under
 * /proc/self/fd.
 */
#include "tests/shell/web/WebTestFixture.h"

#include <atomic>
#include <filesystem>

#include "shell/system/DebugStream.h"
#include "shell/system/Log.h"

namespace zs::test {

std::wstring FakeWebSettings::GetProductOption(const std::wstring& name) const {
  if (name == L"productName") return productName;
  if (name == L"productVersion") return productVersion;
  if (name == L"productShortName") return productShortName;
  return std::wstring();
}

std::wstring FakeWebSettings::GetDistributorOption(const std::wstring& name) const {
  return name == L"distributorName" ? distributorName : std::wstring();
}

std::wstring MarkLog() {
  // The atomic counter gives each call its own marker number, so two marks never match the same
  // line. The returned text ends in a newline so that it compares equal to the logged line.
  static std::atomic<int> counter{0};
  const std::wstring marker = L"-- web test mark " + std::to_wstring(++counter) + L" --";
  DebugStream() << marker;
  return marker + L"\n";
}

std::vector<std::wstring> LogLinesSince(const std::wstring& marker) {
  std::vector<std::wstring> lines;
  // The log stays locked until UnlockLogLines. Only lines after the first line equal to the marker
  // are copied, and the marker line itself is not copied. A marker that is not in the log gives an
  // empty result.
  const std::list<std::wstring>& logged = LockLogLines();
  bool after = false;
  for (const std::wstring& line : logged) {
    if (after) lines.push_back(line);
    if (line == marker) after = true;
  }
  UnlockLogLines();
  return lines;
}

int OpenDescriptorCount() {
  int count = 0;
  // The count includes any descriptor the iteration itself holds open, which is the same for every
  // call, so comparing two counts is unaffected.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

}  // namespace zs::test
