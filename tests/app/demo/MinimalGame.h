// The engine's demo for the tests that drive it: the game object, without its boot and menu, with a
// demo screen of the engine built from the data's XML script under the root. Over the screen it
// shows what the engine draws besides: a start-up splash, a movie, an HTML page and a particle
// effect, and it swaps in a gallery of every widget (F2). Menu music plays after the splash and
// cross-fades to the gallery's music and back; buttons click and the demo button sings. The
// clothing catalogue loads on a loader thread behind a loading bar; then two mannequins show
// demo items drawn from their layers, and the button raises the player's best score of the
// first level, which the player's progress file keeps from one run to the next.
#pragma once

#include <memory>
#include <string>

#include "framework/ItemRef.h"
#include "game/Velas3.h"
#include "shell/KeyCode.h"

namespace zs {
class MovieActor;
class ParticleRect;
class ProgressBar;
class SDHtmlActor;
class SplashScreenPlayer;
}  // namespace zs

class CatalogLoaderThread;
class DemoClickHandler;
class DemoPageListener;
class GalleryHandler;
class PlayerProfile;

class MinimalGame : public Velas3 {
 public:
  // The screen script the demo starts with (its resources come with the game's start groups).
  static constexpr const wchar_t* kDemoScreenScript = L"xml/DemoScreen.xml:demoScreen";
  static constexpr const wchar_t* kSplashList = L"splash/splash.xml";
  static constexpr const wchar_t* kParticleFile = L"xml/Particles.xml";
  static constexpr const wchar_t* kMovieFile = L"demo.swf";
  // The text of the developer definitions the demo screen shows in its label.
  static constexpr const wchar_t* kDefinitionsText = L"demo_definitions_line";
  static constexpr const wchar_t* kDefinitionsLabel = L"definitionsLine";
  // The label that counts the clothing catalogue's kits and items per gender.
  static constexpr const wchar_t* kCatalogLabel = L"catalogLine";
  // The loading bar that counts the catalogue's loading steps, and the two dressed mannequins
  // the demo screen shows once the catalogue is loaded.
  static constexpr const wchar_t* kLoadingBar = L"loadingBar";
  static constexpr const wchar_t* kFemaleMannequin = L"femaleMannequin";
  static constexpr const wchar_t* kMaleMannequin = L"maleMannequin";
  // The demo screen's lines showing the first stage with its levels and the first style card.
  static constexpr const wchar_t* kStageLabel = L"stageLine";
  static constexpr const wchar_t* kStyleCardLabel = L"styleCardLine";
  // The line showing the current player's best score of the first level and its stars.
  static constexpr const wchar_t* kProgressLabel = L"progressLine";
  // The player the demo plays as when the player list has none.
  static constexpr const wchar_t* kDemoPlayer = L"Demo";
  // What a click of the demo button adds to the best score of the first level.
  static constexpr int kDemoScorePerClick = 300;
  // The sounds-table rows the demo plays: the menu music after the splash, the gallery's music
  // (cross-faded in when the gallery shows, out when it goes) and the demo button's voice line.
  static constexpr const wchar_t* kMenuMusic = L"MUSIC_MainMenu";
  static constexpr const wchar_t* kGalleryMusic = L"Seaside_0";
  static constexpr const wchar_t* kButtonVoice = L"VOICE_Hello";
  // The glitter effect the demo keeps running under the buttons.
  static constexpr int kGlitterEffect = 12;

  MinimalGame();
  ~MinimalGame() override;

  void Configure(zs::Application2* application) override;
  void Update() override;
  void HandleEvent(const zs::Event& event) override;
  void Shutdown() override;
  void Start() override;

  DemoClickHandler* GetClickHandler() const { return clickHandler_.Get(); }
  // Before Start: the demo screen comes up at once, without the splash (tests use it).
  void SkipSplash() { splashEnabled_ = false; }
  bool IsSplashDone() const { return splashDone_; }
  zs::MovieActor* GetMovie() const { return movie_.Get(); }
  zs::SDHtmlActor* GetPage() const { return page_.Get(); }
  zs::ParticleRect* GetParticles() const { return particles_.Get(); }
  int GetCheers() const;
  GalleryHandler* GetGalleryHandler() const { return galleryHandler_.Get(); }
  // The current player's progress, from the end of the catalogue load until shutdown.
  PlayerProfile* GetProfile() const { return profile_.get(); }
  // The catalogue's loading steps counted so far, and whether the screen shows the loaded catalogue.
  int GetLoadingSteps() const;
  bool IsCatalogShown() const { return catalogShown_; }
  // The key that toggles between the demo screen and the gallery (F2: no character, so an edit
  // field never takes it).
  static constexpr int kGalleryKey = zs::kKeyF1 + 1;

 protected:
  // The demo shows no boot and no menu: its main flow enters no state.
  Velas3Script* CreateMainFlow() override;

 private:
  void ShowDefinitionsLine();
  void StartCatalogLoad();
  void FinishCatalogLoad();
  void StopCatalogLoad();
  void ShowCatalogLine();
  void AddMannequins();
  void ShowStageLines();
  void LoadCurrentProfile();
  void SaveCurrentProfile();
  void OnDemoClick();
  void ShowProgressLine();
  void AddMovie();
  void AddPage();
  void AddParticles();
  void StartSplash();
  void OnSplashDone();
  void ShowPage();
  void PlaySound(const wchar_t* id);

  zs::ItemRef<DemoClickHandler> clickHandler_;  // owned by the root
  // The items below are owned by the root; the splash only until it ends and deletes itself.
  zs::ItemRef<zs::SplashScreenPlayer> splash_;
  zs::ItemRef<zs::MovieActor> movie_;
  zs::ItemRef<zs::SDHtmlActor> page_;
  zs::ItemRef<zs::ParticleRect> particles_;
  std::unique_ptr<DemoPageListener> pageListener_;
  int cheersShown_ = 0;
  bool splashEnabled_ = true;
  bool splashDone_ = false;
  zs::ItemRef<GalleryHandler> galleryHandler_;  // owned by the root
  std::unique_ptr<PlayerProfile> profile_;
  // Stopped and joined before anything it uses goes (Shutdown).
  std::unique_ptr<CatalogLoaderThread> catalogLoader_;
  zs::ItemRef<zs::ProgressBar> loadingBar_;  // owned by the root until the load ends
  bool catalogShown_ = false;
  zs::RefPtr<SemiFixedCycleGameTimeFilter> timeFilter_;
};
