/*
 * Tests the Win32 shell, module and code-page calls as they run on this platform. The
 * RecordingLauncher fixture replaces the link launcher with a lambda that records each argument
 * list and reports success, so ShellExecuteW can be checked without opening anything, and TearDown
 * puts back the default by passing nullptr. The library tests check how DLL names map to shared
 * objects in the program folder, and the code-page test converts ANSI bytes with
 * MultiByteToWideChar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/LastError.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinModule.h"
#include "platform/win32/WinShell.h"

namespace {

// Records what would have been started instead of starting a browser.
class RecordingLauncher : public ::testing::Test {
 protected:
  void SetUp() override {
    zs::win32::SetLinkLauncher([this](const std::vector<std::string>& arguments) {
      started.push_back(arguments);
      return true;
    });
  }
  void TearDown() override { zs::win32::SetLinkLauncher(nullptr); }

  std::vector<std::vector<std::string>> started;
};

// ShellExecuteW signals success with a value above 32, so anything up to 32 counts as failure.
bool Succeeded(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }

}  // namespace

TEST_F(RecordingLauncher, OnlyHttpAndHttpsLinksAreOpened) {
  // Refused: non-web schemes, an option posing as a link, an empty host, a space or line break, a
  // local path and the empty string.
  const wchar_t* refused[] = {L"file:///etc/passwd", L"javascript:alert(1)", L"ftp://host/x",
                              L"-e http://x", L"http://", L"http://a b", L"http://x\n; rm -rf ~",
                              L"C:\\game\\readme.txt", L""};
  for (const wchar_t* link : refused) {
    EXPECT_FALSE(Succeeded(ShellExecuteW(nullptr, L"open", link, nullptr, nullptr, 1))) << link;
  }
  // Only the open verb is accepted, even for a valid https link.
  EXPECT_FALSE(Succeeded(ShellExecuteW(nullptr, L"print", L"https://example.com", nullptr, nullptr, 1)));
  EXPECT_TRUE(started.empty());

  // The scheme match ignores case, and the wide link is passed on as UTF-8, so the accented letter
  // becomes two bytes.
  EXPECT_TRUE(Succeeded(ShellExecuteW(nullptr, L"open", L"HTTPS://example.com/a?b=c&d=\u00e9", nullptr, nullptr, 1)));
  // A null verb counts as open.
  EXPECT_TRUE(Succeeded(ShellExecuteW(nullptr, nullptr, L"http://example.com", nullptr, nullptr, 1)));
  ASSERT_EQ(started.size(), 2u);
  // The launcher gets xdg-open and the link as one separate argument, so the query's & stays part
  // of the link.
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "HTTPS://example.com/a?b=c&d=\xC3\xA9"}));
}

// A plain name becomes lib<name>.so in the program folder, with a trailing .dll removed whatever
// its case; a separator, drive prefix, parent reference or empty base name gives an empty path,
// and LoadLibraryW then returns null.
TEST(Library, LoadsOnlyPlainNamesFromTheProgramFolder) {
  const std::string folder = GetProgramFolder();
  EXPECT_EQ(zs::win32::LibraryPathFor(L"j2k-codec.dll"), folder + "/libj2k-codec.so");
  EXPECT_EQ(zs::win32::LibraryPathFor(L"Helper.DLL"), folder + "/libHelper.so");
  EXPECT_EQ(zs::win32::LibraryPathFor(L"plain"), folder + "/libplain.so");
  for (const wchar_t* name : {L"../x.dll", L"sub\\x.dll", L"/usr/lib/x.dll", L"C:x.dll", L"..", L".dll", L""}) {
    EXPECT_EQ(zs::win32::LibraryPathFor(name), "") << name;
    EXPECT_EQ(LoadLibraryW(name), nullptr);
  }
  // A well-formed name with no file behind it fails with ERROR_MOD_NOT_FOUND.
  EXPECT_EQ(LoadLibraryW(L"no-such-library.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST(Library, ProgramFileLiesInItsFolder) {
  wchar_t buffer[4096];
  const DWORD length = GetModuleFileNameW(nullptr, buffer, 4096);
  ASSERT_GT(length, 0u);
  const std::wstring path(buffer, length);
  EXPECT_NE(path.find(L"test_win32"), std::wstring::npos);
  wchar_t small[4];
  // With room for four wide characters, three are copied and the fourth is the terminator; the
  // return is the copied count.
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 3u);  // cut to the buffer
  EXPECT_EQ(small[3], L'\0');
}

// Code page 1252 maps 0x80 and 0x9F to the characters shown and passes 0x81 through, while
// CP_LATIN1 keeps each byte as the same code point; the numeric code page in the last call is
// refused with 0.
TEST(CodePage, AnsiBytesToUtf16) {
  EXPECT_EQ(GetACP(), 1252u);
  const char bytes[] = "a\x80\x9f\xe9\x81";
  wchar_t wide[8] = {};
  // A null output with size 0 asks only for the needed count.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes, 5, nullptr, 0), 5);
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes, 5, wide, 8), 5);
  EXPECT_EQ(std::wstring(wide, 5), std::wstring(L"a\u20AC\u0178\u00E9\u0081"));
  // A length of -1 includes the terminator, so six characters come back.
  ASSERT_EQ(MultiByteToWideChar(CP_LATIN1, 0, bytes, -1, wide, 8), 6);
  EXPECT_EQ(std::wstring(wide), std::wstring(L"a\u0080\u009F\u00E9\u0081"));
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes, 5, wide, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(MultiByteToWideChar(65001, 0, bytes, 5, wide, 8), 0);
}
