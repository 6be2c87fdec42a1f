// Any bytes as the game's settings files: the same text is the player's options ("options.cfg")
// and the vendor and menu configuration ("CFG/vendor.cfg", "CFG/menu.cfg"). The options load with
// their defaults and give the display mode, the sound options and an edit that must save and load
// back; the vendor name, the sweepstakes settings and address are read, and the main menu's link
// buttons are configured from them and drawn. Nothing may crash, hang, leak or read out of bounds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/FuzzScreen.h"
#include "game/GameSettings.h"
#include "game/Velas3.h"
#include "game/menus/Sweepstakes.h"
#include "shell/settings/OptionList.h"
#include "widgets/controls/UrlButton.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<zs::fuzz::Screen>().Files().tinyMissingPictures = true;
  std::filesystem::create_directories(zs::fuzz::Folder() + "/CFG");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  zs::fuzz::WriteInput("options.cfg", data, size);
  zs::fuzz::WriteInput("CFG/vendor.cfg", data, size);
  zs::fuzz::WriteInput("CFG/menu.cfg", data, size);
  screen.Begin("options.cfg", data, size);
  zs::FileSystem* files = &screen.Files();

  GameSettings settings(files);
  settings.LoadSettings();
  settings.GetDisplayMode();
  for (int index = 0; index < zs::OptionList::kOptionCount; ++index) settings.Options().GetValue(index);
  settings.Options().SetValue(GameSettings::kMusicVolume, L"42");
  if (settings.Options().Save()) {
    zs::OptionList again(files);
    again.SetPath(L"options.cfg");
    if (!again.Load() || again.GetValue(GameSettings::kMusicVolume) != L"42") abort();
  }

  Velas3::ReadVendorName(files);
  ReadVendorConfig(files);
  SweepstakesPageAddress(files);
  auto* distributor = new zs::UrlButton();
  screen.Show(distributor);
  distributor->LoadDistLink();
  auto* host = new zs::UrlButton();
  screen.Show(host);
  host->LoadHostLink();
  screen.Run(3, 100);
  screen.End();

  // An options file that could not be read is kept aside; the next input starts without copies.
  for (const auto& entry : std::filesystem::directory_iterator(zs::fuzz::Folder())) {
    if (entry.path().filename().string().find(".damaged") != std::string::npos) std::filesystem::remove(entry.path());
  }
  return 0;
}
