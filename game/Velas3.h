// The game object the application drives: it configures the application and makes the
// process-wide managers (factories, root item, resource manager), starts the main flow, stamps
// each frame's game time, draws the tree (or, for the developer, an exploded view of it),
// handles the game's own keys and the window's activation, and shuts everything down in order.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameSettings.h"
#include "game/SemiFixedCycleGameTimeFilter.h"
#include "shell/Game.h"
#include "shell/KeyCode.h"
#include "shell/system/RefCounter.h"

namespace zs {
class FileSystem;
class ItemFactory;
class ModifierFactory;
class ResourceManager;
class RootItem;
class SoundDirector;
class SoundSystemZS;
}  // namespace zs

class Velas3Script;

class Velas3 : public zs::Game {
 public:
  // Typed in this order with the left Ctrl key held, they toggle the developer mode. (c, v, b and
  // n are the developer's layering keys, so they are not among them.)
  static constexpr int kDeveloperKeys[3] = {'z', 'u', 'o'};
  static constexpr const wchar_t* kWindowTitle = L"Vela's Glamour Gala 3";
  static constexpr const wchar_t* kVersionNumber = L"1.0.45";
  // The developer's definitions, read into the definitions registry first of all.
  static constexpr const wchar_t* kDeveloperDefinitions = L"xml/Developer.xml";

  // The web core lives as long as the game object.
  Velas3();
  ~Velas3() override;

  GameSettings* GetSettings() override { return &settings_; }
  void Update() override;
  void Configure(zs::Application2* application) override;
  void Draw(zs::Display* display) override;
  void HandleEvent(const zs::Event& event) override;
  // Copes with a game stopped part way through Configure or Start.
  void Shutdown() override;
  void Release() override { delete this; }
  void Start() override;
  void OnWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;

  Velas3Script* GetScript() const { return script_; }
  zs::RootItem* GetRoot() const { return root_; }
  zs::SoundSystemZS* GetSoundSystem() const { return soundSystem_; }
  zs::SoundDirector* GetSoundDirector() const { return soundDirector_; }
  bool IsDeveloperMode() const;
  // Milliseconds added to the game time of every frame (the scoring show's fast-forward).
  int32_t GetTimeOffset() const { return timeFilter_->GetTimeOffset(); }
  void SetTimeOffset(int32_t offset) { timeFilter_->SetTimeOffset(offset); }

  // The distributor named in "CFG/vendor.cfg", "Zuvo" when the file or the name is missing.
  static std::wstring ReadVendorName(zs::FileSystem* files);

 protected:
  // The main flow Start puts under the root (a test game may give one that boots nothing).
  virtual Velas3Script* CreateMainFlow();

 private:
  void CreateFramework();
  // The sound system and the sound director, published for the rest of the game.
  void CreateSound();
  void DeleteSound();
  void DefineVersionStrings();
  void HandleKey(const zs::Event& event);
  void FeedDeveloperSequence(int key);
  void ToggleFullScreen();
  void DrawExploded(zs::Display* display);

  Velas3Script* script_ = nullptr;  // owned
  int devKeyState_ = 0;
  GameSettings settings_;
  // The game's time offset lives in the filter, which every clock reading passes through.
  zs::RefPtr<SemiFixedCycleGameTimeFilter> timeFilter_;
  bool filterInstalled_ = false;
  bool updatedBefore_ = false;
  uint32_t previousFrameStart_ = 0;
  zs::Application2* application_ = nullptr;
  zs::ItemFactory* itemFactory_ = nullptr;
  zs::ModifierFactory* modifierFactory_ = nullptr;
  zs::RootItem* root_ = nullptr;
  zs::ResourceManager* resources_ = nullptr;
  zs::SoundSystemZS* soundSystem_ = nullptr;
  zs::SoundDirector* soundDirector_ = nullptr;
  bool installedSoundSeam_ = false;
};

// The main flow of the game the application runs, or null (before Start, after Shutdown, or
// when the application runs another game).
Velas3Script* GetGameScript();
// The settings (player list and options) of the game the application runs, or null.
GameSettings* GetGameSettings();
