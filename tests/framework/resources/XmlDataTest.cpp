/*
 * Tests XmlData, the element handle the resource code reads from. It covers typed attribute
 * getters with defaults, '#' lookups into the manager's string table, slash paths to child
 * elements, and child handles. It also covers building a document with XmlMutableData, loading
 * files by id with an optional ':section', how bad files are logged and retried, and concurrent
 * loading. Files are read through the process's resource manager, which registers each parsed file
 * once under its path.
 */
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/resources/ResourceDef.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/Utf8.h"
#include "shell/system/Log.h"
#include "tests/framework/ResourceFixture.h"

namespace zs::test {
namespace {

using XmlDataTest = ResourceTest;

// Lines logged after the marker that contain the text.
int CountLogLines(const std::wstring& marker, const std::wstring& text) {
  bool afterMarker = false;
  int count = 0;
  // The log stays locked while its lines are scanned, and UnlockLogLines must run before
  // returning. The marker line itself is not counted.
  for (const std::wstring& line : LockLogLines()) {
    if (line == marker) afterMarker = true;
    else if (afterMarker && line.find(text) != std::wstring::npos) ++count;
  }
  UnlockLogLines();
  return count;
}

// The item element holds one attribute for each getter case: plain, empty, comma lists, '#'
// references with and without table entries, and a number. The nested a/b/c elements serve the
// path tests.
constexpr const char* kSample =
    "<root>"
    "  <item name='box' count='12' empty='' flag='yes' pos='3,4' area='1,2,30,40' tint='10,20,30'"
    "        key='#greeting' number='#count' missing='#nothing' ratio='2.5' hashRatio='#ratio'/>"
    "  <a><b>12</b><c><d/></c></a>"
    "</root>";

TEST_F(XmlDataTest, AttributeGettersTellPresentEmptyAndAbsentApart) {
  XmlData xml;
  // The second argument names the element to read, here item, so the getters read its attributes.
  ASSERT_TRUE(xml.ParseNarrow(kSample, L"item"));
  std::wstring text;
  EXPECT_TRUE(xml.GetString(L"name", text, L"dflt"));
  EXPECT_EQ(text, L"box");
  int number = 0;
  EXPECT_TRUE(xml.GetInt(L"count", number, -1));
  EXPECT_EQ(number, 12);

  // Empty and absent attributes read the same way.
  for (const wchar_t* name : {L"empty", L"absent"}) {
    SCOPED_TRACE(testing::Message() << "attribute " << std::string(name, name + wcslen(name)));
    EXPECT_FALSE(xml.GetString(name, text, L"dflt"));
    EXPECT_EQ(text, L"dflt");
    EXPECT_FALSE(xml.GetInt(name, number, 7));
    EXPECT_EQ(number, 7);
    bool flag = false;
    // GetBool, GetPoint, GetRect and GetColor report true even with nothing to read. GetBool takes
    // its default, but point and rect are reset to zero instead of their defaults.
    EXPECT_TRUE(xml.GetBool(name, flag, true));
    EXPECT_TRUE(flag);
    Point point{9, 9};
    EXPECT_TRUE(xml.GetPoint(name, point, Point{5, 5}));
    EXPECT_EQ(point, (Point{0, 0}));
    Rect rect;
    EXPECT_TRUE(xml.GetRect(name, rect, Rect(1, 1, 1, 1)));
    EXPECT_EQ(rect, Rect());
    Color color;
    EXPECT_TRUE(xml.GetColor(name, color, Color()));
    double value = 0;
    // GetDouble reports false and takes the default, as GetString and GetInt do.
    EXPECT_FALSE(xml.GetDouble(name, value, 1.5));
    EXPECT_EQ(value, 1.5);
  }

  bool flag = false;
  EXPECT_TRUE(xml.GetBool(L"flag", flag, false));
  EXPECT_TRUE(flag);
  Point point;
  // pos splits at the comma into x and y. area gives x, y, width and height in that order.
  xml.GetPoint(L"pos", point, Point());
  EXPECT_EQ(point, (Point{3, 4}));
  Rect rect;
  xml.GetRect(L"area", rect, Rect());
  EXPECT_EQ(rect, Rect(1, 2, 30, 40));
  float ratio = 0;
  EXPECT_TRUE(xml.GetFloat(L"ratio", ratio, 0));
  EXPECT_FLOAT_EQ(ratio, 2.5f);
}

TEST_F(XmlDataTest, HashValuesReadTheStringTable) {
  resources_->DefineString(L"greeting", L"Hello");
  resources_->DefineString(L"count", L"42");
  resources_->DefineString(L"ratio", L"3.5");
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow(kSample, L"item"));
  std::wstring text;
  // '#greeting' is looked up in the string table defined above.
  EXPECT_TRUE(xml.GetString(L"key", text, L""));
  EXPECT_EQ(text, L"Hello");
  int number = 0;
  EXPECT_TRUE(xml.GetInt(L"number", number, 0));
  // GetInt resolves '#count' the same way and then parses "42".
  EXPECT_EQ(number, 42);
  // A key without an entry reads as empty, so the default applies.
  EXPECT_FALSE(xml.GetString(L"missing", text, L"dflt"));
  EXPECT_EQ(text, L"dflt");
  // Numbers read raw have no indirection.
  double value = 0;
  // It returns false and keeps -1 even though ratio is defined as "3.5".
  EXPECT_FALSE(xml.GetDouble(L"hashRatio", value, -1));
  EXPECT_EQ(value, -1);
  EXPECT_EQ(resources_->ResolveText(L"#greeting"), L"Hello");
  EXPECT_EQ(resources_->ResolveText(L"plain"), L"plain");
  // ResolveText and GetIntValue perform the same lookup directly, and text without '#' passes
  // through unchanged.
  EXPECT_EQ(resources_->GetIntValue(L"#count"), 42);
}

TEST_F(XmlDataTest, ChildGettersFollowSlashPaths) {
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow(kSample, L""));
  int number = -1;
  // The path is followed one child element name at a time from the handle's element.
  EXPECT_TRUE(xml.GetChildInt(L"a/b", number, -1));
  EXPECT_EQ(number, 12);
  // An element holding an element, not text, reads as an empty text.
  EXPECT_TRUE(xml.GetChildInt(L"a/c", number, -1));
  EXPECT_EQ(number, 0);
  // An unknown step, an empty step from the double slash and a trailing slash each fail and leave
  // the default.
  for (const wchar_t* path : {L"a/x", L"a//b", L"a/b/"}) {
    EXPECT_FALSE(xml.GetChildInt(path, number, -7));
    EXPECT_EQ(number, -7);
  }
  std::wstring text;
  EXPECT_TRUE(xml.GetChildText(L"a/b", text, L""));
  EXPECT_EQ(text, L"12");
}

