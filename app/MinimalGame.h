// The game object until the real one exists: it configures the application (window, data.zip,
// user folder, options and player list), sets up the item framework as the game does (root item,
// resource manager, factories, game-time filter), builds the demo screen from the data's XML
// script under the root and hands it the frames and the input.
#pragma once

#include <string>

#include "game/SemiFixedCycleGameTimeFilter.h"
#include "shell/Game.h"
#include "shell/OptionList.h"
#include "shell/PlayerList.h"
#include "shell/RefCounter.h"

namespace zs {
class ItemFactory;
class ModifierFactory;
class ResourceManager;
class RootItem;
}  // namespace zs

class DemoClickHandler;

class MinimalGame : public zs::Game {
 public:
  // The resource group and the screen script the demo starts with.
  static constexpr const wchar_t* kResourceGroup = L"xml/Resources.xml:appResources";
  static constexpr const wchar_t* kDemoScreenScript = L"xml/DemoScreen.xml:demoScreen";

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
  DemoClickHandler* GetClickHandler() const { return clickHandler_; }

 private:
  std::wstring ReadVendorName();
  void LoadSettings();
  void CreateFramework();
  void DefineVersionStrings();

  zs::Application2* application_ = nullptr;
  zs::OptionList options_;
  zs::PlayerList players_;
  zs::ItemFactory* itemFactory_ = nullptr;
  zs::ModifierFactory* modifierFactory_ = nullptr;
  zs::RootItem* root_ = nullptr;
  zs::ResourceManager* resources_ = nullptr;
  DemoClickHandler* clickHandler_ = nullptr;  // owned by the root
  zs::RefPtr<SemiFixedCycleGameTimeFilter> timeFilter_;
};
