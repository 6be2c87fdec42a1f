/*
 * Holds the welcome label and two link buttons as embedded members and adds them to itself as
 * children. Build loads the menu resources and the player list, then adds each button only when
 * its link loads. UpdateWelcome reloads the label's properties and appends the current player's
 * name; it runs again on the update event.
 */
#include "game/menus/MainMenu.h"

#include "framework/TypeIds.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameSettings.h"
#include "game/Velas3.h"
#include "shell/Event.h"

MainMenu::MainMenu() : Item(L"MainMenu") {}

// The embedded items leave the tree before they go.
MainMenu::~MainMenu() {
  // Only children still parented here are removed, since a button whose link did not load was
  // never added.
  for (zs::Item* child : {static_cast<zs::Item*>(&distributorButton_), static_cast<zs::Item*>(&hostButton_),
                          static_cast<zs::Item*>(&welcomeLabel_)}) {
    if (child->GetParent() == this) RemoveChild(child);
  }
}

bool MainMenu::IsKindOf(int32_t typeId) const { return typeId == zs::kTypeMainMenu || Item::IsKindOf(typeId); }

bool MainMenu::HasCurrentPlayer() const {
  GameSettings* settings = GetGameSettings();
  return settings && !settings->Players().GetCurrentPlayerName().empty();
}

void MainMenu::Build() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) resources->LoadResources(L"cfg/menu.xml:resources");
  if (GameSettings* settings = GetGameSettings()) settings->Players().Load();
  AddChild(&welcomeLabel_);
  UpdateWelcome();
  if (hostButton_.LoadHostLink()) AddChild(&hostButton_);
  if (distributorButton_.LoadDistLink()) AddChild(&distributorButton_);
}

void MainMenu::UpdateWelcome() {
  welcomeLabel_.LoadProperties(L"cfg/menu.xml:WelcomeLabelProps");
  GameSettings* settings = GetGameSettings();
  const std::wstring name = settings ? settings->Players().GetCurrentPlayerName() : std::wstring();
  // With no current player the label keeps only what its properties set.
  if (name.empty()) return;
  zs::ResourceManager* resources = zs::GetResourceManager();
  welcomeLabel_.SetText((resources ? resources->GetString(L"WelcomeString1", L"") : std::wstring()) + name);
}

bool MainMenu::HandleEvent(zs::Event& event) {
  if (event.GetEventType() == kEventUpdateWelcome) UpdateWelcome();
  return Item::HandleEvent(event);
}