TEST_F(XmlDataTest, AttributeNamesComeInDocumentOrder) {
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow("<e z='1' a='2' m='3'/>", L""));
  std::list<std::wstring> names{L"before"};
  EXPECT_TRUE(xml.GetAttributeNames(names));
  // Names are appended after what the list already holds, in the order the element lists them, not
  // sorted.
  EXPECT_EQ(names, (std::list<std::wstring>{L"before", L"z", L"a", L"m"}));
}

TEST_F(XmlDataTest, ChildHandlesAreIndependentCopies) {
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow("<r><x v='1'/><y v='2'/><z v='3'/></r>", L""));
  std::vector<std::wstring> tags;
  // Each call returns a new handle the caller owns, and the parent keeps track of where the walk
  // is. Null after z ends the loop.
  for (std::unique_ptr<XmlData> child(xml.CreateFromFirstChild(L"")); child; child.reset(xml.CreateFromNextChild())) {
    tags.push_back(child->GetTagName());
    // Writing through a child handle does not reach what the parent reads, so y still reads "2"
    // below.
    child->SetString(L"v", L"changed");
  }
  EXPECT_EQ(tags, (std::vector<std::wstring>{L"x", L"y", L"z"}));
  std::unique_ptr<XmlData> y(xml.CreateFromPath(L"y"));
  ASSERT_TRUE(y);
  std::wstring value;
  y->GetString(L"v", value, L"");
  EXPECT_EQ(value, L"2");
  EXPECT_EQ(xml.CreateFromPath(L"nothing"), nullptr);
  // A default-constructed handle has no document: it is invalid, has no children and refuses
  // writes.
  XmlData empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.CreateFromFirstChild(L""), nullptr);
  EXPECT_FALSE(empty.SetInt(L"a", 1));
}

