#include "app/MinimalGame.h"

#include "app/DemoClickHandler.h"
#include "app/DemoPageListener.h"
#include "app/DemoSounds.h"
#include "app/SplashEndHandler.h"
#include "app/GalleryHandler.h"
#include "data/TResourceHandle.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/ResourceManager.h"
#include "levels/LevelFactories.h"
#include "levels/OutfitAttributeDataList.h"
#include "levels/RunwayLevelData.h"
#include "levels/StageList.h"
#include "levels/StyleRegistry.h"
#include "framework/RootItem.h"
#include "platform/web/WebView.h"
#include "render/Display.h"
#include "render/PixelFormat.h"
#include "shell/ApplicationWin32.h"
#include "shell/DebugStream.h"
#include "shell/Event.h"
#include "widgets/Label.h"
#include "widgets/MovieActor.h"
#include "widgets/ParticleLibrary.h"
#include "widgets/ParticleRect.h"
#include "widgets/SDHtmlActor.h"
#include "widgets/SplashScreenPlayer.h"

namespace {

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

MinimalGame::MinimalGame() = default;
MinimalGame::~MinimalGame() = default;

int MinimalGame::GetCheers() const { return pageListener_ ? pageListener_->GetCheers() : 0; }

// Without an audio device the demo runs silent.
void MinimalGame::Configure(zs::Application2* application) {
  Velas3::Configure(application);
  sounds_ = std::make_unique<DemoSounds>();
  sounds_->Open();
}

// A missing screen is logged by the framework; the demo still starts.
void MinimalGame::Start() {
  Velas3::Start();
  zs::RootItem* root = GetRoot();
  if (!zs::GetParticleLibrary().LoadParticleFile(kParticleFile)) zs::DebugStream() << "demo: no particles in " << kParticleFile;
  clickHandler_ = new DemoClickHandler();
  root->AddHandler(clickHandler_.Get());
  if (sounds_) {
    sounds_->Start(zs::GetResourceManager());
    clickHandler_->SetOnClick([this] { sounds_->PlayClick(); });
  }
  root->AddHandler(new SplashEndHandler([this] { OnSplashDone(); }));
  galleryHandler_ = new GalleryHandler();
  root->AddHandler(galleryHandler_.Get());
  LoadGlobals();
  LoadClothing();
  LoadLevelDefinitions();
  root->RunScript(kDemoScreenScript, std::wstring());
  ShowDefinitionsLine();
  ShowCatalogLine();
  ShowStageLines();
  AddMovie();
  AddPage();
  AddParticles();
  if (splashEnabled_) {
    StartSplash();
  } else {
    OnSplashDone();
  }
}

// A missing movie or movie host leaves an empty corner; the rest of the demo runs.
void MinimalGame::AddMovie() {
  movie_ = new zs::MovieActor();
  movie_->SetName(L"demoMovie");
  movie_->SetPosition(kMoviePlace);
  movie_->SetDimension(kMovieSize);
  AddOwned(GetRoot(), movie_.Get());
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
  AddOwned(GetRoot(), page_.Get());
  zs::Display* display = zs::GetApplication()->GetDisplay();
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
      L"config\\clothing\\ClothingKitSpecialSettings.xml",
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
  auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kCatalogLabel));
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
  auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kDefinitionsLabel));
  if (!label) return;
  const TResourceHandle<std::wstring> text{istring(kDefinitionsText)};
  label->SetText(text ? *text : std::wstring(L"(no developer definitions)"));
}

// The closet definitions among the globals are levels.
void MinimalGame::LoadGlobals() {
  RegisterLevelFactories(GetResourceRegistry());
  LoadResourceFile(istring(kGlobalDefinitions));
}

// Until the catalogue loader exists. A missing file defines nothing; the lines then say so. The
// name lists start anew, so a game started again in one process numbers its stages as before.
void MinimalGame::LoadLevelDefinitions() {
  GetStyleRegistry().Clear();
  GetStageList().Clear();
  LoadResourceFile(istring(kStyleGuide));
  LoadResourceFile(istring(kStyleComboGuide));
  if (!IndexAttributeCombos(kAttributeCombos)) zs::DebugStream() << "demo: no attribute combos named " << kAttributeCombos;
  LoadResourceFile(istring(kStages));
}

void MinimalGame::ShowStageLines() {
  auto* stageLabel = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kStageLabel));
  auto* cardLabel = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kStyleCardLabel));
  const std::wstring stage = GetStageName(0);
  if (stageLabel) {
    std::wstring line = stage.empty() ? L"(no stages)" : L"Stage " + stage + L":";
    for (int level = 0; !GetLevelName(0, level).empty(); ++level) line += (level ? L", " : L" ") + GetLevelName(0, level);
    stageLabel->SetText(line);
  }
  if (!cardLabel) return;
  const std::wstring firstLevel = GetLevelName(0, 0);
  const TResourceHandle<RunwayLevelData> level{istring(firstLevel)};
  if (!level || level->styleBoard.empty()) {
    cardLabel->SetText(L"(no style board)");
    return;
  }
  const istring style = level->styleBoard.front().style;
  cardLabel->SetText(L"First style card of " + firstLevel + L": " + style.GetText() + L" - " +
                     GetStyleRegistry().GetStyleDescription(style));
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
  AddOwned(GetRoot(), particles_.Get());
}

// The player goes on its own when done; until then the root owns it, so a game closed during
// the splash still deletes it.
void MinimalGame::StartSplash() {
  splash_ = new zs::SplashScreenPlayer();
  splash_->SetName(L"splash");
  splash_->Load(kSplashList);
  splash_->SetAutoDelete(true);
  splash_->SetEventTarget(GetRoot(), SplashEndHandler::kSplashDoneEvent);
  // Owned first: an empty list ends (and lets go of the player) as soon as it is added.
  GetRoot()->AddOwnedItem(splash_.Get());
  GetRoot()->AddChild(splash_.Get());
}

// Comes from inside the player's last step, before it deletes itself.
void MinimalGame::OnSplashDone() {
  if (splash_) GetRoot()->ReleaseOwnedItem(splash_.Get());
  splash_ = nullptr;
  splashDone_ = true;
  if (movie_ && movie_->HasMovie()) movie_->Play(1.0f);
}

void MinimalGame::Update() {
  Velas3::Update();
  if (sounds_) sounds_->Update();
  // The page changes outside the core's update, which is where the link's callback arrives.
  if (page_ && GetCheers() != cheersShown_) ShowPage();
}

void MinimalGame::HandleEvent(const zs::Event& event) {
  // The gallery waits for the splash: it hides whatever the root shows, the splash included.
  if (event.GetEventType() == zs::kEventKeyDown && event.GetEventInt(zs::kPropKeyCode) == kGalleryKey &&
      galleryHandler_ && splashDone_) {
    galleryHandler_->Toggle();
    return;
  }
  Velas3::HandleEvent(event);
}

// The root deletes the demo screen's items it owns; the page's listener outlives the page, and
// the sounds close after the last item that could play one.
void MinimalGame::Shutdown() {
  Velas3::Shutdown();
  if (sounds_) sounds_->Close();
  sounds_.reset();
  clickHandler_ = nullptr;
  splash_ = nullptr;
  movie_ = nullptr;
  page_ = nullptr;
  particles_ = nullptr;
  pageListener_.reset();
  galleryHandler_ = nullptr;
}
