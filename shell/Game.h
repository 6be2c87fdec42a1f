// The game object the application drives: configured and started once, then given the events,
// an update and a draw every frame, and finally shut down and released.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

class GameSettings;

namespace zs {

class Application2;
class Display;
struct Event;

class Game {
 public:
  virtual ~Game() = default;
  virtual GameSettings* GetSettings() = 0;
  virtual void Update() = 0;
  // Through the application's operations; a fatal failure leaves as a thrown zs::Exception.
  virtual void Configure(Application2* application) = 0;
  virtual void Draw(Display* display) = 0;
  virtual void HandleEvent(const Event& event) = 0;
  // Must cope with a game that was only partly configured or started.
  virtual void Shutdown() = 0;
  // Deletes the game object.
  virtual void Release() = 0;
  virtual void Start() = 0;
  // Every window message the application does not consume; the result is ignored.
  virtual void OnWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  virtual std::wstring GetText(const std::wstring& key);
  // The game's own name; empty unless a game gives one.
  virtual std::wstring GetName();
};

}  // namespace zs

// Allocates and constructs the program's game object.
zs::Game* CreateGame();
