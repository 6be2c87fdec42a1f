#include "tests/app/demo/MinimalGame.h"

#include "framework/resources/ResourceManager.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"
#include "render/pixels/PixelFormat.h"
#include "shell/system/DebugStream.h"
#include "tests/app/demo/CatalogLoaderThread.h"
#include "tests/app/demo/DemoClickHandler.h"
#include "tests/app/demo/DemoMannequin.h"
#include "tests/app/demo/DemoPageListener.h"
#include "tests/app/demo/SplashEndHandler.h"
#include "tests/app/demo/GalleryHandler.h"
#include "data/TResourceHandle.h"
#include "game/Velas3Script.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/RootItem.h"
#include "levels/CatalogLoadServices.h"
#include "levels/CatalogLoading.h"
#include "model/MakeDressedModelSnapshot.h"
#include "platform/web/WebView.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "sound/SoundDirector.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/html/SDHtmlActor.h"
#include "widgets/movie/MovieActor.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/screen/SplashScreenPlayer.h"
#include "widgets/text/Label.h"

namespace {

// Where the showcase items sit: the movie in the lower left corner, the page in the lower right,
// the glitter rising between them, all below the click count line.
const zs::Point kMoviePlace{16, 436};
const zs::Point kMovieSize{160, 120};
const zs::Point kPagePlace{540, 430};
const zs::Point kPageSize{244, 128};
const zs::Point kGlitterPlace{360, 520};
// The loading bar between the movie and the page; the mannequins left and right of the title.
const zs::Point kLoadingBarPlace{250, 462};
const zs::Point kFemaleMannequinPlace{40, 126};
const zs::Point kMaleMannequinPlace{680, 126};
constexpr int kLoadingBarPriority = 1000;

// What the mannequins wear: every kind of garment, several with patterns and accents.
const std::vector<std::wstring> kFemaleLook = {L"f_blouse_red_item", L"f_skirt_gold_item", L"f_heels_gold_item",
                                               L"f_necklace_pearl_item", L"f_earring_gold_item", L"f_handbag_gold_item"};
const std::vector<std::wstring> kMaleLook = {L"m_polo_red_item",   L"m_chinos_gold_item", L"m_loafers_black_item",
                                             L"m_hat_cap_item",    L"m_glasses_sun_item", L"any_tattoo_star_item"};
const std::vector<std::wstring> kFemaleModel = {L"female_body", L"female_face_1", L"female_hair_1"};
const std::vector<std::wstring> kMaleModel = {L"male_body", L"male_face_1", L"male_hair_1"};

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


namespace {

class IdleMainFlow : public Velas3Script {
 public:
  void DoState() override {}
};

}  // namespace

Velas3Script* MinimalGame::CreateMainFlow() { return new IdleMainFlow(); }

MinimalGame::MinimalGame() = default;
MinimalGame::~MinimalGame() = default;

int MinimalGame::GetCheers() const { return pageListener_ ? pageListener_->GetCheers() : 0; }

void MinimalGame::Configure(zs::Application2* application) { Velas3::Configure(application); }

// Ids of the sounds table that no table row names play nothing.
void MinimalGame::PlaySound(const wchar_t* id) {
  if (zs::SoundDirector* sound = GetSoundDirector()) sound->Play(id, -1.0f, nullptr);
}

// A missing screen is logged by the framework; the demo still starts.
void MinimalGame::Start() {
  Velas3::Start();
  // Outline effects trace dressed models, and the model gallery makes its saved models.
  InstallDressedModelHooks();
  // The demo has no boot loader to read the sounds table and attach the players.
  if (zs::SoundDirector* sound = GetSoundDirector()) {
    sound->LoadSoundDefinitions();
    sound->AttachPlayers();
  }
  zs::RootItem* root = GetRoot();
  if (!zs::GetParticleLibrary().LoadParticleFile(kParticleFile)) zs::DebugStream() << "demo: no particles in " << kParticleFile;
  clickHandler_ = new DemoClickHandler();
  root->AddHandler(clickHandler_.Get());
  clickHandler_->SetOnClick([this] { OnDemoClick(); });
  root->AddHandler(new SplashEndHandler([this] { OnSplashDone(); }));
  galleryHandler_ = new GalleryHandler();
  galleryHandler_->SetOnShow([this](bool showing) { PlaySound(showing ? kGalleryMusic : kMenuMusic); });
  root->AddHandler(galleryHandler_.Get());
  root->RunScript(kDemoScreenScript, std::wstring());
  ShowDefinitionsLine();
  StartCatalogLoad();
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
  movie_->SetFlag(true);  // loops, unless the movie stops itself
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

// The whole catalogue loads on its own thread while the frames go on; the bar follows its steps.
void MinimalGame::StartCatalogLoad() {
  loadingBar_ = new zs::ProgressBar();
  loadingBar_->SetName(kLoadingBar);
  loadingBar_->SetAnimEmptyById(L"loadingEmpty");
  loadingBar_->SetAnimFullById(L"loadingFull");
  loadingBar_->SetPosition(kLoadingBarPlace);
  loadingBar_->SetPriority(kLoadingBarPriority);
  AddOwned(GetRoot(), loadingBar_.Get());
  catalogLoader_ = std::make_unique<CatalogLoaderThread>([] {
    DemoMannequin::LoadImages(kFemaleModel, kFemaleLook);
    DemoMannequin::LoadImages(kMaleModel, kMaleLook);
  });
  CatalogLoaderThread* loader = catalogLoader_.get();
  InstallCatalogLoadServices({[loader] { loader->AdvanceLoadingStep(); }, nullptr});
  catalogLoader_->Start();
}

int MinimalGame::GetLoadingSteps() const { return catalogLoader_ ? catalogLoader_->GetSteps() : 0; }

// Once the loader is done the catalogue is read here, on the main thread, and never written again.
void MinimalGame::FinishCatalogLoad() {
  StopCatalogLoad();
  if (loadingBar_) {
    // Deleted at the end of the root's cycle, as any item that leaves the screen.
    GetRoot()->ReleaseOwnedItem(loadingBar_.Get());
    loadingBar_->DeleteLater();
  }
  loadingBar_ = nullptr;
  ShowCatalogLine();
  ShowStageLines();
  AddMannequins();
  LoadCurrentProfile();
  ShowProgressLine();
  catalogShown_ = true;
}

void MinimalGame::StopCatalogLoad() {
  if (catalogLoader_) catalogLoader_->Terminate();
  InstallCatalogLoadServices({});
}

void MinimalGame::AddMannequins() {
  auto* female = new DemoMannequin(kFemaleModel, kFemaleLook);
  female->SetName(kFemaleMannequin);
  female->SetPosition(kFemaleMannequinPlace);
  AddOwned(GetRoot(), female);
  auto* male = new DemoMannequin(kMaleModel, kMaleLook);
  male->SetName(kMaleMannequin);
  male->SetPosition(kMaleMannequinPlace);
  AddOwned(GetRoot(), male);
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

// Until the main flow's boot does it: the current player of the player list (a new list gets the
// demo player) and that player's progress, once the catalogue its closet items come from is
// loaded. A missing or unreadable progress file leaves a new player's progress.
void MinimalGame::LoadCurrentProfile() {
  zs::PlayerList& players = GetSettings()->Players();
  players.Load();
  if (players.GetCurrentPlayerName().empty()) {
    if (players.GetNames().empty()) players.AddPlayer(kDemoPlayer);
    players.SetCurrentPlayer(players.GetNames().front());
    players.Save();
  }
  profile_ = std::make_unique<PlayerProfile>();
  profile_->Reset();
  profile_->SetName(players.GetCurrentPlayerName());
  profile_->LoadProfile();
}

// A failed save is logged by the profile; the game ends all the same.
void MinimalGame::SaveCurrentProfile() {
  if (profile_) profile_->SaveProfile();
}

// Clicks before the catalogue (and with it the player's progress) is loaded score nothing.
void MinimalGame::OnDemoClick() {
  PlaySound(kButtonVoice);
  if (!profile_) return;
  profile_->RecordLevelScore(0, 0, profile_->GetLevelScore(0, 0) + kDemoScorePerClick);
  ShowProgressLine();
}

// "Demo - best score of 1 1: 600, 2 stars"
void MinimalGame::ShowProgressLine() {
  auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kProgressLabel));
  if (!label || !profile_) return;
  const std::wstring level = GetLevelName(0, 0);
  std::wstring line = profile_->GetName() + L" - ";
  if (level.empty()) {
    line += L"no levels";
  } else if (!profile_->HasLevelScore(0, 0)) {
    line += L"no score yet for " + level;
  } else {
    const int stars = profile_->LevelStars(0, 0);
    line += L"best score of " + level + L": " + std::to_wstring(profile_->GetLevelScore(0, 0)) + L", " +
            std::to_wstring(stars) + (stars == 1 ? L" star" : L" stars");
  }
  label->SetText(line);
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
  PlaySound(kMenuMusic);
}

void MinimalGame::Update() {
  Velas3::Update();
  if (catalogLoader_ && !catalogShown_) {
    if (catalogLoader_->IsDone()) {
      FinishCatalogLoad();
    } else if (loadingBar_) {
      loadingBar_->SetPercentage(100.0f * static_cast<float>(catalogLoader_->GetSteps()) / kCatalogLoadingSteps);
    }
  }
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

// The root deletes the demo screen's items it owns; the page's listener outlives the page.
void MinimalGame::Shutdown() {
  // The loader reads the data and defines resources: it ends before the resource manager does.
  StopCatalogLoad();
  catalogLoader_.reset();
  loadingBar_ = nullptr;
  // Saved first, as the main flow saves it when it goes.
  SaveCurrentProfile();
  profile_.reset();
  Velas3::Shutdown();
  clickHandler_ = nullptr;
  splash_ = nullptr;
  movie_ = nullptr;
  page_ = nullptr;
  particles_ = nullptr;
  pageListener_.reset();
  galleryHandler_ = nullptr;
}
