// What the game flow needs of the libraries built above it (runway, scoring show, design
// studio): each installs its operations at start-up. Without them the game has none of their
// items.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zs {
class Item;
class XmlData;
}  // namespace zs

class GameMode;
class Velas3Script;

struct GameServices {
  // The scoring show's items by class name; null for names it does not know.
  std::function<zs::Item*(const std::wstring& type, zs::XmlData* xml)> createScoringItem;
  // The runway: starts a runway level's mode under the main flow, and registers the runway's
  // resources and constants once on the boot loader thread.
  std::function<void(Velas3Script& flow)> startRunway;
  std::function<void()> registerRunwayResources;
  // The scoring show: starts the show over the runway mode with the given priority (under the main
  // flow's screen, or beside the runway without one) and hands it the runway's sent models;
  // registers the show's resources and constants once at boot.
  std::function<GameMode*(GameMode& runway, int32_t priority)> startScoringShow;
  std::function<void()> registerScoringShowResources;
  // The running show (null when none), and its end without results when the player quits.
  std::function<GameMode*()> scoringShow;
  std::function<void()> quitScoringShow;
  // The older scoring screen, which the runway starts instead while "WIP_ScoringMode2" is false:
  // its start over the runway mode, the running one (null when none) and its quit.
  std::function<GameMode*(GameMode& runway, int32_t priority)> startOlderScoringShow;
  std::function<GameMode*()> olderScoringShow;
  std::function<void()> quitOlderScoringShow;
  // The design studio: starts the clothing editor's mode under the main flow.
  std::function<void(Velas3Script& flow)> startClothingEditor;
  // Registers the clothing editor's and its warnings' resources once on the boot loader thread.
  std::function<void()> registerClothingEditorResources;
  // The special designer mode: starts it under the main flow; registers its resources and loads
  // the designer helper library once at boot; whether it is open (neither shutting down nor
  // ended); the layering swap keys on its model.
  std::function<void(Velas3Script& flow)> startSpecialDesigner;
  std::function<void()> registerSpecialDesignerResources;
  std::function<bool()> specialDesignerOpen;
  std::function<void()> swapLayersTopBottom;
  std::function<void()> swapLayersBottomShoes;
  std::function<void()> swapLayersShoesOnePiece;
  std::function<void()> swapLayersTopAccessory;
  std::function<void()> swapLayersOnePieceAccessory;
};

// Replaces the installed services; empty members stay unanswered.
void InstallGameServices(const GameServices& services);
const GameServices& GetGameServices();
