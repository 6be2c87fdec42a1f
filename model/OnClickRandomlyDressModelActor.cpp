/*
 * Dresses a model at random for one gender and re-dresses a part when it is clicked. The
 * constructor picks a random look, then a one-piece or a top and bottom, then shoes. It then hooks
 * each garment view and the body to the matching Randomize method. Every garment choice goes
 * through DressKitRandomly, which shows a random item name of the clothing type on the view.
 */
#include "model/OnClickRandomlyDressModelActor.h"

#include "data/ClothingType.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ModelLooks.h"
#include "framework/handlers/ButtonHandler.h"
#include "platform/win32/CrtRandom.h"
#include "shell/system/DebugStream.h"

namespace Development {

OnClickRandomlyDressModelActor::OnClickRandomlyDressModelActor(const istring& gender) : gender_(gender) {
  SetName(L"OnClickRandomlyDressModelActor");
  // 2.
  SetModelDescription(PickRandomModelDescription(gender_));
  // 3. A quarter of the models wear a one-piece (which may still come out as top and bottom).
  const int r = crt_rand() % 100;
  // crt_rand() % 100 is 0 to 99, so the 24 values 76 to 99 take the one-piece path.
  if (r > 75) {
    RandomizeOnePiece();
  } else {
    RandomizeTop();
    RandomizeBottom();
  }
  RandomizeShoes();
  // 4. and 5. Clicks re-randomise the clicked part.
  const auto clickable = [this](HitTestChildrenActor& part, void (OnClickRandomlyDressModelActor::*randomize)()) {
    // The button handler makes the part raise click signals; the slot captures this and the member
    // pointer and calls that Randomize method.
    part.AddHandler(new zs::ButtonHandler());
    // Each connection is kept as a scoped connection, so its slot is disconnected when the vector
    // is cleared or destroyed.
    connections_.emplace_back(part.ConnectClick([this, randomize](zs::Item*, int32_t) { (this->*randomize)(); }));
  };
  clickable(GetTopKit(), &OnClickRandomlyDressModelActor::RandomizeTop);
  clickable(GetBottomKit(), &OnClickRandomlyDressModelActor::RandomizeBottom);
  clickable(GetShoesKit(), &OnClickRandomlyDressModelActor::RandomizeShoes);
  clickable(GetOnePieceKit(), &OnClickRandomlyDressModelActor::RandomizeOnePiece);
  clickable(GetBody(), &OnClickRandomlyDressModelActor::RandomizeModel);
}

// Clearing disconnects every click slot, each of which captures this.
OnClickRandomlyDressModelActor::~OnClickRandomlyDressModelActor() { connections_.clear(); }

void OnClickRandomlyDressModelActor::RandomizeTop() { DressKitRandomly(gender_, GetTopKit(), CT_Shirt); }
void OnClickRandomlyDressModelActor::RandomizeBottom() { DressKitRandomly(gender_, GetBottomKit(), CT_Pants); }
void OnClickRandomlyDressModelActor::RandomizeShoes() { DressKitRandomly(gender_, GetShoesKit(), CT_Shoes); }

void OnClickRandomlyDressModelActor::RandomizeOnePiece() {
  // Top and bottom instead in 64 of 256 cases.
  if ((crt_rand() & 255) > 191) {
    RandomizeTop();
    RandomizeBottom();
  } else {
    DressKitRandomly(gender_, GetOnePieceKit(), CT_Suit);
  }
}

void OnClickRandomlyDressModelActor::RandomizeModel() {
  SetModelDescription(PickRandomModelDescription(gender_));
  // A new one-piece in 35 of 256 cases.
  if ((crt_rand() & 255) > 220) DressKitRandomly(gender_, GetOnePieceKit(), CT_Suit);
}

bool OnClickRandomlyDressModelActor::DressKitRandomly(const istring& gender, KitViewActor& view, int clothingType) {
  // A name with no clothing data behind it is logged and a second name is tried; after two misses
  // ShowItem is never called and the view is left as it was.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::wstring name = GetRandomClothingItemName(gender, clothingType);
    if (TResourceHandle<ClothingItemData>(istring(name))) {
      // The view's item reaches the model's property, and with it the piece rules.
      view.ShowItem(name);
      return true;
    }
    zs::DebugStream() << name << L" does not exist????";
  }
  return false;
}

}  // namespace Development
