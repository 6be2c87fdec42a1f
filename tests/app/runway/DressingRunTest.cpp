// The real game's first level dressed by clicks through the window layer: garments picked up from
// the main rack and dropped on the two rooms dress the woman and the man, their slots stay
// reserved while worn and the send buttons light up once each model is ready; a piece clicked off
// a model is carried, refused by the other room (a man's room takes no woman's top) and goes home
// to its slot, and worn again it makes the model ready once more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunwayGameFixture.h"
#include "framework/ItemTree.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/player/ModelRecord.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "platform/win32/Utf8.h"
#include "runway/RunwayMode.h"
#include "widgets/controls/Button.h"

namespace {

using zs::apptest::BootStep;

class DressingRun : public zs::apptest::RunwayGame {
 protected:
  static RunwayMode& Runway() { return *dynamic_cast<RunwayMode*>(GetRunwayMode()); }

  // A main-rack slot holding a garment of the type for the gender, free to be taken; one is hung
  // over a free garment of the type when the deal gave none.
  static int SlotFor(const istring& gender, int type) {
    Rack& rack = Runway().GetRacks().GetRack(Racks::kMainRack);
    int spare = -1;
    for (int slot = 0; slot < rack.SlotCount(); ++slot) {
      const RackItem& item = rack.GetSlot(slot);
      if (item.empty || !item.garmentView || item.garmentView->GetClothingType() != type) continue;
      if (item.garmentView->GetGender() == gender) return slot;
      spare = slot;
    }
    return spare < 0 ? -1 : HangDemoGarment(spare, gender, type);
  }

  // Picks a garment of the type up for the room and drops it there: two steps.
  void AddWear(std::vector<BootStep>& steps, int room, int type) {
    const std::string what = "room " + std::to_string(room) + " type " + std::to_string(type);
    steps.push_back({"pick up for " + what, [] { return true; }, [room, type] {
                       const int slot = SlotFor(Room(room).GetGender(), type);
                       if (slot >= 0) Click(SlotPoint(slot).x, SlotPoint(slot).y);
                     }});
    steps.push_back({"carrying for " + what, [] { return Runway().GetMouseDrugger().IsDragging(); },
                     [room] { Click(RoomPoint(room).x, RoomPoint(room).y); }, 30});
    steps.push_back({"worn by " + what, [room, type] { return !Room(room).GetWornPiece(type).empty; }, {}, 30});
  }

  // The worn records agree with the model and keep their rack slots reserved.
  static void ExpectWornRecordsReserveTheirSlots(int room) {
    ModelRecord record;
    Room(room).FillModelRecord(record);
    for (int type = 1; type <= 3; ++type) {
      const RackItem& worn = Room(room).GetWornPiece(type);
      ASSERT_FALSE(worn.empty) << "room " << room << " type " << type;
      EXPECT_EQ(record.items[static_cast<size_t>(type)], worn.GetItemName());
      EXPECT_EQ(worn.garmentView->GetGender(), Room(room).GetGender());
      const RackItem& slot = Runway().GetRacks().GetItem(worn.rackIndex, worn.slot);
      EXPECT_TRUE(slot.empty && slot.HasGarment()) << "reserved while worn: room " << room << " type " << type;
    }
  }
};

TEST_F(DressingRun, BothModelsAreDressedFromTheRackAndTheirSendButtonsLightUp) {
  QuickBoot();
  std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] { StartRunwayAt(0, 0, true); }},
      {"the runway plays", [] { return RunwayPlays(); }, [] { Runway().StyleCardQueue().clear(); }},
      {"the small loading screen has gone", [] { return SmallLoadingGone(); }, {}, 300},
  };
  bool sendBefore[2] = {true, true};
  steps.push_back({"the rooms wait", [] { return true; }, [&] {
                     for (int room = 0; room < 2; ++room) sendBefore[room] = Room(room).GetSendButton()->IsEnabled();
                   }});
  for (int room = 0; room < 2; ++room) {
    for (int type = 1; type <= 3; ++type) AddWear(steps, room, type);
  }
  bool sendDressed[2] = {false, false};
  bool readyDressed[2] = {false, false};
  std::wstring takenTop;
  bool sendWhileUndressed = true;
  bool refusedOnOtherRoom = false;
  steps.push_back({"both dressed", [] { return true; }, [&] {
                     for (int room = 0; room < 2; ++room) {
                       sendDressed[room] = Room(room).GetSendButton()->IsEnabled();
                       readyDressed[room] = Room(room).IsReady();
                       ExpectWornRecordsReserveTheirSlots(room);
                     }
                     // The woman's top, clicked where it is painted.
                     KitViewActor& top = Room(0).GetModel()->GetTopKit();
                     zs::Item* layer = top.GetChildren().empty() ? &top : top.GetChildren().front();
                     const zs::Point at = zs::ConvertPoint(layer, zs::Point(145, 100), zs::kSpaceItem, zs::kSpaceRoot);
                     Click(at.x, at.y);
                   }});
  steps.push_back({"the top is carried", [] { return Runway().GetMouseDrugger().IsDragging(); }, [&] {
                     takenTop = Runway().GetMouseDrugger().GetCarriedItem().GetItemName();
                     sendWhileUndressed = Room(0).GetSendButton()->IsEnabled();
                     Click(RoomPoint(1).x, RoomPoint(1).y);
                   }, 30});
  steps.push_back({"the man's room refuses it and it goes home",
                   [] { return !Runway().GetMouseDrugger().IsDragging(); }, [&] {
                     refusedOnOtherRoom = Room(1).GetWornPiece(1).GetItemName() != takenTop && Room(0).GetWornPiece(1).empty;
                   }, 30});
  AddWear(steps, 0, 1);
  bool sendAgain = false;
  steps.push_back({"dressed again", [] { return true; }, [&] {
                     sendAgain = Room(0).GetSendButton()->IsEnabled();
                     ExpectWornRecordsReserveTheirSlots(0);
                   }});
  steps.push_back({"the player leaves for the main menu", [] { return true; }, [] { Runway().ExitToMainMenu(); }});
  steps.push_back({"the main menu is back", [] { return Script()->GetState() == Velas3Script::kMainMenu && !GetRunwayMode(); }, {}});
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_FALSE(sendBefore[0]);
  EXPECT_FALSE(sendBefore[1]);
  EXPECT_TRUE(readyDressed[0]);
  EXPECT_TRUE(readyDressed[1]);
  EXPECT_TRUE(sendDressed[0]);
  EXPECT_TRUE(sendDressed[1]);
  EXPECT_EQ(takenTop.rfind(L"f_", 0), 0u) << WideToUtf8(takenTop);
  EXPECT_FALSE(sendWhileUndressed) << "a model without its top waits";
  EXPECT_TRUE(refusedOnOtherRoom);
  EXPECT_TRUE(sendAgain);
}

}  // namespace
