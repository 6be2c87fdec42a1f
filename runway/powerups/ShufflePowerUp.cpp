#include "runway/powerups/ShufflePowerUp.h"

#include "model/KitViewActor.h"
#include "runway/RunwayMode.h"
#include "runway/racks/Rack.h"
#include "runway/racks/Racks.h"

void ShufflePowerUp::Use() {
  RunwayMode* runway = Runway();
  if (!runway) return;
  // 1. Only these two racks; carried and worn garments keep their reserved slots (they are
  // marked empty there and are not touched).
  for (int index : {Racks::kMainRack, Racks::kOnePieceRack}) {
    Rack& rack = runway->GetRacks().GetRack(index);
    for (int slot = 0; slot < rack.SlotCount(); ++slot) {
      RackItem& item = rack.GetSlot(slot);
      if (item.empty || !item.garmentView) continue;
      if (category_ != Rack::kAnyCategory && item.garmentView->GetClothingType() != category_) continue;
      item.Clear();
    }
    rack.Refill(false, category_);
  }
  // 2.
  runway->GetScoreAndResults().GetSignatureOutfits().RefreshRackPieces();
}