TEST_F(XmlDataTest, AddChildElementOnAnEmptyHandleMakesARoot) {
  XmlMutableData xml;
  // With no document yet, AddChildElement creates a "root" element and moves the handle onto the
  // new child.
  xml.AddChildElement(L"script");
  EXPECT_EQ(xml.GetTagName(), L"script");
  EXPECT_TRUE(xml.GoToParent());
  EXPECT_EQ(xml.GetTagName(), L"root");
  // ToText writes one element per line, indents with tabs and ends with a newline.
  EXPECT_EQ(xml.ToText(), L"<root>\n\t<script />\n</root>\n");
  EXPECT_TRUE(xml.GoToFirstChild());
  // Deleting root's only child leaves the handle invalid rather than back on root.
  EXPECT_TRUE(xml.DeleteNode());
  EXPECT_FALSE(xml.IsValid());
}

TEST_F(XmlDataTest, IdsWithAndWithoutAColonLoadRootOrSection) {
  WriteFile("xml/screens.xml", "<root name='top'><a name='first'><b name='second'/></a></root>");
  XmlData whole;
  // An id without ':' loads the whole file at its root element.
  ASSERT_TRUE(whole.LoadFromId(L"xml/screens.xml"));
  EXPECT_EQ(whole.GetTagName(), L"root");
  XmlData section;
  // After the colon, a slash path picks the section element, while GetSourceName still gives the
  // file.
  ASSERT_TRUE(section.LoadFromId(L"xml/screens.xml:a/b"));
  std::wstring name;
  section.GetString(L"name", name, L"");
  EXPECT_EQ(name, L"second");
  EXPECT_EQ(section.GetSourceName(), L"xml/screens.xml");
  XmlData missing;
  // A path to an element the file does not have makes the load fail.
  EXPECT_FALSE(missing.LoadFromId(L"xml/screens.xml:a/zzz"));
  // The file was parsed once and is held whole, plus the section ids asked through the manager.
  XmlData* shared = resources_->GetXml(L"xml/screens.xml:a");
  ASSERT_NE(shared, nullptr);
  const std::vector<std::wstring> ids = resources_->GetLoadedIds();
  // The file was loaded three times, yet its path is registered only once.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), L"xml/screens.xml"), 1);
}

