/*
 * Builds a dressing-room test world on top of the racks fixture. SetUp writes a real PNG for each
 * wardrobe picture and defines the images, kits, items and image lists. StartDressing and
 * StartDressingLevel then define a fresh level, build the runway, attach its rooms and put it in
 * the playing state. The remaining helpers act as a player would: Hang puts a garment in a rack
 * slot, and Wear picks it up and drops it on a room through Press, which feeds the runway's mouse
 * dispatch and runs one frame. Worn, Slots and Count read the results back. SetUp has to run
 * before a level is started, and a level has to be started before any room or rack helper is used.
 */
#include "tests/runway/rooms/DressingFixture.h"

#include <algorithm>

#include "framework/Item.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "platform/win32/Utf8.h"
#include "shell/Event.h"

namespace runwaytest {

namespace {

// One garment picture: its base name and its opaque rectangle, with left and top included and
// right and bottom excluded (see the test in SetUp).
struct Art {
  const char* image;
  int left, top, right, bottom;  // the opaque block in the 100 x 300 picture
};

// Pictures in model pixels; everything outside the block is clear.
const Art kArt[] = {
    {"dr_top", 10, 10, 90, 110},   {"dr_pants", 20, 100, 80, 240}, {"dr_shoes", 20, 230, 80, 270},
    {"dr_gown", 10, 10, 90, 240},  {"dr_bag", 60, 60, 85, 90},     {"dr_hat", 30, 0, 70, 10},
    {"dr_hair", 25, 5, 75, 40},    {"dr_neck", 35, 40, 65, 50},    {"dr_ear", 30, 25, 35, 30},
    {"dr_tights", 20, 130, 80, 240}, {"dr_mtop", 10, 10, 90, 110},
};

// Each kit names its front image list as the picture's name plus "_front", and each item refers to
// one kit. The lists themselves are not written here; SetUp appends them after this text in the
// same file.
constexpr const char* kWardrobe = R"(
  <intarray name="layer_to_priority_table"><n value="10"/><n value="20"/><n value="30"/><n value="40"/>
    <n value="50"/><n value="60"/><n value="70"/><n value="80"/><n value="90"/><n value="100"/></intarray>
  <kit name="dr_top_kit" gender="female" kitType="Shirt" layer="3" front="dr_top_front"/>
  <kit name="dr_pants_kit" gender="female" kitType="Pants" layer="2" front="dr_pants_front"/>
  <kit name="dr_shoes_kit" gender="female" kitType="Shoes" layer="1" front="dr_shoes_front"/>
  <kit name="dr_gown_kit" gender="female" kitType="Suit" layer="4" front="dr_gown_front"/>
  <kit name="dr_bag_kit" gender="female" kitType="Accessory" acc_type="Handbag" layer="6" front="dr_bag_front"/>
  <kit name="dr_hat_kit" gender="female" kitType="acc" acc_type="Hat" layer="8" front="dr_hat_front"/>
  <kit name="dr_hair_kit" gender="female" kitType="acc" acc_type="Hair" layer="8" front="dr_hair_front"/>
  <kit name="dr_neck_kit" gender="female" kitType="Accessory" acc_type="Necklace" layer="6" front="dr_neck_front"/>
  <kit name="dr_ear_kit" gender="female" kitType="acc" acc_type="Earring" layer="7" front="dr_ear_front"/>
  <kit name="dr_tights_kit" gender="female" kitType="Accessory" acc_type="Stockings" layer="0" front="dr_tights_front"/>
  <kit name="dr_mtop_kit" gender="male" kitType="Shirt" layer="3" front="dr_mtop_front"/>
  <shirt name="dr_tee_item" kit="dr_top_kit"/>
  <shirt name="dr_blouse_item" kit="dr_top_kit"/>
  <pants name="dr_jeans_item" kit="dr_pants_kit"/>
  <shoes name="dr_boots_item" kit="dr_shoes_kit"/>
  <suit name="dr_gown_item" kit="dr_gown_kit"/>
  <acc_handbag name="dr_bag_item" kit="dr_bag_kit"/>
  <acc_hat name="dr_hat_item" kit="dr_hat_kit"/>
  <acc_hair name="dr_wig_item" kit="dr_hair_kit"/>
  <acc_necklace name="dr_pearls_item" kit="dr_neck_kit"/>
  <acc_earring name="dr_studs_item" kit="dr_ear_kit"/>
  <acc_stocking name="dr_tights_item" kit="dr_tights_kit"/>
  <shirt name="dr_mtee_item" kit="dr_mtop_kit"/>
)";

}  // namespace

