// The dressed-model wardrobe with scoring data: a style "Chic" weighing "red", "female_a_b" and
// the compound "red;silk", two combos (the second without attributes), and three items that
// carry those attributes.
#pragma once

#include "data/ZuvoResourceRegistry.h"
#include "levels/LevelFactories.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleRegistry.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "scoring/rules/ScoringLog.h"
#include "tests/model/DressedModelFixture.h"

namespace modeltest {

// Every entry of the clothing-type multiplier table is 1. The second combo's attribute ";" names
// no attribute, and plain_shoes carries none.
constexpr const char* kScoringData = R"(
  <float name="ScoringGranularity" value="1"/>
  <float name="ModelMissingPieceMultiplier" value="0.5"/>
  <floatarray name="ClothingTypeScoringMultiplierTable"><n value="1"/><n value="1"/><n value="1"/><n value="1"/>
    <n value="1"/><n value="1"/><n value="1"/><n value="1"/><n value="1"/><n value="1"/><n value="1"/><n value="1"/>
    <n value="1"/><n value="1"/><n value="1"/></floatarray>
  <Style name="Chic" desc="Red silk."><attribute id="red" weight="3"/><attribute id="female_a_b" weight="2"/>
    <attribute id="red;silk" weight="4"/></Style>
  <AttributeCombos name="AllAttributeCombos">
    <combo attribute="red;silk" key="rs" desc="Red silk" bonus="20" include_styles="Chic"/>
    <combo attribute=";" key="none" desc="Nothing" bonus="5"/>
  </AttributeCombos>
  <shirt name="silk_top" kit="top_kit"><attribute id="red"/><attribute id="silk"/></shirt>
  <pants name="ab_pants" kit="pants_kit"><attribute id="female_a_b"/></pants>
  <shoes name="plain_shoes" kit="shoes_kit"/>
)";

// Adds scoring data to the dressed-model fixture. Level factories are registered before the data
// is defined, and the combos are indexed only after it. The style registry is cleared at both ends
// so styles from one test never reach the next.
class LiveScoringTest : public DressedModelTest {
 protected:
  void SetUp() override {
    DressedModelTest::SetUp();
    RegisterLevelFactories(GetResourceRegistry());
    GetStyleRegistry().Clear();
    Define("scoring.xml", kScoringData);
    IndexAttributeCombos(istring(L"AllAttributeCombos"));
    // Forgetting logged lines lets each test expect its own once-only messages again.
    scoring::ForgetLoggedLinesForTests();
    // No developer-mode query is installed at the start, and TearDown removes any a test installs.
    InstallDeveloperModeQuery(nullptr);
  }
  void TearDown() override {
    InstallDeveloperModeQuery(nullptr);
    GetStyleRegistry().Clear();
    DressedModelTest::TearDown();
  }
};

}  // namespace modeltest
