#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/LastError.h"
#include "platform/win32/WinDebug.h"
#include "platform/win32/WinErrorMode.h"
#include "platform/win32/WinModule.h"
#include "platform/win32/WinOle.h"

namespace {

std::vector<std::wstring> gLines;
void Record(const std::wstring& line) { gLines.push_back(line); }

}  // namespace

// A probe for an optional library says nothing about a missing file while the mode asks so; a
// refused name is still reported, and the mode goes back to what it was.
TEST(ErrorMode, SilencesOnlyTheMissingLibraryFileWhileSet) {
  SetPlatformLogSink(&Record);
  gLines.clear();
  const UINT before = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  EXPECT_EQ(GetErrorMode(), SEM_NOOPENFILEERRORBOX);
  EXPECT_EQ(LoadLibraryW(L"no-such-helper.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  EXPECT_TRUE(gLines.empty());
  EXPECT_EQ(LoadLibraryW(L"../no-such-helper.dll"), nullptr);
  EXPECT_EQ(gLines.size(), 1u) << "a refused name is not a missing file";
  EXPECT_EQ(SetErrorMode(before), SEM_NOOPENFILEERRORBOX);

  gLines.clear();
  EXPECT_EQ(LoadLibraryW(L"no-such-helper.dll"), nullptr);
  EXPECT_EQ(gLines.size(), 1u);
  SetPlatformLogSink(nullptr);
}

TEST(Ole, StartsAndEndsAreCounted) {
  const int starts = zs::win32::GetOleInitializeCount();
  const int ends = zs::win32::GetOleUninitializeCount();
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  int reserved = 0;
  EXPECT_EQ(OleInitialize(&reserved), E_INVALIDARG);
  OleUninitialize();
  EXPECT_EQ(zs::win32::GetOleInitializeCount(), starts + 1);
  EXPECT_EQ(zs::win32::GetOleUninitializeCount(), ends + 1);
}
