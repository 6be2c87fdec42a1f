// The game object until the real one exists: it configures the application (window, data.zip,
// user folder, options and player list), sets up the item framework as the game does (root item,
// resource manager, factories, game-time filter), builds the demo screen from the data's XML
// script under the root and hands it the frames and the input. Over the screen it shows what
// the engine draws besides: a start-up splash, a movie, an HTML page and a particle effect; the
// button clicks over a looping ambience.
#pragma once

#include <memory>
#include <string>

#include "framework/ItemRef.h"
#include "game/SemiFixedCycleGameTimeFilter.h"
#include "shell/Game.h"
#include "shell/KeyCode.h"
#include "shell/OptionList.h"
#include "shell/PlayerList.h"
#include "shell/RefCounter.h"

namespace zs {
class ItemFactory;
class ModifierFactory;
class MovieActor;
class ParticleRect;
class ResourceManager;
class RootItem;
class SDHtmlActor;
class SplashScreenPlayer;
}  // namespace zs

class DemoClickHandler;
class DemoPageListener;
class DemoSounds;
class GalleryHandler;

class MinimalGame : public zs::Game {
 public:
  // The resource group and the screen script the demo starts with.
  static constexpr const wchar_t* kResourceGroup = L"xml/Resources.xml:appResources";
  static constexpr const wchar_t* kDemoScreenScript = L"xml/DemoScreen.xml:demoScreen";
  static constexpr const wchar_t* kSplashList = L"splash/splash.xml";
  static constexpr const wchar_t* kParticleFile = L"xml/Particles.xml";
  static constexpr const wchar_t* kMovieFile = L"demo.swf";
  // The developer definitions, and the text of theirs the demo screen shows in its label.
  static constexpr const wchar_t* kDeveloperDefinitions = L"xml/Developer.xml";
  static constexpr const wchar_t* kDefinitionsText = L"demo_definitions_line";
  static constexpr const wchar_t* kDefinitionsLabel = L"definitionsLine";
  // The label that counts the clothing catalogue's kits and items per gender.
  static constexpr const wchar_t* kCatalogLabel = L"catalogLine";
  // The glitter effect the demo keeps running under the buttons.
  static constexpr int kGlitterEffect = 12;

  // The web core lives as long as the game object, around every page the items show.
  MinimalGame();
  ~MinimalGame() override;

  GameSettings* GetSettings() override { return nullptr; }
  void Update() override;
  void Configure(zs::Application2* application) override;
  void Draw(zs::Display* display) override;
  void HandleEvent(const zs::Event& event) override;
  void Shutdown() override;
  void Release() override { delete this; }
  void Start() override;
  void OnWindowMessage(HWND, UINT, WPARAM, LPARAM) override {}

  zs::RootItem* GetRoot() const { return root_; }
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
  std::wstring ReadVendorName();
  void LoadSettings();
  void CreateFramework();
  void DefineVersionStrings();
  void ShowDefinitionsLine();
  void LoadClothing();
  void ShowCatalogLine();
  void AddMovie();
  void AddPage();
  void AddParticles();
  void StartSplash();
  void OnSplashDone();
  void ShowPage();

  zs::Application2* application_ = nullptr;
  zs::OptionList options_;
  zs::PlayerList players_;
  zs::ItemFactory* itemFactory_ = nullptr;
  zs::ModifierFactory* modifierFactory_ = nullptr;
  zs::RootItem* root_ = nullptr;
  zs::ResourceManager* resources_ = nullptr;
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
  zs::RefPtr<SemiFixedCycleGameTimeFilter> timeFilter_;
  std::unique_ptr<DemoSounds> sounds_;
};