// The base fixture's setup runs first, and this one then swaps in a decoding resource manager
// before any level is defined.
void DressingTest::SetUp() {
  RacksTest::SetUp();
  // Real decoding, so that the pictures' clear margins are there to be found.
  zs::SetResourceManager(nullptr);
  // The fixture owns resources_, so the manager lives as long as it is registered globally on the
  // next line.
  resources_ = std::make_unique<zs::ResourceManager>(&codec_, &display_, files_.get());
  zs::SetResourceManager(resources_.get());
  std::string images;
  std::string lists;
  // Every picture is 100 x 300. A pixel is opaque white only inside its block, so dr_hat is opaque
  // for x 30 to 69 and y 0 to 9 and clear everywhere else.
  for (const Art& art : kArt) {
    WritePng(std::string(art.image) + ".png", 100, 300, [art](int x, int y) {
      const bool in = x >= art.left && x < art.right && y >= art.top && y < art.bottom;
      return in ? artpaint::Rgba{255, 255, 255, 255} : artpaint::Rgba{0, 0, 0, 0};
    });
    // The id "<name>_base" points at the PNG, and the list "<name>_front" holds that single image,
    // which matches the kits' front attributes (dr_top gives dr_top_front).
    images += std::string("<image id=\"") + art.image + "_base\" file=\"" + art.image + ".png\"/>";
    lists += std::string("<imagelist name=\"") + art.image + "_front\"><img src=\"" + art.image + "_base\"/></imagelist>";
  }
  // Images are defined before the wardrobe so that the lists appended to it refer to ids that
  // already exist.
  DefineImages(images);
  Define("dressing.xml", kWardrobe + lists);
}

// entryAttributes is pasted raw into every entry, so it must already be well-formed XML attribute
// text such as showCard="true".
void DressingTest::StartDressing(const std::vector<std::wstring>& genders, const std::string& entryAttributes,
                                 const std::string& levelElements, const std::string& city) {
  std::vector<std::string> entries;
  for (const std::wstring& gender : genders) {
    entries.push_back("<StyleEntry style=\"Casual\" gender=\"" + WideToUtf8(gender) + "\" " + entryAttributes + "/>");
  }
  StartDressingLevel(entries, levelElements, city);
}

void DressingTest::StartDressingLevel(const std::vector<std::string>& entries, const std::string& levelElements,
                                      const std::string& city) {
  std::string board;
  for (const std::string& entry : entries) board += entry;
  // The board keeps every entry, but at most three rooms are asked for: four entries give three
  // rooms with one entry left over, and no entries give numDressingRooms="0".
  const size_t rooms = std::min<size_t>(entries.size(), 3);
  // A level of its own each time: the registry keeps a name's first definition.
  const std::string level = "dr level " + std::to_string(++levels_);
  // File and level both carry the counter, so the second start defines "dr level 2" in
  // dr_level_2.xml.
  Define("dr_level_" + std::to_string(levels_) + ".xml", "<level name=\"" + level + "\" bg=\"" + city +
                                                            "\" numDressingRooms=\"" + std::to_string(rooms) +
                                                            "\"><StyleBoard>" + board + "</StyleBoard>" +
                                                            levelElements + "</level>");
  // The order below matters. The runway has to exist before its score is reset and its rooms are
  // set up, and the racks start before the rooms are attached to the content.
  MakeRunway(Utf8ToWide(level));
  runway_->GetScoreAndResults().Reset();
  runway_->GetDressingRooms().Init();
  StartRacks();
  runway_->GetDressingRooms().AttachTo(content_);
  // Room i takes board entry i. Scale 1.0 is what lets ModelPoint map model pixels straight onto
  // room pixels.
  for (int i = 0; i < runway_->GetDressingRooms().Count(); ++i) {
    Room(i).SetStyleEntry(runway_->GetLevel().GetStyleEntry(i));
    Room(i).GetModel()->SetScale(1.0);
  }
  // The single frame after entering play lets the rooms bring their models in before a test
  // clicks.
  runway_->GotoState(RunwayAccess::kPlaying, 0);
  root_->Cycle();
}

