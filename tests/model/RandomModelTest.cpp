// The randomly dressed model: its first draw chooses top and bottom or a one-piece, clicks
// re-dress the clicked garment, names that are no items are logged and leave the garment as it
// was, and the model gallery makes one for an empty slot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ModelLooks.h"
#include "levels/player/ModelHolder.h"
#include "model/MakeDressedModelSnapshot.h"
#include "model/OnClickRandomlyDressModelActor.h"
#include "platform/win32/CrtRandom.h"
#include "tests/model/DressedModelFixture.h"
#include "widgets/particles/DressedModelServices.h"

namespace modeltest {
namespace {

using Development::OnClickRandomlyDressModelActor;

// A seed whose draws, from the one that follows a plain model's construction and its look, pass
// the test.
unsigned FindSeed(const std::function<bool()>& draws) {
  for (unsigned seed = 1; seed < 200000; ++seed) {
    crt_srand(seed);
    { DressedModelActor plain; }
    PickRandomModelDescription(istring(L"female"));
    if (draws()) return seed;
  }
  ADD_FAILURE() << "no seed found";
  return 0;
}

TEST_F(DressedModelTest, TheFirstDrawChoosesTopAndBottomUpTo75AndAOnePieceAbove) {
  // 75: top and bottom.
  crt_srand(FindSeed([] { return crt_rand() % 100 == 75; }));
  OnClickRandomlyDressModelActor separates(istring(L"female"));
  EXPECT_FALSE(separates.GetTop().empty());
  EXPECT_FALSE(separates.GetBottom().empty());
  EXPECT_TRUE(separates.GetOnePiece().empty());
  EXPECT_FALSE(separates.GetShoes().empty());
  EXPECT_EQ(separates.GetModelDescription(), L"xml/model_image_resources.xml:example_model_description");
  // 76: the one-piece path, whose own draw keeps the one-piece (low byte up to 191)...
  crt_srand(FindSeed([] { return crt_rand() % 100 == 76 && (crt_rand() & 255) <= 191; }));
  OnClickRandomlyDressModelActor dress(istring(L"female"));
  EXPECT_EQ(dress.GetOnePiece(), L"dress_item");
  EXPECT_TRUE(dress.GetTop().empty());
  EXPECT_TRUE(dress.GetBottom().empty());
  EXPECT_EQ(dress.GetShoes(), L"shoes_item");
  // ... or gives top and bottom instead (above 191).
  crt_srand(FindSeed([] { return crt_rand() % 100 == 76 && (crt_rand() & 255) > 191; }));
  OnClickRandomlyDressModelActor instead(istring(L"female"));
  EXPECT_TRUE(instead.GetOnePiece().empty());
  EXPECT_FALSE(instead.GetTop().empty());
  EXPECT_FALSE(instead.GetBottom().empty());
}

TEST_F(DressedModelTest, AClickReDressesTheGarmentAndNamesThatAreNoItemsLeaveItAsItWas) {
  crt_srand(FindSeed([] { return crt_rand() % 100 == 10; }));
  OnClickRandomlyDressModelActor model(istring(L"female"));
  model.ApplyPropertyChanges();
  ASSERT_FALSE(model.GetTop().empty());
  // Two tops: clicks alternate between them, the bag drawing each once a round.
  std::set<std::wstring> tops;
  for (int click = 0; click < 4; ++click) {
    static_cast<HitTestChildrenActor&>(model.GetTopKit()).OnClick(1);
    tops.insert(model.GetTop());
  }
  EXPECT_EQ(tops, (std::set<std::wstring>{L"top_item", L"tee_item"}));
  EXPECT_TRUE(model.GetOnePiece().empty());

  // Only names of no defined item are left to draw for the tops: two log lines, no change.
  GetClothingItemRegistry().Clear();
  GetClothingItemRegistry().AddFromData(istring(L"ghost_top_a"), istring(L"female"), 1);
  GetClothingItemRegistry().AddFromData(istring(L"ghost_top_b"), istring(L"female"), 1);
  const std::wstring before = model.GetTop();
  static_cast<HitTestChildrenActor&>(model.GetTopKit()).OnClick(1);
  EXPECT_EQ(model.GetTop(), before);
  EXPECT_EQ(CountLogged(L"ghost_top_a does not exist????") + CountLogged(L"ghost_top_b does not exist????"), 2);
}

TEST_F(DressedModelTest, TheGalleryShowsARandomlyDressedWomanInAnEmptySlot) {
  InstallDressedModelHooks();
  ModelHolder holder;
  std::unique_ptr<zs::Actor> actor(holder.CreateModelActor(0));
  auto* model = dynamic_cast<OnClickRandomlyDressModelActor*>(actor.get());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetGender(), istring(L"female"));
  EXPECT_FALSE(model->GetShoes().empty());
  ModelHolder::SetModelActorMaker(nullptr);
  zs::InstallDressedModelServices({});
}

}  // namespace
}  // namespace modeltest
