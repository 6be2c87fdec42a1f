// What the helper library's callbacks do to the designer's model, and the layering keys on the
// pieces it wears.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/SpecialCaseTable.h"
#include "levels/player/PlayerProfile.h"
#include "model/ConstantlyScoringDressedModelActor.h"
#include "platform/win32/WinMessageBox.h"
#include "studio/LayeringSwapKeys.h"
#include "studio/SDModeExtras.h"
#include "tests/studio/DesignerFixture.h"

namespace studiotest {
namespace {

using Model = Development::ConstantlyScoringDressedModelActor;

// The model's look as the callbacks change it.
struct Look {
  // Holds the model's description, each worn piece by name, the kit shown in the bottom view, the
  // designer's current style, the accessories, and whether the top's kit is outlined.
  std::wstring description, top, bottom, onePiece, bottomViewKit, style;
  std::vector<std::wstring> accessories;
  bool topOutlined = false;
};

// Applies pending property changes first, so the getters show what the callbacks queued rather
// than the state before them.
Look LookOf(SpecialDesignerMode& mode) {
  Model& model = *mode.GetModel();
  model.ApplyPropertyChanges();
  return {model.GetModelDescription(), model.GetTop(),          model.GetBottom(),
          model.GetOnePiece(),         model.GetBottomKit().GetKit(), mode.GetCurrentStyle().GetText(),
          model.GetAccessoryNames(),   model.GetTopKit().GetOutlineEnable()};
}

// A female model in a top, pants and one accessory, so each case can see which pieces a callback
// leaves alone.
void DressFemale(Model& model) {
  model.SetModelDescription(L"looks.xml:desc_female");
  model.SetTop(L"top_item");
  model.SetBottom(L"pants_item");
  model.AddAccessory(L"pearls_item");
  model.ApplyPropertyChanges();
}

void DressMale(SpecialDesignerMode& mode, Model& model) {
  model.SetModelDescription(L"looks_male.xml:desc_male");
  model.SetTop(L"m_top_item");
  model.ApplyPropertyChanges();
  // Switches the designer's style to a male one too, so the male model and the style agree before
  // the callback runs.
  mode.EnsureStyleMatchesGender(kGenderMale);
}

// Each case starts its own designer, runs its setup, takes a Look, makes one helper call, and
// compares the Look after that call with the one before it.
TEST_F(DesignerTest, CallbacksDressTheModel) {
  const struct {
    const char* what;
    std::function<void(SpecialDesignerMode&, Model&)> before;
    std::function<void(Internal::SDModeExtras&)> call;
    std::function<void(const Look& before, const Look& after)> check;
  } cases[] = {
      {"own gender, a top item as a shirt: the top only, outlined again",
       [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) {
         // Only the first, fourth and fifth arguments vary in these cases: the gender, the kind of
         // piece, and the item or kit name.
         x.DressModel("female", nullptr, nullptr, "shirt", "tee_item", nullptr, nullptr, nullptr, nullptr);
       },
       [](const Look& b, const Look& a) {
         EXPECT_EQ(a.top, L"tee_item");
         EXPECT_EQ(a.bottom, b.bottom);
         EXPECT_EQ(a.accessories, b.accessories);
         EXPECT_EQ(a.description, b.description);
         // The '1' key outlined the top before the call; the new top is expected to keep that
         // outline.
         EXPECT_TRUE(a.topOutlined);
       }},
      {"no gender: a random female model, undressed",
       [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) {
         x.DressModel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       [](const Look&, const Look& a) {
         EXPECT_EQ(a.description, L"looks.xml:desc_female");
         // Joining the three names checks that all of them are empty at once.
         EXPECT_EQ(a.top + a.bottom + a.onePiece, L"");
         EXPECT_TRUE(a.accessories.empty());
       }},
      {"\"Male\" on a male model changes nothing", [](SpecialDesignerMode& d, Model& m) { DressMale(d, m); },
       [](Internal::SDModeExtras& x) {
         x.DressModel("Male", nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr);
       },
       [](const Look& b, const Look& a) {
         EXPECT_EQ(a.description, b.description);
         // The description stays male, and the top is expected to be empty afterwards.
         EXPECT_EQ(a.top, L"");
       }},
      {"\"male\" on a female model: a male style and model, undressed",
       [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) {
         x.DressModel("male", nullptr, nullptr, "", "", nullptr, nullptr, nullptr, nullptr);
       },
       [](const Look&, const Look& a) {
         EXPECT_EQ(a.description, L"looks_male.xml:desc_male");
         // Male A is the only male style that SetUp defines.
         EXPECT_EQ(a.style, L"Male A");
         EXPECT_EQ(a.top + a.bottom, L"");
       }},
      {"\"acc\" without a name takes the accessories off", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) {
         // A null name with the accessory kind clears every accessory, while the top from
         // DressFemale stays.
         x.DressModel("female", nullptr, nullptr, "acc", nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       [](const Look& b, const Look& a) {
         EXPECT_TRUE(a.accessories.empty());
         EXPECT_EQ(a.top, b.top);
       }},
      {"\"shirt\" without a name takes the top off", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) {
         x.DressModel("female", nullptr, nullptr, "shirt", "", nullptr, nullptr, nullptr, nullptr);
       },
       [](const Look& b, const Look& a) {
         EXPECT_EQ(a.top, L"");
         EXPECT_EQ(a.bottom, b.bottom);
         EXPECT_EQ(a.accessories, b.accessories);
       }},
      {"a kit as pants shows on the bottom view only", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) {
         // skirt_kit is given as a kit, so only the bottom view changes while the bottom item is
         // kept.
         x.DressModel("female", nullptr, nullptr, "pants", "skirt_kit", "red", nullptr, nullptr, nullptr);
       },
       [](const Look& b, const Look& a) {
         EXPECT_EQ(a.bottomViewKit, L"skirt_kit");
         EXPECT_EQ(a.bottom, b.bottom);
       }},
      {"an accessory put on is all the model wears", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) { x.PutOnItem("hat_item"); },
       [](const Look&, const Look& a) {
         EXPECT_EQ(a.accessories, (std::vector<std::wstring>{L"hat_item"}));
         // Apart from the new accessory, the model is expected to be undressed.
         EXPECT_EQ(a.top + a.bottom, L"");
       }},
      {"a garment put on replaces its piece", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) { x.PutOnItem("skirt_item"); },
       [](const Look& b, const Look& a) {
         EXPECT_EQ(a.bottom, L"skirt_item");
         EXPECT_EQ(a.top, b.top);
       }},
      {"a male piece put on makes a male model", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) { x.PutOnItem("m_pants_item"); },
       [](const Look&, const Look& a) {
         // The male piece switches the model to the male description and the male style, and the
         // female top is not carried over.
         EXPECT_EQ(a.description, L"looks_male.xml:desc_male");
         EXPECT_EQ(a.bottom, L"m_pants_item");
         EXPECT_EQ(a.top, L"");
         EXPECT_EQ(a.style, L"Male A");
       }},
      {"an unknown name undresses", [](SpecialDesignerMode&, Model& m) { DressFemale(m); },
       [](Internal::SDModeExtras& x) { x.PutOnItem("no_such_thing"); },
       [](const Look&, const Look& a) { EXPECT_EQ(a.top + a.bottom, L""); }},
  };
  // SCOPED_TRACE tags any failure with the case's text; EndDesigner at the end of each pass lets
  // the next case start a new designer.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpecialDesignerMode* mode = StartDesigner();
    ASSERT_NE(mode, nullptr);
    // '1' toggles the top outline group, which is the state the first case expects to survive a
    // new top.
    Key(*mode, '1');
    c.before(*mode, *mode->GetModel());
    const Look before = LookOf(*mode);
    c.call(*mode->GetExtras());
    c.check(before, LookOf(*mode));
    EndDesigner();
  }
}

