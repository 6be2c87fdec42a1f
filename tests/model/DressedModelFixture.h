// A small wardrobe for the dressed-model tests: kits and items of every piece and a few
// accessory types, a drawing-order table whose entry i is (i + 1) x 10, model looks in
// "looks.xml" and the tuning values the body reads. No images: these tests read properties.
#pragma once

#include <string>

#include "data/catalog/SpecialCaseTable.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {

// Entry i of the ten-entry table is (i + 1) x 10, so a kit on layer 3 (top_kit) reads 40 and layer
// 8 (hat_kit, wig_kit) reads 90. The body's own priority is 5. Each hair list holds one entry:
// hair_long is the only hair with a listed hat variant, so hair_short stays as it is under a hat.
constexpr const char* kModelSettings = R"(
  <intarray name="layer_to_priority_table"><n value="10"/><n value="20"/><n value="30"/><n value="40"/><n value="50"/>
    <n value="60"/><n value="70"/><n value="80"/><n value="90"/><n value="100"/></intarray>
  <int name="ModelBodyPriority" value="5"/>
  <float name="ModelEnterAnimProbability" value="1"/>
  <int name="ModelIdleAnimDelay" value="5000"/>
  <int name="ModelIdleAnimDelayRand" value="1000"/>
  <wstringarray name="FEMALE_MODEL_HAIRS"><v value="looks.xml:hair_long"/></wstringarray>
  <wstringarray name="FEMALE_MODEL_FACES"><v value="looks.xml:face_a"/></wstringarray>
  <wstringarray name="FEMALE_MODEL_HAIRS_HAT"><v value="looks.xml:hair_long_hat"/></wstringarray>
)";

// Items name their kit, and kitType says which piece or accessory slot the kit fills. The "_below"
// kits sit lower than their partners: top_below_kit is on layer 1 against top_kit's 3, and
// pants_below_kit on 0 against pants_kit's 2. deep_kit's layer 42 lies past the end of the
// ten-entry table. The three band items share one kit so that one head piece can replace another
// by type.
constexpr const char* kWardrobe = R"(
  <kit name="top_kit" gender="female" kitType="Shirt" layer="3"/>
  <kit name="top_below_kit" gender="female" kitType="Shirt" layer="1"/>
  <kit name="tee_kit" gender="female" kitType="Shirt" layer="4"/>
  <kit name="pants_kit" gender="female" kitType="Pants" layer="2"/>
  <kit name="pants_below_kit" gender="female" kitType="Pants" layer="0"/>
  <kit name="skirt_kit" gender="female" kitType="Pants" layer="2"/>
  <kit name="shoes_kit" gender="female" kitType="Shoes" layer="1"/>
  <kit name="dress_kit" gender="female" kitType="Suit" layer="4"/>
  <kit name="hat_kit" gender="female" kitType="acc" acc_type="Hat" layer="8"/>
  <kit name="band_kit" gender="female" kitType="acc" acc_type="HeadPiece" layer="7"/>
  <kit name="necklace_kit" gender="female" kitType="Accessory" acc_type="Necklace" layer="6"/>
  <kit name="wig_kit" gender="female" kitType="acc" acc_type="Hair" layer="8"/>
  <kit name="scarf_kit" gender="female" kitType="Accessory" acc_type="Necklace" layer="6"/>
  <kit name="deep_kit" gender="female" kitType="Shirt" layer="42"/>
  <shirt name="top_item" kit="top_kit" baseColor="red"/>
  <shirt name="tee_item" kit="tee_kit"/>
  <pants name="pants_item" kit="pants_kit"/>
  <pants name="skirt_item" kit="skirt_kit"/>
  <shoes name="shoes_item" kit="shoes_kit"/>
  <suit name="dress_item" kit="dress_kit"/>
  <acc_hat name="hat_item" kit="hat_kit"/>
  <acc_headpiece name="band_a_item" kit="band_kit"/>
  <acc_headpiece name="band_b_item" kit="band_kit"/>
  <acc_headpiece name="band_c_item" kit="band_kit"/>
  <acc_necklace name="pearls_item" kit="necklace_kit"/>
  <acc_necklace name="chain_item" kit="necklace_kit"/>
  <acc_hair name="wig_item" kit="wig_kit"/>
)";

// Looks: each element's attributes become a layer's properties; "alpha" marks which one applied.
constexpr const char* kLooks = R"(<looks>
  <body_a cel="3" alpha="250"/>
  <body_a_idle script="looks.xml:idle_script"/>
  <idle_script><state name="go"><AddModifier target="body" type="Cycler" name="IdleAnim" frames="0,1,0"
      duration="600" loops="1" cycleType="1"/><Done/></state></idle_script>
  <face_a alpha="101" x="5"/>
  <face_b alpha="103"/>
  <smile alpha="102"/>
  <hair_long alpha="77"/>
  <hair_long_hat alpha="78"/>
  <hair_short alpha="79"/>
  <desc_female gender="female" body="looks.xml:body_a" hair="FEMALE_MODEL_HAIRS" face="FEMALE_MODEL_FACES"/>
</looks>)";

// Defines the settings and the wardrobe as resources and writes the looks as a plain file before
// each test. It also gives tests Rule to add layering rules to the shared special-case table.
class DressedModelTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Define("model_settings.xml", kModelSettings);
    Define("wardrobe.xml", kWardrobe);
    // Looks are referred to by file and element, as "looks.xml:hair_long", so they are written as
    // a file rather than defined.
    WriteFile("looks.xml", kLooks);
  }
  void TearDown() override {
    // The special-case table is shared across tests. Clearing it here keeps one test's layering
    // rules from reaching the next, and it is cleared before the base fixture tears down.
    GetSpecialCaseTable().Clear();
    ModelTest::TearDown();
  }
  // Records a layering rule for the pair (first, second), keyed by name, with the layer each side
  // wishes for. In the drawing-order tests, a wish of -1 leaves that side at its table priority,
  // and a wish of 42, past the table, changes nothing.
  static void Rule(const wchar_t* first, const wchar_t* second, int firstWants, int secondWants) {
    SpecialCaseLayersInfo info;
    info.first_wants_layer = firstWants;
    info.second_wants_layer = secondWants;
    GetSpecialCaseTable().Set(istring(first), istring(second), info);
  }
};

}  // namespace modeltest
