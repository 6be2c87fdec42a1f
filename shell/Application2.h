// The application interface: the process's one owner of the display, the event queue and the
// files, driving one game object frame by frame.
#pragma once

#include <string>

namespace zs {

class Display;
class EventQueue;
class FileSystemWin32;
class Game;
class ImageLoaderDX;

class Application2 {
 public:
  virtual ~Application2() = default;
  // Throws "already running" when another live process of the same user holds the name.
  virtual void CheckSingleInstance(const char* name) = 0;
  // Throws "display initialization failed" when no window and device could be made.
  virtual void InitDisplay(int width, int height, bool fullScreen, bool stretch) = 0;
  virtual void SetDataLocation(const wchar_t* folder, const wchar_t* archiveName, const char* password) = 0;
  virtual void SetUserFolder(const wchar_t* distributor, const wchar_t* gameName) = 0;
  virtual Display* GetDisplay() = 0;
  virtual Game* GetGame() = 0;
  virtual ImageLoaderDX* GetImageLoader() = 0;
  virtual EventQueue* GetEventQueue() = 0;
  virtual FileSystemWin32* GetFileSystem() = 0;
  virtual int GetMainThreadId() = 0;
  virtual int GetFrameRateCap() = 0;
  virtual int GetShowCommand() = 0;
  virtual bool IsFullScreen() = 0;
  // The system cursor in logical coordinates.
  virtual void GetCursorPosition(int& x, int& y) = 0;
  virtual void SetDebugOverlay(bool on) = 0;
  // 0 or less: no limit.
  virtual void SetFrameRateCap(int framesPerSecond) = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual void SetScreenMode(int width, int height, bool fullScreen) = 0;
  virtual void SetWindowTitle(const std::wstring& title) = 0;
  virtual void SetRelativeMouse(bool relative) = 0;
  // Takes effect at the next cursor message.
  virtual void SetCursorVisible(bool visible) = 0;
  virtual void OpenUrl(const std::wstring& url) = 0;
  // 0 the system arrow, 1 the display device's cursor image.
  virtual void SetCursorMode(int mode) = 0;
  // Throws the quit exception: Run logs it and shuts the game down.
  virtual void RequestQuit() = 0;
  // The next frame step that pumps the quit message reports quit.
  virtual void PostQuit() = 0;
  virtual bool FrameStep(bool sleepAllowed, unsigned& frameStart, int& lastSleep);
};

}  // namespace zs
