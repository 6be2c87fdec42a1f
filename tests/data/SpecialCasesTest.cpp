// The special layering rules file: groups naming several first kits, later rules replacing
// earlier ones, layer 0 kept, the user folder's copy read first and written atomically, and the
// table kept or emptied by missing and empty files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/catalog/ClothingSpecialCases.h"
#include "data/catalog/SpecialCaseTable.h"
#include "platform/win32/WinMessageBox.h"
#include "shell/system/TextConvert.h"
#include "tests/data/DataFixture.h"

namespace {

constexpr const wchar_t* kRulesPath = L"config\\clothing\\ClothingSpecialCases.xml";

class SpecialCases : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GetSpecialCaseTable().Clear();
  }
  void TearDown() override {
    GetSpecialCaseTable().Clear();
    DataTest::TearDown();
  }

  void WriteRules(const std::string& body) { WriteFile("config/clothing/ClothingSpecialCases.xml", body); }
  void Read() { ReadClothingSpecialCases(istring(kRulesPath)); }

  // "first wants" and "second wants" of the rule, or "none".
  static std::string Rule(const wchar_t* first, const wchar_t* second) {
    const SpecialCaseLayersInfo* layers = GetSpecialCaseTable().Find(istring(first), istring(second));
    if (layers == nullptr) return "none";
    return std::to_string(layers->first_wants_layer) + "," + std::to_string(layers->second_wants_layer);
  }

  // A user folder of its own, apart from the game folder that holds the data's copy.
  std::filesystem::path UseOwnUserFolder() {
    const std::filesystem::path user = folder_ / "user";
    std::filesystem::create_directories(user);
    files_->SetUserFolder(zs::NarrowToWide(user.string()).c_str());
    return user;
  }

  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(SpecialCases, GroupsRulesAndTheirLayers) {
  WriteRules(R"(<resources>
      <kits names="a_top;
 b_top"><kit name="skirt" first_wants_layer="4" second_wants_layer="2"/><kit name="belt"/></kits>
      <kits names=" ; "><kit name="lost" first_wants_layer="1"/></kits>
      <kits names="c_top"><kit name="skirt" first_wants_layer="1"/><kit name="skirt" second_wants_layer="0"/>
        <kit first_wants_layer="3"/><kit name="scarf" first_wants_layer="0" second_wants_layer="-1"/></kits>
      <kits names="a_top"><kit name="belt" first_wants_layer="6"/></kits>
    </resources>)");
  Read();
  struct Case {
    const wchar_t* first;
    const wchar_t* second;
    const char* layers;
  } const cases[] = {
      {L"a_top", L"skirt", "4,2"}, {L"B_TOP", L"Skirt", "4,2"},  // names are interned
      {L"b_top", L"belt", "-1,-1"},                              // only a name: both keep their own
      {L"a_top", L"belt", "6,-1"},                               // a later group's rule wins
      {L"c_top", L"skirt", "-1,0"},                              // the later rule of a group wins
      {L"c_top", L"scarf", "0,-1"},                              // layer 0 is a layer
      {L"skirt", L"a_top", "none"},                              // the order of the pair counts
      {L"lost", L"", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rule(c.first, c.second), c.layers) << zs::WideToNarrow(c.first);
  EXPECT_EQ(GetSpecialCaseTable().GetTable().size(), 3u);

  // The two first kits of one group hold maps of their own.
  GetSpecialCaseTable().Remove(istring(L"b_top"), istring(L"skirt"));
  EXPECT_EQ(Rule(L"a_top", L"skirt"), "4,2");
  GetSpecialCaseTable().Remove(istring(L"b_top"), istring(L"belt"));
  EXPECT_EQ(GetSpecialCaseTable().GetTable().count(istring(L"b_top")), 0u);
}

TEST_F(SpecialCases, MissingFileKeepsTheRulesAndAnEmptyOneEmptiesThem) {
  UseResourceManager();  // the document cache must not hide the file's changes
  WriteRules(R"(<resources><kits names="a"><kit name="b" first_wants_layer="2"/></kits></resources>)");
  Read();
  WriteRules(R"(<resources><kits names="a"><kit name="b" first_wants_layer="5"/></kits></resources>)");
  Read();
  EXPECT_EQ(Rule(L"a", L"b"), "5,-1");
  RemoveFile("config/clothing/ClothingSpecialCases.xml");
  Read();
  EXPECT_EQ(Rule(L"a", L"b"), "5,-1");
  WriteRules("<resources/>");
  Read();
  EXPECT_TRUE(GetSpecialCaseTable().Empty());
}

TEST_F(SpecialCases, WrittenRulesComeBackFromTheUserFolder) {
  const std::filesystem::path user = UseOwnUserFolder();
  WriteRules(R"(<resources><kits names="data_kit"><kit name="other"/></kits></resources>)");
  SpecialCaseTable& table = GetSpecialCaseTable();
  table.Set(istring(L"Zeta"), istring(L"b"), {0, -1});
  table.Set(istring(L"alpha"), istring(L"b"), {-1, -1});
  table.Set(istring(L"alpha"), istring(L"A"), {3, 0});
  const SpecialCaseTable::Table before = table.GetTable();
  WriteClothingSpecialCases("config\\clothing\\ClothingSpecialCases.xml");

  const std::string written = ReadText(user / "config/clothing/ClothingSpecialCases.xml");
  EXPECT_LT(written.find("\"alpha\""), written.find("\"Zeta\""));
  EXPECT_NE(written.find(R"(<kit name="b" />)"), std::string::npos) << written;
  table.Clear();
  Read();
  ASSERT_EQ(table.GetTable().size(), before.size());
  for (const auto& [first, rules] : before) {
    for (const auto& [second, layers] : *rules) {
      const SpecialCaseLayersInfo* read = table.Find(first, second);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->first_wants_layer, layers.first_wants_layer);
      EXPECT_EQ(read->second_wants_layer, layers.second_wants_layer);
    }
  }
  EXPECT_EQ(Rule(L"data_kit", L"other"), "none");
}

TEST_F(SpecialCases, AnEmptyFirstKitStopsTheWriteWithAMessage) {
  const std::filesystem::path user = UseOwnUserFolder();
  std::filesystem::create_directories(user / "config/clothing");
  { std::ofstream(user / "config/clothing/ClothingSpecialCases.xml") << "<resources>old</resources>"; }
  GetSpecialCaseTable().Set(istring(L""), istring(L"b"), {1, 1});
  GetSpecialCaseTable().Set(istring(L"a"), istring(L"b"), {1, 1});
  ClearRecordedMessageBoxes();
  WriteClothingSpecialCases("config\\clothing\\ClothingSpecialCases.xml");
  const auto boxes = GetRecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"Error while writing ClothingSpecialCases.xml: empty first item");
  EXPECT_EQ(boxes[0].caption, L"Error");
  EXPECT_EQ(ReadText(user / "config/clothing/ClothingSpecialCases.xml"), "<resources>old</resources>");
  EXPECT_EQ(GetSpecialCaseTable().GetTable().size(), 2u);
}

}  // namespace
