// The interfaces shared by the game and the movie host library (libzuvoflash.so, "zuvoflash.dll"):
// the communicator that makes movie windows, the movie window, and the frame callback. Their
// slot order is fixed across the library boundary, so they declare no virtual destructor: each
// object is given back through its own Release, and each side frees only its own memory.
#pragma once

#include "platform/win32/WinTypes.h"

// Receives one frame: the address of its top row's first pixel, its size, 4 bytes per pixel
// (blue lowest), the step from one row to the next (negative: rows are stored bottom up) and the
// user value given to FlashWnd::Create. The pixels are valid only during the call.
using FrameCallback = void (*)(const BYTE* pixels, int width, int height, int bytesPerPixel, int pitch,
                               void* user);

class FlashWnd {
 public:
  virtual void Release() = 0;
  virtual bool Create(HWND parent, int width, int height, LPCWSTR moviePath, LPCWSTR basePath,
                      FrameCallback callback, void* user) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Asks for the current frame at most once per 40 ms and hands it to the callback inside this call.
  virtual void UpdateFrame() = 0;
  virtual void Rewind() = 0;
  virtual void GoForward() = 0;
  virtual void GoBackward() = 0;
  virtual void GotoFrame(int frame) = 0;
  virtual void GetBackgroundColor(int* red, int* green, int* blue) = 0;
  virtual int GetIntValue() = 0;
  virtual bool GetFlag() = 0;
  virtual int GetIntValue2() = 0;
  virtual bool IsPlaying() = 0;
  virtual void SetFlag(bool flag) = 0;
  virtual void SetBackgroundColor(int red, int green, int blue) = 0;
  virtual void SetMode(int mode) = 0;
  // Every frame delivered afterwards has this size.
  virtual void SetDimension(int width, int height) = 0;

 protected:
  ~FlashWnd() = default;
};

class FlashCommunicator {
 public:
  virtual FlashWnd* CreateWnd() = 0;
  virtual void Release() = 0;
  // True when the Flash control in use is version 8 or later.
  virtual bool IsFlashAvailable() = 0;

 protected:
  ~FlashCommunicator() = default;
};

// The library's one export; the argument is not read (the game passes 101).
using CreateFlashCommunicatorProc = FlashCommunicator* (*)(int);
constexpr const char* kCreateFlashCommunicatorName = "CreateFlashCommunicator";
