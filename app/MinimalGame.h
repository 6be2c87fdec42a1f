// The program's game until the main flow shows the game's own screens: the game object, with a
// demo screen of the engine built from the data's XML script under the root. Over the screen it
// shows what the engine draws besides: a start-up splash, a movie, an HTML page and a particle
// effect, and it swaps in a gallery of every widget (F2); the button clicks over a looping
// ambience.
#pragma once

#include <memory>
#include <string>

#include "framework/ItemRef.h"
#include "game/Velas3.h"
#include "shell/KeyCode.h"

namespace zs {
class MovieActor;
class ParticleRect;
class SDHtmlActor;
class SplashScreenPlayer;
}  // namespace zs

class DemoClickHandler;
class DemoPageListener;
class DemoSounds;
class GalleryHandler;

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
  // The definitions loaded besides the clothing: the globals before it, the others after it in
  // this order (combos and levels name styles, racks name items), and the list of combos
  // indexed by style once the styles are known.
  static constexpr const wchar_t* kGlobalDefinitions = L"config\\Globals.xml";
  static constexpr const wchar_t* kStyleGuide = L"config\\StyleGuide.xml";
  static constexpr const wchar_t* kStyleComboGuide = L"config\\StyleComboGuide.xml";
  static constexpr const wchar_t* kStages = L"config\\Stages.xml";
  static constexpr const wchar_t* kAttributeCombos = L"AllAttributeCombos";
  // The demo screen's lines showing the first stage with its levels and the first style card.
  static constexpr const wchar_t* kStageLabel = L"stageLine";
  static constexpr const wchar_t* kStyleCardLabel = L"styleCardLine";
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
  DemoSounds* GetSounds() const { return sounds_.get(); }
  // The key that toggles between the demo screen and the gallery (F2: no character, so an edit
  // field never takes it).
  static constexpr int kGalleryKey = zs::kKeyF1 + 1;

 private:
  void ShowDefinitionsLine();
  void LoadGlobals();
  void LoadClothing();
  void ShowCatalogLine();
  void LoadLevelDefinitions();
  void ShowStageLines();
  void AddMovie();
  void AddPage();
  void AddParticles();
  void StartSplash();
  void OnSplashDone();
  void ShowPage();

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
  std::unique_ptr<DemoSounds> sounds_;
  zs::RefPtr<SemiFixedCycleGameTimeFilter> timeFilter_;
};