TEST_F(DesignerTest, ACallbackFromAnotherThreadWaitsForTheNextFrame) {
  SpecialDesignerMode* mode = StartDesigner();
  ASSERT_NE(mode, nullptr);
  DressFemale(*mode->GetModel());
  // The call is made on a second thread and joined, so it has returned before the checks run.
  std::thread helper([mode] {
    mode->GetExtras()->DressModel("female", nullptr, nullptr, "shirt", "tee_item", nullptr, nullptr, nullptr, nullptr);
  });
  helper.join();
  // After the call returns, the old top is still worn: the change waits for the main loop.
  EXPECT_EQ(mode->GetModel()->GetTop(), L"top_item");
  // One frame applies the queued change.
  CycleOnce();
  EXPECT_EQ(mode->GetModel()->GetTop(), L"tee_item");
}

// The studio's reload lists the data files' items anew; the player's closet garments stay
// garments of the catalogue.
TEST_F(DesignerTest, AReloadOfTheCatalogueKeepsThePlayersClosetItems) {
  SpecialDesignerMode* mode = StartDesigner();
  ASSERT_NE(mode, nullptr);
  PlayerProfile profile(nullptr);
  profile.SetName(L"Anna");
  // A closet piece of the male top kit in red; CreateClosetItems generates a catalogue item from
  // it and writes the item's name back to the piece.
  ClosetStylePiece& piece = profile.GetClosetStyle(L"mine")[0];
  piece.shapeKit = L"m_top_kit";
  piece.baseColor = L"red";
  profile.CreateClosetItems();
  const std::wstring made = piece.generatedName;
  ASSERT_FALSE(made.empty());
  ASSERT_TRUE(IsClothingItemName(made));
  mode->GetExtras()->ReloadClothingData();
  CycleOnce();
  EXPECT_TRUE(IsClothingItemName(made));
  // The generated name must appear exactly once among the registry's names of its gender and type,
  // so the reload neither drops nor duplicates it.
  EXPECT_EQ(GetClothingItemRegistry().NamesOf(GetClothingItemGender(made), GetClothingItemType(made)).count(istring(made)), 1u);
  EndDesigner();
}

