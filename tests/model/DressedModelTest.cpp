// Dressing a model: the piece rules (one-piece against top and bottom, underwear), accessories by
// type, outfits in and out, copying a look, and what one application of many changes rebuilds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalog/Outfit.h"
#include "levels/player/ModelHolder.h"
#include "model/MakeDressedModelSnapshot.h"
#include "model/ModelRecordDressing.h"
#include "model/DressedModelActor.h"
#include "tests/model/DressedModelFixture.h"
#include "widgets/particles/DressedModelServices.h"

namespace modeltest {
namespace {

using Names = std::vector<std::wstring>;

TEST_F(DressedModelTest, OnePieceAndTopAndBottomExcludeEachOtherAndMoveTheUnderwear) {
  DressedModelActor model;
  ModelBodyActor& body = model.GetBody();
  // A naked model that gets a one-piece: top and bottom were empty, the underwear stays.
  model.SetOnePiece(L"dress_item");
  EXPECT_TRUE(body.GetTopUnderwearLayer().IsVisible());
  EXPECT_TRUE(body.GetBottomUnderwearLayer().IsVisible());
  model.ApplyPropertyChanges();
  // A top takes the one-piece off at once and hides the top underwear only.
  model.SetTop(L"top_item");
  EXPECT_EQ(model.GetOnePiece(), L"");
  EXPECT_EQ(model.GetDirtyBits(), static_cast<uint32_t>(DressedModelActor::kDirtyTop | DressedModelActor::kDirtyOnePiece));
  EXPECT_FALSE(body.GetTopUnderwearLayer().IsVisible());
  EXPECT_TRUE(body.GetBottomUnderwearLayer().IsVisible());
  model.SetBottom(L"pants_item");
  EXPECT_FALSE(body.GetBottomUnderwearLayer().IsVisible());
  model.ApplyPropertyChanges();
  // Setting the top it already wears changes nothing at all.
  int signals = 0;
  model.ConnectTop([&signals](const std::wstring&, const std::wstring&) { ++signals; });
  model.SetTop(L"top_item");
  EXPECT_EQ(signals, 0);
  EXPECT_EQ(model.GetDirtyBits(), 0u);
  // Taking the top off shows its underwear again, since no one-piece is worn.
  model.SetTop(L"");
  EXPECT_TRUE(body.GetTopUnderwearLayer().IsVisible());
  EXPECT_EQ(model.GetBottom(), L"pants_item");
  // An empty one-piece shows both underwear parts even over a worn bottom.
  model.SetOnePiece(L"dress_item");
  EXPECT_EQ(model.GetBottom(), L"");
  model.SetOnePiece(L"");
  EXPECT_TRUE(body.GetTopUnderwearLayer().IsVisible());
  EXPECT_TRUE(body.GetBottomUnderwearLayer().IsVisible());
}

TEST_F(DressedModelTest, PutOnByTypeReplacesTheFirstAccessoryOfTheType) {
  struct Case {
    const char* label;
    Names worn;
    int type;
    std::wstring name;
    bool result;
    Names after;
  } const cases[] = {
      {"head piece replaces the first", {L"band_a_item", L"pearls_item", L"band_b_item"}, 11, L"band_c_item", true,
       {L"pearls_item", L"band_b_item", L"band_c_item"}},
      {"empty name only takes off", {L"pearls_item", L"chain_item"}, 7, L"", true, {L"chain_item"}},
      {"a kit worn as accessory has no type", {L"necklace_kit", L"pearls_item"}, 7, L"chain_item", true,
       {L"necklace_kit", L"chain_item"}},
      {"type 0 does nothing", {L"pearls_item"}, 0, L"band_a_item", false, {L"pearls_item"}},
      {"type 15 does nothing", {L"pearls_item"}, 15, L"band_a_item", false, {L"pearls_item"}},
  };
  for (const Case& c : cases) {
    DressedModelActor model;
    for (const std::wstring& name : c.worn) model.AddAccessory(name);
    EXPECT_EQ(model.PutOnByType(c.type, c.name), c.result) << c.label;
    EXPECT_EQ(model.GetAccessoryNames(), c.after) << c.label;
  }
  DressedModelActor model;
  EXPECT_TRUE(model.PutOnByType(4, L"dress_item"));
  EXPECT_EQ(model.GetOnePiece(), L"dress_item");
}

TEST_F(DressedModelTest, PutOnWearsItemsAndKitsByTheirType) {
  DressedModelActor model;
  for (const wchar_t* name : {L"top_item", L"skirt_kit", L"shoes_item", L"necklace_kit", L"hat_item", L"nothing"}) {
    model.PutOn(name);
  }
  EXPECT_EQ(model.GetTop(), L"top_item");
  EXPECT_EQ(model.GetBottom(), L"skirt_kit");
  EXPECT_EQ(model.GetShoes(), L"shoes_item");
  EXPECT_EQ(model.GetAccessoryNames(), (Names{L"necklace_kit", L"hat_item"}));
  // The kit is worn, but no accessory type finds it.
  EXPECT_EQ(model.GetAccessoryOfType(7), L"");
  EXPECT_EQ(model.GetAccessoryOfType(14), L"hat_item");
  // A repeated or empty name changes nothing.
  model.ApplyPropertyChanges();
  model.AddAccessory(L"hat_item");
  model.AddAccessory(L"");
  model.RemoveAccessory(L"pearls_item");
  EXPECT_EQ(model.GetDirtyBits(), 0u);
}

TEST_F(DressedModelTest, IsNakedCountsAccessoriesOnlyWhenAsked) {
  struct Case {
    const wchar_t* piece;
    const wchar_t* accessory;
    bool nakedWithout;
    bool nakedWith;
  } const cases[] = {
      {L"", L"", true, true},
      {L"", L"pearls_item", true, false},
      {L"shoes_item", L"", false, false},
  };
  for (const Case& c : cases) {
    DressedModelActor model;
    model.PutOn(c.piece);
    model.AddAccessory(c.accessory);
    EXPECT_EQ(model.IsNaked(false), c.nakedWithout) << c.piece << c.accessory;
    EXPECT_EQ(model.IsNaked(true), c.nakedWith) << c.piece << c.accessory;
  }
}

TEST_F(DressedModelTest, DressingFromAnOutfitReplacesPiecesAndAccessories) {
  Outfit shoesOnly;
  shoesOnly.SetShoes(L"shoes_item");
  shoesOnly.AddAccessory(L"chain_item");

  DressedModelActor separates;
  separates.SetTop(L"top_item");
  separates.SetBottom(L"pants_item");
  separates.AddAccessory(L"pearls_item");
  separates.DressFromOutfit(shoesOnly);
  EXPECT_EQ(separates.GetTop(), L"");
  EXPECT_EQ(separates.GetBottom(), L"");
  EXPECT_EQ(separates.GetShoes(), L"shoes_item");
  EXPECT_EQ(separates.GetAccessoryNames(), Names{L"chain_item"});
  EXPECT_EQ(separates.GetDirtyBits(), 0u);  // applied
  EXPECT_FALSE(separates.GetTopKit().IsVisible());
  EXPECT_TRUE(separates.GetShoesKit().IsVisible());

  // An outfit without one-piece, top and bottom leaves a worn one-piece on.
  DressedModelActor dressed;
  dressed.SetOnePiece(L"dress_item");
  dressed.DressFromOutfit(shoesOnly);
  EXPECT_EQ(dressed.GetOnePiece(), L"dress_item");

  Outfit out;
  dressed.CopyOutfitTo(out);
  EXPECT_EQ(out.GetOnePiece(), L"dress_item");
  EXPECT_EQ(out.GetShoes(), L"shoes_item");
  EXPECT_EQ(out.GetAccessories(), Names{L"chain_item"});
}

TEST_F(DressedModelTest, CopyLookFromTakesClothesDescriptionFaceAndHair) {
  DressedModelActor source;
  source.SetModelDescription(L"looks.xml:desc_female");
  source.SetTop(L"top_item");
  source.AddAccessory(L"pearls_item");
  source.ApplyPropertyChanges();
  source.GetBody().SetFace(L"looks.xml:face_b");
  source.GetBody().SetHair(L"looks.xml:hair_short");
  source.GetBody().SetHairVisible(false);

  source.CopyLookFrom(source);  // itself: nothing
  EXPECT_EQ(source.GetBody().GetFace(), L"looks.xml:face_b");

  DressedModelActor copy;
  copy.CopyLookFrom(source);
  EXPECT_EQ(copy.GetTop(), L"top_item");
  EXPECT_EQ(copy.GetAccessoryNames(), Names{L"pearls_item"});
  EXPECT_EQ(copy.GetModelDescription(), L"looks.xml:desc_female");
  // Not a new draw from the description's lists: the source's very face and hair.
  EXPECT_EQ(copy.GetBody().GetFace(), L"looks.xml:face_b");
  EXPECT_EQ(copy.GetBody().GetHair(), L"looks.xml:hair_short");
  EXPECT_FALSE(copy.GetBody().IsHairVisible());
}

TEST_F(DressedModelTest, ColourReachesViewsAndBodyButNotAccessories) {
  DressedModelActor model;
  model.AddAccessory(L"pearls_item");
  model.ApplyPropertyChanges();
  const zs::Color tint(10, 20, 30, 255);
  model.SetColor(tint);
  EXPECT_EQ(model.GetTopKit().GetColor(), tint);
  EXPECT_EQ(model.GetShoesBehindKit().GetColor(), tint);
  EXPECT_EQ(model.GetBody().GetFaceLayer().GetColor(), tint);
  EXPECT_NE(model.FindAccessoryKit(L"pearls_item")->GetColor(), tint);

  const zs::Color added(40, 50, 60, 0);
  model.SetAddColor(added);
  EXPECT_EQ(model.GetBottomKit().GetAddColor(), added);
  EXPECT_NE(model.GetBody().GetAddColor(), added);
  EXPECT_NE(model.FindAccessoryKit(L"pearls_item")->GetAddColor(), added);
}

TEST_F(DressedModelTest, AnApplicationShowsPiecesAndBehindPartsOnceEach) {
  DressedModelActor model;
  std::vector<std::wstring> topKits;
  std::vector<std::wstring> shoesKits;
  model.GetTopKit().ConnectKit([&topKits](const std::wstring& kit, const std::wstring&) { topKits.push_back(kit); });
  model.GetShoesKit().ConnectKit([&shoesKits](const std::wstring& kit, const std::wstring&) { shoesKits.push_back(kit); });
  model.SetTop(L"tee_item");
  model.SetTop(L"top_item");
  model.SetBottom(L"pants_item");
  model.ApplyPropertyChanges();
  EXPECT_EQ(topKits, Names{L"top_kit"});
  EXPECT_TRUE(shoesKits.empty());
  EXPECT_EQ(model.GetTopBehindKit().GetKit(), L"top_below_kit");
  EXPECT_TRUE(model.GetTopBehindKit().IsVisible());
  EXPECT_FALSE(model.GetShoesBehindKit().IsVisible());
  // The gluon hands the main view's colours to the behind view.
  EXPECT_EQ(model.GetTopBehindKit().GetBaseColor(), L"red");
  // Behind bottom (layer 0: 10) is drawn just above behind top (layer 1: 20).
  EXPECT_EQ(model.GetTopBehindKit().GetPriority(), 20);
  EXPECT_EQ(model.GetBottomBehindKit().GetPriority(), 30);

  // Wearing a kit after an item keeps it on (the view's own Item change is not an outside edit).
  model.SetTop(L"tee_kit");
  model.ApplyPropertyChanges();
  EXPECT_EQ(model.GetTop(), L"tee_kit");
  model.ApplyPropertyChanges();
  EXPECT_EQ(model.GetTopKit().GetKit(), L"tee_kit");
  EXPECT_TRUE(model.GetTopKit().IsVisible());

  // Undress: every view hidden at the next application, accessories gone, idles allowed.
  model.AddAccessory(L"pearls_item");
  model.ApplyPropertyChanges();
  EXPECT_FALSE(model.GetBody().IsIdleAllowed());
  model.Undress();
  model.ApplyPropertyChanges();
  EXPECT_FALSE(model.GetTopKit().IsVisible());
  EXPECT_FALSE(model.GetTopBehindKit().IsVisible());
  EXPECT_FALSE(model.FindAccessoryKit(L"pearls_item"));
  EXPECT_TRUE(model.GetBody().IsIdleAllowed());
}

TEST_F(DressedModelTest, EditsOfTheViewsAndTheBodyFlowBackIntoTheProperties) {
  DressedModelActor model;
  model.GetShoesKit().ShowItem(L"shoes_item");
  EXPECT_EQ(model.GetShoes(), L"shoes_item");
  model.GetBottomKit().ShowKit(L"skirt_kit");
  EXPECT_EQ(model.GetBottom(), L"skirt_kit");
  model.GetBody().SetDescription(L"looks.xml:desc_female");
  EXPECT_EQ(model.GetModelDescription(), L"looks.xml:desc_female");
}

TEST_F(DressedModelTest, ASavedRecordDressesAModelWithItsOwnLook) {
  ModelRecord record;
  record.modelDescription = L"looks.xml:desc_female";
  record.hair = L"looks.xml:hair_short";
  record.face = L"looks.xml:face_b";
  record.items[1] = L"top_item";
  record.items[3] = L"shoes_item";
  record.items[7] = L"pearls_item";
  record.score = 1200;
  InstallDressedModelHooks();
  ModelHolder holder;
  holder.Add(&record);
  std::unique_ptr<zs::Actor> actor(holder.CreateModelActor(0));
  auto* model = dynamic_cast<DressedModelActor*>(actor.get());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetModelDescription(), L"looks.xml:desc_female");
  EXPECT_EQ(model->GetBody().GetHair(), L"looks.xml:hair_short");  // not the description's draw
  EXPECT_EQ(model->GetBody().GetFace(), L"looks.xml:face_b");
  EXPECT_EQ(model->GetTop(), L"top_item");
  EXPECT_EQ(model->GetShoes(), L"shoes_item");
  EXPECT_EQ(model->GetAccessoryNames(), Names{L"pearls_item"});
  EXPECT_TRUE(model->GetTopKit().IsVisible());  // applied at once
  // A record without hair or face dresses the same model with none, not with the last look's.
  ModelRecord bare = record;
  bare.hair.clear();
  bare.face.clear();
  ApplyModelRecord(bare, *model);
  EXPECT_EQ(model->GetBody().GetHair(), L"");
  EXPECT_EQ(model->GetBody().GetFace(), L"");
  ModelHolder::SetModelActorMaker(nullptr);
  zs::InstallDressedModelServices({});
}

}  // namespace
}  // namespace modeltest
