// Which addresses the engine loads: only files inside the base folder; nothing from a network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stdlib.h>

#include "platform/web/WebAddress.h"

namespace {

using web::AddressKind;

// Each case gives a link, the folder of the page it sits on, and the expected kind and
// base-relative path; the base ends in a backslash, as the view tests also pass it.
TEST(WebAddress, KeepsFilesInsideTheBaseFolderAndFetchesNothingRemote) {
  const std::string base = "/games/velas\\";
  // The expectations show the rules: backslashes become slashes, query and fragment are dropped,
  // case is kept, ".." is resolved against the folder and refused once it climbs above the base,
  // file URLs must match the base by whole component (velasX is refused), absolute paths are
  // refused, file URLs with a host and network schemes are kRemote, other javascript and
  // fragment-only links are kIgnored, and about:blank is kBlank.
  struct Case {
    const char* url;
    const char* folder;
    AddressKind kind;
    const char* path;
  } cases[] = {
      {"report.html", "", AddressKind::kFile, "report.html"},
      {"pages\\Report.HTML?x=1#top", "", AddressKind::kFile, "pages/Report.HTML"},
      {"../b.html", "pages/", AddressKind::kFile, "b.html"},
      {"../../etc/passwd", "pages/", AddressKind::kRefused, ""},
      {"..\\..\\etc\\passwd", "", AddressKind::kRefused, ""},
      {"file:///games/velas/a.html", "", AddressKind::kFile, "a.html"},
      {"file:///games/velas/../other/a.html", "", AddressKind::kRefused, ""},
      {"file:///games/velasX/a.html", "", AddressKind::kRefused, ""},
      {"file:///etc/passwd", "", AddressKind::kRefused, ""},
      {"/etc/passwd", "", AddressKind::kRefused, ""},
      {"C:\\Windows\\win.ini", "", AddressKind::kRefused, ""},
      {"file://server/share/a.html", "", AddressKind::kRemote, ""},
      {"http://example.com/form", "", AddressKind::kRemote, ""},
      {"HTTPS://example.com/", "", AddressKind::kRemote, ""},
      {"ftp://example.com/", "", AddressKind::kRemote, ""},
      {"javascript:alert(1)", "", AddressKind::kIgnored, ""},
      {"#section", "", AddressKind::kIgnored, ""},
      {"about:blank", "", AddressKind::kBlank, ""},
  };
  // Streaming c.url after each check names the failing case in the output.
  for (const Case& c : cases) {
    const web::WebAddress a = web::ClassifyAddress(c.url, base, c.folder);
    EXPECT_EQ(a.kind, c.kind) << c.url;
    EXPECT_EQ(a.path, c.path) << c.url;
  }
}

// An empty, root-only or relative base gives nothing to anchor a path to, so even a plain name is
// refused.
TEST(WebAddress, WithoutAUsableBaseFolderEveryFileIsRefused) {
  for (const char* base : {"", "\\", "/", "relative/folder"}) {
    EXPECT_EQ(web::ClassifyAddress("report.html", base, "").kind, AddressKind::kRefused) << base;
  }
}

// Only javascript:Client.<name>(...) with a single name after Client is a callback; arguments are
// split on commas outside quotes, quotes are removed and numbers are kept as text.
TEST(WebAddress, PageCallbacksCarryTheirNameAndArguments) {
  const web::WebAddress a = web::ClassifyAddress("javascript:Client.HtmlClose('a b', 2, \"x,y\")", "", "");
  ASSERT_EQ(a.kind, AddressKind::kCallback);
  EXPECT_EQ(a.callback, "HtmlClose");
  EXPECT_EQ(a.arguments, (std::vector<std::wstring>{L"a b", L"2", L"x,y"}));
  EXPECT_TRUE(web::ClassifyAddress("javascript:Client.Done()", "", "").arguments.empty());
  // A longer member chain is not a callback and falls back to kIgnored.
  EXPECT_EQ(web::ClassifyAddress("javascript:Client.a.b()", "", "").kind, AddressKind::kIgnored);
}

// ReadBaseFile matches components case-insensitively, and must refuse a symlink whose target lies
// outside the base, a missing file, and a file above the optional size limit.
TEST(WebAddress, ALinkInsideTheFolderMayNotLeadOutOfIt) {
  namespace fs = std::filesystem;
  // mkdtemp rewrites the trailing XXXXXX in place, so the string is edited through data() and
  // afterwards names the created folder.
  std::string pattern = (fs::temp_directory_path() / "zs_web_read_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  fs::create_directories(root / "game" / "Pages");
  std::ofstream(root / "game" / "Pages" / "Report.html") << "<p>ok</p>";
  std::ofstream(root / "secret.html") << "<p>secret</p>";
  // The link itself lies inside the base folder; only its target is outside.
  fs::create_symlink(root / "secret.html", root / "game" / "leak.html");
  const std::string base = (root / "game").string() + "\\";
  std::string contents;
  EXPECT_TRUE(web::ReadBaseFile(base, "pages/REPORT.html", contents));
  EXPECT_EQ(contents, "<p>ok</p>");
  EXPECT_FALSE(web::ReadBaseFile(base, "leak.html", contents));
  EXPECT_FALSE(web::ReadBaseFile(base, "missing.html", contents));
  // The page is nine bytes long, so a limit of 3 refuses it even though the path is valid.
  EXPECT_FALSE(web::ReadBaseFile(base, "pages/Report.html", contents, 3));  // above the size limit
  fs::remove_all(root);
}

}  // namespace
