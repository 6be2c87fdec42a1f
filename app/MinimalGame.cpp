#include "app/MinimalGame.h"

#include "app/DemoClickHandler.h"
#include "app/DemoPageListener.h"
#include "app/DemoSounds.h"
#include "app/SplashEndHandler.h"
#include "app/GalleryHandler.h"
#include "game/Velas3ModifierFactory.h"
#include "data/TResourceHandle.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/ResourceManager.h"
#include "framework/RootItem.h"
#include "platform/web/WebView.h"
#include "render/Display.h"
#include "render/ImageLoaderDX.h"
#include "render/PixelFormat.h"
#include "shell/Application2.h"
#include "shell/ArchivePassword.h"
#include "shell/Clock.h"
#include "shell/ConfigSection.h"
#include "shell/DebugStream.h"
#include "shell/Event.h"
#include "shell/FileSystemWin32.h"
#include "sound/ResSoundAudiere.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/Label.h"
#include "widgets/MovieActor.h"
#include "widgets/ParticleLibrary.h"
#include "widgets/ParticleRect.h"
#include "widgets/SDHtmlActor.h"
#include "widgets/SplashScreenPlayer.h"
#include "widgets/WebCoreLifecycle.h"

namespace {

// Options the minimal game needs, by option index: full screen, height, width.
constexpr struct {
  int index;
  const wchar_t* value;
} kDefaultOptions[] = {{6, L"false"}, {10, L"600"}, {11, L"800"}};

constexpr const wchar_t* kVersionNumber = L"1.0.45";

// The state bits of the window's own activation (input focus and application active), as the
// shell posts them; mouse focus alone does not pause the sound.
constexpr int kWindowActivationBits = 6;

std::wstring Widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// Where the showcase items sit: the movie in the lower left corner, the page in the lower right,
// the glitter rising between them, all below the click count line.
const zs::Point kMoviePlace{16, 436};
const zs::Point kMovieSize{160, 120};
const zs::Point kPagePlace{540, 430};
const zs::Point kPageSize{244, 128};
const zs::Point kGlitterPlace{360, 520};

// The page's table of styled text and its link back to the game.
std::wstring DemoPage(int cheers) {
  return L"<body bgcolor=\"#fff6e0\">"
         L"<table border=1 bgcolor=\"#fff6e0\">"
         L"<tr><td><b>Look</b></td><td><font color=\"#a01060\"><i>Spring gala</i></font></td></tr>"
         L"<tr><td><b>Score</b></td><td><font color=\"#1040a0\"><b>12 500</b></font></td></tr>"
         L"</table>"
         L"<a href=\"javascript:Client.Cheer()\">Cheer for the show</a><br>"
         L"Cheers: " + std::to_wstring(cheers) + L"</body>";
}

// The root deletes what it owns when it goes.
void AddOwned(zs::RootItem* root, zs::Item* item) {
  root->AddChild(item);
  root->AddOwnedItem(item);
}

}  // namespace

zs::Game* CreateGame() { return new MinimalGame(); }

MinimalGame::MinimalGame() { zs::CreateWebCore(); }

// Shutdown has ended every page by now.
MinimalGame::~MinimalGame() { zs::DestroyWebCore(); }

int MinimalGame::GetCheers() const { return pageListener_ ? pageListener_->GetCheers() : 0; }

void MinimalGame::Configure(zs::Application2* application) {
  application_ = application;
  application->CheckSingleInstance("Velas3");
  application->SetDataLocation(nullptr, L"data.zip", zs::GetArchivePassword().c_str());
  application->SetUserFolder(ReadVendorName().c_str(), L"Velas3");
  // Before anything reads a tuning value; the resource manager does not exist yet, so the file
  // comes straight from the file system.
  LoadResourceFile(istring(kDeveloperDefinitions));
  LoadSettings();
  application->InitDisplay(800, 600, false, false);
  application->SetDebugOverlay(false);
  application->SetFrameRateCap(60);
  CreateFramework();
  application->SetWindowTitle(L"Velas3");
  sounds_ = std::make_unique<DemoSounds>();
  sounds_->Open();
}

