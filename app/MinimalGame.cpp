#include "app/MinimalGame.h"

#include "render/Display.h"
#include "render/ImageLoaderDX.h"
#include "shell/Rect.h"
#include "shell/Application2.h"
#include "shell/ArchivePassword.h"
#include "shell/ConfigSection.h"
#include "shell/Event.h"
#include "shell/FileSystemWin32.h"

namespace {

// Options the minimal game needs, by option index: full screen, height, width.
constexpr struct {
  int index;
  const wchar_t* value;
} kDefaultOptions[] = {{6, L"false"}, {10, L"600"}, {11, L"800"}};

}  // namespace

zs::Game* CreateGame() { return new MinimalGame(); }

void MinimalGame::Configure(zs::Application2* application) {
  application_ = application;
  application->CheckSingleInstance("Velas3");
  application->SetDataLocation(nullptr, L"data.zip", zs::GetArchivePassword().c_str());
  application->SetUserFolder(ReadVendorName().c_str(), L"Velas3");
  LoadSettings();
  application->InitDisplay(800, 600, false, false);
  application->SetDebugOverlay(false);
  application->SetFrameRateCap(60);
  application->SetWindowTitle(L"Velas3");
}

void MinimalGame::Start() {
  scene_.Load(*application_->GetImageLoader(), *application_->GetFileSystem(), *application_->GetDisplay());
}

std::wstring MinimalGame::ReadVendorName() {
  zs::ConfigSection vendor(L"CFG/vendor.cfg", application_->GetFileSystem());
  vendor.Load(L"vendor");
  const std::wstring name = vendor.GetString(L"name", L"");
  return name.empty() ? L"Zuvo" : name;
}

// Missing options get defaults, and both files are written back so the player's folder holds them.
// Both lists use the application's file system, the process's default one.
void MinimalGame::LoadSettings() {
  options_.SetPath(L"options.cfg");
  options_.Load();
  for (const auto& option : kDefaultOptions) {
    if (options_.GetValue(option.index).empty()) options_.SetValue(option.index, option.value);
  }
  options_.Save();
  players_.SetFileName(L"players.xml");
  players_.Load();
  players_.Save();
}

void MinimalGame::Draw(zs::Display* display) {
  if (!display->BeginFrame(nullptr)) {
    return;
  }
  display->Clear(24, 20, 40, 255);
  scene_.Draw(*display);
  display->FinishFrame();
}

void MinimalGame::HandleEvent(const zs::Event& event) {
  if (event.GetEventType() == zs::kEventQuit) {
    application_->PostQuit();
  }
}