TEST_F(XmlDataTest, MissingOrMalformedFilesGiveNullAndAreRetried) {
  // A missing file gives null and a log line but no definition, so the next request looks for it
  // again, as the end of the test shows.
  EXPECT_EQ(resources_->GetXml(L"xml/x.xml"), nullptr);
  EXPECT_TRUE(Logged(L"Xml file xml/x.xml not found"));
  EXPECT_FALSE(resources_->HasDefinition(L"xml/x.xml"));
  EXPECT_FALSE(resources_->LoadResources(L"xml/x.xml:defs"));

  // A malformed file is no missing one: one line says so and where, however often its screen
  // asks for it or for its parts; a new fault in it is logged again.
  WriteFile("xml/bad.xml", "<root>\n  <open>\n</root>\n");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(resources_->GetXml(L"xml/bad.xml"), nullptr);
    EXPECT_EQ(resources_->GetXml(L"xml/bad.xml:open"), nullptr);
  }
  // Ten requests for the bad file and its section produce one log line while the file stays
  // unchanged.
  EXPECT_EQ(CountLogLines(marker_, L"Xml file xml/bad.xml"), 1);
  EXPECT_EQ(CountLogLines(marker_, L"Xml file xml/bad.xml is malformed: line 3, column 1: "), 1);
  WriteFile("xml/bad.xml", "<root>\n  <open a=\"1></open>\n</root>\n");
  EXPECT_EQ(resources_->GetXml(L"xml/bad.xml:open"), nullptr);
  // Rewriting the file with a different fault logs it again, at the new position.
  EXPECT_EQ(CountLogLines(marker_, L"Xml file xml/bad.xml is malformed: line 2, column 9: "), 1);
  EXPECT_EQ(CountLogLines(marker_, L"Xml file xml/bad.xml"), 2);
  XmlData direct;
  EXPECT_FALSE(direct.ParseNarrow("<a><b></a>", L""));
  // A mismatched end tag and empty text both fail to parse.
  EXPECT_FALSE(direct.ParseNarrow("", L""));

  // Nesting far deeper than any data file is refused before the parser recurses into it.
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  for (int i = 0; i < 200000; ++i) deep += "</a>";
  EXPECT_FALSE(direct.ParseNarrow(deep, L""));
  std::string cancelled;
  // '/>' inside a quoted value does not close the element, so this nests as deeply as the case
  // above and is refused too.
  for (int i = 0; i < 200000; ++i) cancelled += "<a v='/>'>";
  EXPECT_FALSE(direct.ParseNarrow(cancelled, L""));
  // Tags inside a comment or CDATA section do not nest, and 100 levels of real nesting parse.
  std::string nested = "<r><!-- <x> <y> --><![CDATA[<z>]]>";
  for (int i = 0; i < 100; ++i) nested += "<a v='/>'><b/>";
  for (int i = 0; i < 100; ++i) nested += "</a>";
  EXPECT_TRUE(direct.ParseNarrow(nested + "</r>", L""));

  // Once the file exists, the same id loads and gets a definition, because the earlier miss was
  // not remembered.
  WriteFile("xml/x.xml", "<root/>");
  EXPECT_NE(resources_->GetXml(L"xml/x.xml"), nullptr);
  EXPECT_TRUE(resources_->HasDefinition(L"xml/x.xml"));
}

TEST_F(XmlDataTest, DocumentsComeFromTheManagersFileSystem) {
  WriteFile("xml/here.xml", "<here/>");
  // This manager has its own file system on the real folder, while the fixture's file system is
  // pointed elsewhere. That shows LoadFromId reads through the current manager's file system.
  FileSystemWin32 own;
  own.SetGameFolder(Utf8ToWide(folder_.string()));
  own.SetUserFolder(nullptr);
  files_->SetGameFolder(Utf8ToWide((folder_ / "elsewhere").string()));
  ResourceManager manager(&images_, &display_, &own);
  SetResourceManager(&manager);
  XmlData xml;
  EXPECT_TRUE(xml.LoadFromId(L"xml/here.xml"));
  EXPECT_EQ(xml.GetTagName(), L"here");
  // Restores the fixture's manager before the local one is destroyed.
  SetResourceManager(resources_.get());
}

TEST_F(XmlDataTest, LoaderThreadsLoadSectionsConcurrently) {
  constexpr int kFiles = 8;
  for (int f = 0; f < kFiles; ++f) {
    WriteFile("xml/f" + std::to_string(f) + ".xml", "<root><s1 v='1'/><s2 v='2'/><s3 v='3'/></root>");
  }
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int f = 0; f < kFiles; ++f) {
        // s cycles through 1 to 3 with thread and file, so threads ask for different sections of
        // the same files at the same time.
        const int s = (t + f) % 3 + 1;
        XmlData xml;
        int v = 0;
        // Each load must succeed and read back v equal to its own section number.
        if (!xml.LoadFromId(L"xml/f" + std::to_wstring(f) + L".xml:s" + std::to_wstring(s)) ||
            !xml.GetInt(L"v", v, 0) || v != s) {
          ++failures;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  const std::vector<std::wstring> ids = resources_->GetLoadedIds();
  for (int f = 0; f < kFiles; ++f) {
    // Four threads loaded each file, yet each path is registered exactly once.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), L"xml/f" + std::to_wstring(f) + L".xml"), 1);
  }
}

}  // namespace
}  // namespace zs::test