// The framework's factories stand in for the game's own until the game has item types of its own.
void MinimalGame::CreateFramework() {
  itemFactory_ = new zs::BlocksItemFactory();
  zs::SetItemFactory(itemFactory_);
  modifierFactory_ = new Velas3ModifierFactory();
  zs::SetModifierFactory(modifierFactory_);
  root_ = new zs::RootItem();  // suspended until Start
  zs::SetRootItem(root_);
  resources_ = new zs::ResourceManager(application_->GetImageLoader(), application_->GetDisplay(),
                                       application_->GetFileSystem());
  zs::SetResourceManager(resources_);
  resources_->SetSoundFactory(&zs::CreateSoundResource);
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
  if (!zs::GetParticleLibrary().LoadParticleFile(kParticleFile)) zs::DebugStream() << "demo: no particles in " << kParticleFile;
  clickHandler_ = new DemoClickHandler();
  root_->AddHandler(clickHandler_.Get());
  if (sounds_) {
    sounds_->Start(resources_);
    clickHandler_->SetOnClick([this] { sounds_->PlayClick(); });
  }
  root_->AddHandler(new SplashEndHandler([this] { OnSplashDone(); }));
  galleryHandler_ = new GalleryHandler();
  root_->AddHandler(galleryHandler_.Get());
  LoadClothing();
  root_->RunScript(kDemoScreenScript, std::wstring());
  ShowDefinitionsLine();
  ShowCatalogLine();
  AddMovie();
  AddPage();
  AddParticles();
  if (splashEnabled_) {
    StartSplash();
  } else {
    OnSplashDone();
  }
  root_->SetSuspended(false);
}

// A missing movie or movie host leaves an empty corner; the rest of the demo runs.
void MinimalGame::AddMovie() {
  movie_ = new zs::MovieActor();
  movie_->SetName(L"demoMovie");
  movie_->SetPosition(kMoviePlace);
  movie_->SetDimension(kMovieSize);
  AddOwned(root_, movie_.Get());
  if (!movie_->LoadMovie(kMovieFile, 0)) {
    zs::DebugStream() << "demo: cannot play " << kMovieFile;
    return;
  }
  movie_->SetFlag(true);  // loops
}

void MinimalGame::AddPage() {
  page_ = new zs::SDHtmlActor();
  page_->SetName(L"demoPage");
  page_->SetPosition(kPagePlace);
  page_->SetSize(kPageSize);
  AddOwned(root_, page_.Get());
  zs::Display* display = application_->GetDisplay();
  page_->CreateView(display, kPageSize.x, kPageSize.y, display->GetSupportedFormat(zs::A8R8G8B8));
  web::WebView* view = page_->GetWebView();
  if (!view) return;
  pageListener_ = std::make_unique<DemoPageListener>();
  view->setListener(pageListener_.get());
  view->setCallback(DemoPageListener::kCheerCallback);
  page_->SetTransparent(false);
  ShowPage();
}

// The clothing tags, the colours and the kit files (which hold the items too) in the catalogue's
// order: each file may use what the files before it defined.
void MinimalGame::LoadClothing() {
  static constexpr const wchar_t* kFiles[] = {
      L"config\\clothing\\ClothingColors.xml",
      L"config\\clothing\\ClothingAccessories_Female_kits.xml",
      L"config\\clothing\\ClothingAccessories_Male_kits.xml",
      L"config\\clothing\\ClothingItems_Female_Pants_kits.xml",
      L"config\\clothing\\ClothingItems_Female_Shirts_kits.xml",
      L"config\\clothing\\ClothingItems_Female_Shoes_kits.xml",
      L"config\\clothing\\ClothingItems_Female_Suits_kits.xml",
      L"config\\clothing\\ClothingItems_Male_Pants_kits.xml",
      L"config\\clothing\\ClothingItems_Male_Shirts_kits.xml",
      L"config\\clothing\\ClothingItems_Male_Shoes_kits.xml",
      L"config\\clothing\\ClothingItems_Male_Suits_kits.xml"};
  RegisterClothingFactories(GetResourceRegistry());
  GetClothingItemRegistry().Clear();
  GetClothingKitRegistry().Clear();
  for (const wchar_t* file : kFiles) LoadResourceFile(istring(file));
  CheckAccessoryKitOffsets();
}

