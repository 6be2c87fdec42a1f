#include "app/MinimalGame.h"

#include "app/DemoClickHandler.h"
#include "framework/ResourceManager.h"
#include "framework/RootItem.h"
#include "render/Display.h"
#include "render/ImageLoaderDX.h"
#include "shell/Application2.h"
#include "shell/ArchivePassword.h"
#include "shell/Clock.h"
#include "shell/ConfigSection.h"
#include "shell/DebugStream.h"
#include "shell/Event.h"
#include "shell/FileSystemWin32.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"

namespace {

// Options the minimal game needs, by option index: full screen, height, width.
constexpr struct {
  int index;
  const wchar_t* value;
} kDefaultOptions[] = {{6, L"false"}, {10, L"600"}, {11, L"800"}};

constexpr const wchar_t* kVersionNumber = L"1.0.45";

std::wstring Widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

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
  CreateFramework();
  application->SetWindowTitle(L"Velas3");
}

// The framework's factories stand in for the game's own until the game has item types of its own.
void MinimalGame::CreateFramework() {
  itemFactory_ = new zs::BlocksItemFactory();
  zs::SetItemFactory(itemFactory_);
  modifierFactory_ = new zs::BlocksModifierFactory();
  zs::SetModifierFactory(modifierFactory_);
  root_ = new zs::RootItem();  // suspended until Start
  zs::SetRootItem(root_);
  resources_ = new zs::ResourceManager(application_->GetImageLoader(), application_->GetDisplay(),
                                       application_->GetFileSystem());
  zs::SetResourceManager(resources_);
  zs::SetGameTextSource([this](const std::wstring& key) { return GetText(key); });
  DefineVersionStrings();
}

void MinimalGame::DefineVersionStrings() {
  const std::wstring buildId = std::wstring(L"Build: ") + kVersionNumber;
  resources_->DefineString(L"PRODUCT_PUBLIC_VERSION_NUMBER_STRING", std::wstring(L"Version ") + kVersionNumber);
  resources_->DefineString(L"PRODUCT_BUILD_ID_STRING", buildId);
  resources_->DefineString(L"PRODUCT_BUILD_ID_STRING_WITH_DATE",
                           buildId + L" - " + Widen(__DATE__) + L" at " + Widen(__TIME__));
}

// A missing resource group or screen is logged by the framework; the demo still starts.
void MinimalGame::Start() {
  if (!resources_->LoadResources(kResourceGroup)) zs::DebugStream() << "demo: no resource group " << kResourceGroup;
  clickHandler_ = new DemoClickHandler();
  root_->AddHandler(clickHandler_);
  root_->RunScript(kDemoScreenScript, std::wstring());
  root_->SetSuspended(false);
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

// Every clock reading of the frame, the items' included, answers the frame's start.
void MinimalGame::Update() {
  if (!timeFilter_) {
    timeFilter_ = new SemiFixedCycleGameTimeFilter();
    zs::InstallTimeFilter(timeFilter_.Get());
  }
  timeFilter_->StampFrameTime();
  if (root_) root_->Cycle();
}

void MinimalGame::Draw(zs::Display* display) {
  if (!display->BeginFrame(nullptr)) return;
  if (root_) root_->Render(display);
  display->FinishFrame();
}

void MinimalGame::HandleEvent(const zs::Event& event) {
  if (event.GetEventType() == zs::kEventQuit) {
    application_->RequestQuit();  // leaves through a quit exception
    return;
  }
  if (!root_) return;
  zs::Event copy = event;
  root_->DispatchEvent(copy);
}

// Copes with a game that stopped part way through Configure or Start. The root's destructor
// deletes the items it owns (the demo screen) and detaches the rest.
void MinimalGame::Shutdown() {
  zs::SetItemFactory(nullptr);
  delete itemFactory_;
  itemFactory_ = nullptr;
  zs::SetModifierFactory(nullptr);
  delete modifierFactory_;
  modifierFactory_ = nullptr;
  zs::SetResourceManager(nullptr);
  delete resources_;
  resources_ = nullptr;
  zs::SetRootItem(nullptr);
  delete root_;
  root_ = nullptr;
  clickHandler_ = nullptr;
  zs::SetGameTextSource(nullptr);
  // A filter left behind would freeze the clock at this game's last frame for the rest of the process.
  if (timeFilter_ && zs::GetInstalledTimeFilter() == timeFilter_.Get()) zs::InstallTimeFilter(nullptr);
  timeFilter_ = nullptr;
}
