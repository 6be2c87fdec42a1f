// The demo data places a garment view of every category on both genders.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/TResourceHandle.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/SourceFolder.h"

namespace modeltest {
namespace {

using DemoGarmentDataTest = ModelTest;

// Copies the source tree's Globals.xml into the test file area, loads it, and expects a Point for
// each of 2 genders × 5 categories, which is 10 names such as male_onePiece_offset.
TEST_F(DemoGarmentDataTest, GlobalsHoldAnOffsetForEveryGenderAndCategory) {
  const std::string source = zs::test::SourceFolder();
  // Without a known source folder the test stops here instead of reporting ten missing points.
  ASSERT_FALSE(source.empty()) << "no source tree known";
  std::ifstream in(std::filesystem::path(source) / "assets" / "config" / "Globals.xml", std::ios::binary);
  ASSERT_TRUE(in) << "no assets/config/Globals.xml";
  std::ostringstream text;
  // Read in binary mode, the file's bytes pass to WriteFile unchanged.
  text << in.rdbuf();
  WriteFile("config/Globals.xml", text.str());
  LoadResourceFile(istring(L"config\\Globals.xml"));
  for (const wchar_t* gender : {L"female", L"male"}) {
    for (const wchar_t* category : {L"top", L"bottom", L"shoes", L"onePiece", L"accessory"}) {
      const std::wstring name = std::wstring(gender) + L"_" + category + L"_offset";
      EXPECT_TRUE(TResourceHandle<zs::Point>(istring(name))) << name;
    }
  }
}

}  // namespace
}  // namespace modeltest
