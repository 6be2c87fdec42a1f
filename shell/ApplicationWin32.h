// The application over the window layer: owns the display, the event queue and the files, turns
// window messages into events and runs the game's frame loop.
#pragma once

#include "platform/win32/WinTypes.h"
#include "render/DisplayDX.h"
#include "render/images/ImageLoaderDX.h"
#include "shell/Application2.h"
#include "shell/EventQueue.h"
#include "shell/files/FileSystemWin32.h"

// The window procedure of the game window's class: forwards to the application once the window's
// user data names it.
LRESULT ApplicationWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace zs {

struct Exception;

class ApplicationWin32 : public Application2 {
 public:
  ApplicationWin32();
  ~ApplicationWin32() override;
  ApplicationWin32(const ApplicationWin32&) = delete;
  ApplicationWin32& operator=(const ApplicationWin32&) = delete;

  void CheckSingleInstance(const char* name) override;
  void InitDisplay(int width, int height, bool fullScreen, bool stretch) override;
  void SetDataLocation(const wchar_t* folder, const wchar_t* archiveName, const char* password) override;
  void SetUserFolder(const wchar_t* distributor, const wchar_t* gameName) override;
  DisplayDX* GetDisplay() override { return &display; }
  Game* GetGame() override { return game; }
  ImageLoaderDX* GetImageLoader() override { return &imageLoader; }
  EventQueue* GetEventQueue() override { return &eventQueue; }
  FileSystemWin32* GetFileSystem() override { return &fileSystem; }
  int GetMainThreadId() override { return static_cast<int>(mainThreadId); }
  int GetFrameRateCap() override { return frameRateCap; }
  int GetShowCommand() override { return showCommand; }
  bool IsFullScreen() override { return display.IsFullScreen(); }
  void GetCursorPosition(int& x, int& y) override;
  void SetDebugOverlay(bool on) override;
  void SetFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }
  void SetFullScreen(bool fullScreen) override;
  void SetScreenMode(int width, int height, bool fullScreen) override;
  void SetWindowTitle(const std::wstring& title) override;
  void SetRelativeMouse(bool relative) override;
  void SetCursorVisible(bool visible) override { cursorVisible = visible; }
  bool IsCursorVisible() const { return cursorVisible; }
  void OpenUrl(const std::wstring& url) override;
  void SetCursorMode(int mode) override { cursorMode = mode; }
  void RequestQuit() override;
  void PostQuit() override;
  bool FrameStep(bool sleepAllowed, unsigned& frameStart, int& lastSleep) override;

  // Configures and starts the game, runs the loop until quit, reports a fatal error, and always
  // shuts the game down and releases it. True when the game ended by quitting; false when an
  // error ended it, so that the program's exit status can tell.
  bool Run(Game* game, int showCommand);
  void MainLoop();
  LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  void ReportException(const Exception& exception);
  void ReportArchiveProblem(DataArchive::OpenResult result, const std::wstring& archiveName, const std::wstring& folder);
  void DispatchQueuedEvents();
  void LimitFrameRate(bool sleepAllowed, unsigned& frameStart, int& lastSleep);
  void UpdateAndDrawWithOverlay(int lastSleep);
  bool IsPointerRelative();
  bool ShouldHoldCursor();
  POINT WindowCentre();
  void HoldCursorInPlace();
  void ClampVirtualCursor();
  void PointerPosition(LPARAM lparam, bool addOffset, int& x, int& y);
  bool HandleInputMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void OnKeyMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void OnButtonMessage(HWND window, int button, bool down, LPARAM lparam);

  // Members in the order the application builds them (and the reverse of their destruction).
  DisplayDX display{ApplicationWindowProc};
  ImageLoaderDX imageLoader;
  EventQueue eventQueue;
  FileSystemWin32 fileSystem;
  bool relativeMouse = false;
  POINT virtualCursor{0, 0};
  bool cursorVisible = true;
  int cursorMode = 0;
  bool active = true;
  bool shuttingDown = false;
  bool debugOverlay = false;
  int showCommand = 0;
  Game* game = nullptr;
  int frameRateCap = 0;
  DWORD mainThreadId = 0;
};

// The process's one application, built on first use.
ApplicationWin32* GetApplication();
Game* GetGame();
void ShowSystemCursor(bool visible);

}  // namespace zs
