#include "LevelRoadFixture.h"

#include <filesystem>
#include <fstream>

#include "framework/Actor.h"
#include "framework/EventManager.h"
#include "framework/RootItem.h"
#include "game/GameMode.h"
#include "game/GameServices.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "levels/PlayerProfile.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "runway/RunwayServices.h"
#include "studio/StudioServices.h"
#include "tests/support/SourceFolder.h"
#include "tools/artpaint/PngPaint.h"
#include "widgets/Label.h"
#include "widgets/TextBlock.h"

namespace fs = std::filesystem;

namespace zs::apptest {

void LevelRoad::SetUp() {
  BootRun::SetUp();
  QuickBoot();
  // The runway and the clothing editor, as the program installs them.
  InstallRunwayServices();
  InstallStudioServices();
  // The same folder that GameRun::UserFile builds.
  playerFolder_ = (fs::path(user_) / "Zuvo" / "Velas3").string();
}

void LevelRoad::TearDown() {
  InstallGameServices(GameServices());
  BootRun::TearDown();
}

void LevelRoad::MakePlayer(const std::string& name, const std::string& progress) {
  std::ofstream(fs::path(playerFolder_) / "players.xml")
      << "<root><Player name=\"" << name << "\" uniqueID=\"1\" current=\"1\"/></root>";
  // With empty progress, only players.xml is written.
  if (progress.empty()) return;
  fs::create_directories(fs::path(playerFolder_) / "saves");
  // For "Lea" this writes saves/Lea_player_data.xml, which ClothingEditorRun later reads back.
  std::ofstream(fs::path(playerFolder_) / "saves" / (name + "_player_data.xml"))
      << "<root><Player name=\"" << name << "\" uniqueID=\"1\" current=\"1\">" << progress << "</Player></root>";
}

GameMode* LevelRoad::Mode(const std::wstring& name, int32_t state) {
  auto* mode = dynamic_cast<GameMode*>(Find(name));
  // A state of -1 accepts the mode in any state.
  if (!mode || (state != -1 && mode->GetState() != state)) return nullptr;
  return mode;
}

bool LevelRoad::Interactive(const std::wstring& name) {
  RootItem* root = GetRootItem();
  // Zero pending root events means clicks posted earlier have been handled.
  return Mode(name, 101) && root && root->GetPendingEventCount() == 0;
}

PlayerProfile* LevelRoad::Profile() {
  Velas3Script* script = Script();
  return script ? script->GetProfile() : nullptr;
}

std::wstring LevelRoad::Text(const std::wstring& name) {
  Item* item = Find(name);
  if (auto* label = dynamic_cast<Label*>(item)) return label->GetText();
  if (auto* block = dynamic_cast<TextBlock*>(item)) return block->GetText();
  // A marker for a missing item or one that is neither a Label nor a TextBlock.
  return L"<none>";
}

bool LevelRoad::Visible(const std::wstring& name) {
  Item* item = Find(name);
  return item && item->IsVisible();
}

bool LevelRoad::Enabled(const std::wstring& name) {
  Item* item = Find(name);
  return item && item->IsEnabled();
}

int LevelRoad::CelOf(const std::wstring& name) {
  auto* actor = dynamic_cast<Actor*>(Find(name));
  return actor ? actor->GetCel() : -1;
}

void LevelRoad::PressSpace() {
  constexpr UINT kSpace = 0x39;
  HWND window = GetApplication()->GetDisplay()->GetWindow();
  winlayer::InjectKey(window, kSpace, false, true);
  winlayer::InjectKey(window, kSpace, false, false);
}

void LevelRoad::PostClick(int32_t code) {
  // Posts the button event straight to the root, without moving the pointer; does nothing if there
  // is no root.
  if (RootItem* root = GetRootItem()) root->PostEvent(kEventButtonClick, code, 1, 0);
}

bool LevelRoad::StyleCardsRead() {
  // Clicks "next" on each poll while the panel is fully opaque and menu input is unlocked. It
  // returns true only once the queue is empty and the panel is gone.
  if (AlphaOf(L"style_card_panel") == 255 && !Script()->IsMenuInputLocked()) ClickItem(L"style_card_next_button");
  RunwayAccess* runway = GetRunwayMode();
  return runway && runway->StyleCardQueue().empty() && !Find(L"style_card_panel");
}

uint32_t LevelRoad::SaveFrame(const std::string& file, int x, int y) {
  d3d8test::Frame frame;
  if (!d3d8test::ReadPresentedFrame(frame)) return 0;
  // Written into the build's own bin folder, so the picture outlives the run's temporary folder.
  artpaint::WritePng(zs::test::BinFolder() / file, frame.width, frame.height, [&frame](int px, int py) {
    const uint32_t c = frame.At(px, py);
    // Splits the packed pixel into red, green and blue bytes; alpha is always set to 255.
    return artpaint::Rgba{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
  });
  // Returns the pixel at x,y as 0xRRGGBB. It also returns 0 when no frame was presented.
  return frame.At(x, y) & 0xffffff;
}

}  // namespace zs::apptest