TEST_F(DesignerTest, LayeringKeysToggleARuleForThePiecesWorn) {
  const struct {
    const char* what;
    std::vector<const wchar_t*> pieces;
    void (*key)();
    const wchar_t* first;
    const wchar_t* second;
    // Besides -2, a value of -1 marks a side whose layer the rule leaves unchanged.
    int firstWants, secondWants;  // -2: no rule
  } cases[] = {
      {"c: top 3 under bottom 5", {L"top_kit", L"pants5_kit"}, &SwapLayersTopBottom, L"top_kit", L"pants5_kit", 5, -1},
      {"c: top 5 over bottom 2", {L"top5_kit", L"pants_kit"}, &SwapLayersTopBottom, L"top5_kit", L"pants_kit", 16, -1},
      {"c: top 5 over bottom 4", {L"top5_kit", L"pants4_kit"}, &SwapLayersTopBottom, L"top5_kit", L"pants4_kit", 2, -1},
      {"v: bottom 4 over shoes 1", {L"pants4_kit", L"shoes_kit"}, &SwapLayersBottomShoes, L"pants4_kit", L"shoes_kit",
       -1, 4},
      {"b: suit 1 over shoes 1", {L"suit1_kit", L"shoes_kit"}, &SwapLayersShoesOnePiece, L"suit1_kit", L"shoes_kit",
       -1, 1},
      {"n: top 3 and an accessory of 3", {L"top_kit", L"acc3_item"}, &SwapLayersTopAccessory, L"acc3_kit", L"top_kit",
       2, -1},
      {"n: a top is no one-piece", {L"top_kit", L"acc3_item"}, &SwapLayersOnePieceAccessory, L"acc3_kit", L"top_kit",
       -2, -2},
      {"n: two accessories", {L"top5_kit", L"acc3_item", L"hat_item"}, &SwapLayersTopAccessory, L"acc3_kit",
       L"top5_kit", -2, -2},
      {"c: no bottom", {L"top_kit"}, &SwapLayersTopBottom, L"top_kit", L"", -2, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is shared across cases, so it is cleared before each one.
    GetSpecialCaseTable().Clear();
    SwapLayersTopBottom();  // no designer: nothing
    EXPECT_TRUE(GetSpecialCaseTable().Empty());
    SpecialDesignerMode* mode = StartDesigner();
    ASSERT_NE(mode, nullptr);
    Model& model = *mode->GetModel();
    // PutOn is given kits and items alike here; the changes are applied before the key reads them.
    for (const wchar_t* piece : c.pieces) model.PutOn(piece);
    model.ApplyPropertyChanges();
    c.key();
    // Keys are compared as istring, and their order matters: the first piece's name comes first.
    const SpecialCaseLayersInfo* rule = GetSpecialCaseTable().Find(istring(c.first), istring(c.second));
    if (c.firstWants == -2) {
      EXPECT_TRUE(GetSpecialCaseTable().Empty());
    } else {
      ASSERT_NE(rule, nullptr);
      EXPECT_EQ(rule->first_wants_layer, c.firstWants);
      EXPECT_EQ(rule->second_wants_layer, c.secondWants);
      // The keys toggle: pressing again with the same pieces removes the rule the first press
      // added.
      c.key();
      EXPECT_TRUE(GetSpecialCaseTable().Empty()) << "a second press takes the rule away";
    }
    EndDesigner();
  }
}

// The message says why, and no rule is added: {-1, -1} would change nothing but would be written.
TEST_F(DesignerTest, AnAccessoryCannotGoUnderASuitOfLayerOne) {
  // A suit of layer 1 is worn with an accessory of layer 3.
  SpecialDesignerMode* mode = StartDesigner();
  ASSERT_NE(mode, nullptr);
  mode->GetModel()->PutOn(L"suit1_kit");
  mode->GetModel()->PutOn(L"acc3_item");
  mode->GetModel()->ApplyPropertyChanges();
  ClearRecordedMessageBoxes();
  GetSpecialCaseTable().Clear();
  // Both accessory keys are pressed, yet exactly one message box is expected and the table must
  // stay empty.
  SwapLayersTopAccessory();
  SwapLayersOnePieceAccessory();
  const auto boxes = GetRecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"Can't swap these two items, because the suit has layer 1 or below");
  EXPECT_EQ(boxes[0].caption, L"Can't swap suit and accessory");
  EXPECT_EQ(boxes[0].type, MB_OK);
  EXPECT_TRUE(GetSpecialCaseTable().Empty());
}

}  // namespace
}  // namespace studiotest
