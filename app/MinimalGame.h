// The game object until the real one exists: a window of the game's size and title showing the
// demo scene (images and a line of text from data.zip), that quits when asked to close. It reads its data from data.zip and keeps the player's
// options and player list in the user folder.
#pragma once

#include <string>

#include "app/DemoScene.h"
#include "shell/Game.h"
#include "shell/OptionList.h"
#include "shell/PlayerList.h"

class MinimalGame : public zs::Game {
 public:
  GameSettings* GetSettings() override { return nullptr; }
  void Update() override {}
  void Configure(zs::Application2* application) override;
  void Draw(zs::Display* display) override;
  void HandleEvent(const zs::Event& event) override;
  void Shutdown() override {}
  void Release() override { delete this; }
  void Start() override;
  void OnWindowMessage(HWND, UINT, WPARAM, LPARAM) override {}

 private:
  std::wstring ReadVendorName();
  void LoadSettings();

  zs::Application2* application_ = nullptr;
  zs::OptionList options_;
  zs::PlayerList players_;
  DemoScene scene_;
};