// "Catalogue: female 11 kits, 15 items - male 9 kits, 15 items"
void MinimalGame::ShowCatalogLine() {
  auto* label = dynamic_cast<zs::Label*>(root_->FindItem(kCatalogLabel));
  if (!label) return;
  std::wstring line = L"Catalogue:";
  for (const istring& gender : {kGenderFemale, kGenderMale}) {
    int kits = 0, items = 0;
    for (const istring& kit : GetClothingKitRegistry().GetNames()) kits += GetClothingKitGender(kit.GetText()) == gender;
    for (const istring& item : GetClothingItemRegistry().GetNames()) {
      items += GetClothingItemGender(item.GetText()) == gender;
    }
    if (gender == kGenderMale) line += L" -";
    line += L" " + gender.GetText() + L" " + std::to_wstring(kits) + L" kits, " + std::to_wstring(items) + L" items";
  }
  label->SetText(line);
}

// The line shows that the developer definitions loaded: its text is one of them.
void MinimalGame::ShowDefinitionsLine() {
  auto* label = dynamic_cast<zs::Label*>(root_->FindItem(kDefinitionsLabel));
  if (!label) return;
  const TResourceHandle<std::wstring> text{istring(kDefinitionsText)};
  label->SetText(text ? *text : std::wstring(L"(no developer definitions)"));
}

void MinimalGame::ShowPage() {
  cheersShown_ = GetCheers();
  page_->SetHtml(DemoPage(cheersShown_));
}

void MinimalGame::AddParticles() {
  particles_ = new zs::ParticleRect();
  particles_->SetName(L"glitter");
  particles_->SetPosition(kGlitterPlace);
  particles_->GetSystem(0, kGlitterEffect);
  AddOwned(root_, particles_.Get());
}

// The player goes on its own when done; until then the root owns it, so a game closed during
// the splash still deletes it.
void MinimalGame::StartSplash() {
  splash_ = new zs::SplashScreenPlayer();
  splash_->SetName(L"splash");
  splash_->Load(kSplashList);
  splash_->SetAutoDelete(true);
  splash_->SetEventTarget(root_, SplashEndHandler::kSplashDoneEvent);
  // Owned first: an empty list ends (and lets go of the player) as soon as it is added.
  root_->AddOwnedItem(splash_.Get());
  root_->AddChild(splash_.Get());
}

// Comes from inside the player's last step, before it deletes itself.
void MinimalGame::OnSplashDone() {
  if (splash_) root_->ReleaseOwnedItem(splash_.Get());
  splash_ = nullptr;
  splashDone_ = true;
  if (movie_ && movie_->HasMovie()) movie_->Play(1.0f);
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
  if (!root_) return;
  root_->Cycle();
  if (sounds_) sounds_->Update();
  zs::UpdateWebCore();
  // The page changes outside the core's update, which is where the link's callback arrives.
  if (page_ && GetCheers() != cheersShown_) ShowPage();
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
  if (event.GetEventType() == zs::kEventActivation &&
      (event.GetEventInt(zs::kPropState) & kWindowActivationBits) != 0 && sounds_) {
    sounds_->OnActivation(event.GetEventInt(zs::kPropGain) != 0);
  }
  if (!root_) return;
  // The gallery waits for the splash: it hides whatever the root shows, the splash included.
  if (event.GetEventType() == zs::kEventKeyDown && event.GetEventInt(zs::kPropKeyCode) == kGalleryKey &&
      galleryHandler_ && splashDone_) {
    galleryHandler_->Toggle();
    return;
  }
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
  if (sounds_) sounds_->Close();
  sounds_.reset();
  clickHandler_ = nullptr;
  splash_ = nullptr;
  movie_ = nullptr;
  page_ = nullptr;
  particles_ = nullptr;
  pageListener_.reset();
  galleryHandler_ = nullptr;
  zs::SetGameTextSource(nullptr);
  // A filter left behind would freeze the clock at this game's last frame for the rest of the process.
  if (timeFilter_ && zs::GetInstalledTimeFilter() == timeFilter_.Get()) zs::InstallTimeFilter(nullptr);
  timeFilter_ = nullptr;
}