// Offsets the model pixel by the room's area and the model's 43-pixel drop. With the room at x
// 335, pixel (50, 150) becomes (385, 193). This only holds at scale 1.
zs::Point DressingTest::ModelPoint(int room, int x, int y) {
  const zs::Rect& area = Room(room).GetArea();
  return {area.x + x, area.y + 43 + y};
}

// Reads the clothing type from a throwaway kit view. Type 4 goes to the one-piece rack, 5 and
// above go to the accessory rack, and everything else, including 0, goes to the main rack.
int DressingTest::RackOf(const std::wstring& name) const {
  KitViewActor view;
  view.ShowClothing(name);
  const int type = view.GetClothingType();
  return type == 4 ? Racks::kOnePieceRack : type >= 5 ? Racks::kAccessoryRack : Racks::kMainRack;
}

// Whatever is already in the slot is cleared first, and the slot is reset to a fresh item.
// Accessories show as photos, other garments on a bust for the level's city, so a level must
// already be started.
void DressingTest::Hang(int slot, const std::wstring& name) {
  const int rack = RackOf(name);
  RackItem& item = TheRacks().GetItem(rack, slot);
  if (!item.empty) item.Clear();
  item = RackItem();
  item.SetPlace(rack, slot);
  if (rack == Racks::kAccessoryRack) {
    item.ShowAsPhoto(name);
  } else {
    item.ShowOnBust(name, runway_->GetLevel().GetCity());
  }
  item.AttachTo(TheRacks().GetRack(rack).GetRackItem());
}

// Picks the garment up from where its rack shows it. Main-rack garments are picked at their slot's
// point. One-pieces are always picked at (35, 300), whatever the slot. Accessories are picked at x
// 750, y 186 + 60 × slot + 30, so slot 1 gives y 276. The drop always lands on model pixel (50,
// 150).
bool DressingTest::Wear(int room, const std::wstring& name, int slot) {
  Hang(slot, name);
  const int rack = RackOf(name);
  zs::Point at = MainSlotPoint(slot);
  if (rack == Racks::kOnePieceRack) at = {35, 300};
  if (rack == Racks::kAccessoryRack) at = {750, 186 + 60 * slot + 30};
  Press(at);
  // A failed pickup is recorded but does not stop the test; the drop still goes out.
  EXPECT_TRUE(Drag().IsDragging()) << "picking up " << WideToUtf8(name);
  return Press(ModelPoint(room, 50, 150));
}

bool DressingTest::Press(zs::Point point) {
  // Motion goes first so that hover state sits at the point when the button comes down. Only the
  // button-down's result is returned.
  runway_->DispatchManagerEvent(zs::kEventMouseMotion, point);
  const bool taken = runway_->DispatchManagerEvent(zs::kEventButtonDown, point);
  root_->Cycle();
  return taken;
}

// Covers types 0 to 14. A type whose record is empty keeps an empty name.
std::array<std::wstring, 15> DressingTest::Worn(int room) {
  std::array<std::wstring, 15> names;
  for (int type = 0; type < 15; ++type) {
    const RackItem& worn = Room(room).GetWornPiece(type);
    if (!worn.empty) names[static_cast<size_t>(type)] = worn.GetItemName();
  }
  return names;
}

// One name per slot in slot order, including slots that are empty.
std::vector<std::wstring> DressingTest::Slots(int rack) {
  std::vector<std::wstring> names;
  Rack& target = TheRacks().GetRack(rack);
  for (int i = 0; i < target.SlotCount(); ++i) names.push_back(target.GetSlot(i).GetItemName());
  return names;
}

// Counts exact matches of the sound id among the sounds played so far.
int DressingTest::Count(const std::wstring& sound) const {
  return static_cast<int>(std::count(played_.begin(), played_.end(), sound));
}

}  // namespace runwaytest
