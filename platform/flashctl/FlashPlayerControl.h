// The outside Flash control library as the movie host library calls it: class registration,
// the version in use, the event listener, and the window class "FlashPlayerControl" with its
// control messages. Every message is sent as SendMessageW(window, message, 0, &record); the record
// holds the message's values followed by a result code the control fills (negative: failure).
// This stand-in cannot play Flash: it reads the movie's header for size, rate and length and
// renders placeholder frames (the background colour and a progress pattern) at that rate.
#pragma once

#include "platform/window/WinUser.h"

using VARIANT_BOOL = int16_t;  // -1 true, 0 false
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr const wchar_t* kFlashPlayerControlClass = L"FlashPlayerControl";

// Registers the window class on the Flash installed on the machine.
BOOL RegisterFlashWindowClass();
// Registers the window class on a Flash control image held in memory (copied; any size > 0).
BOOL RegisterFlashWindowClassEx(LPVOID image, DWORD size);
// Undoes one registration; the class goes away with the last one.
BOOL UnregisterFlashWindowClass();
// The version of the Flash in use: major version in bits 24 to 31.
DWORD GetUsingFlashVersion();

// Receives the control's notifications for one window, with the user value given at installation.
using FpcEventListener = void (*)(HWND window, LPARAM user, NMHDR* notification);
void FPCSetEventListener(HWND window, FpcEventListener listener, LPARAM user);

// Notification codes.
constexpr UINT FPCN_UPDATE_RECT = 0x12FD;  // part of the picture changed
constexpr UINT FPCN_PAINT = 0x13F7;        // a new frame: FpcPaintNotify
struct FpcPaintNotify {
  NMHDR hdr;
  // The frame's first byte: width x height 32-bit pixels, blue lowest, rows bottom up.
  const BYTE* pixels;
};

// Control messages.
constexpr UINT FPCM_PLAY = 0x1503;
constexpr UINT FPCM_STOP = 0x1504;
constexpr UINT FPCM_BACK = 0x1505;
constexpr UINT FPCM_FORWARD = 0x1506;
constexpr UINT FPCM_REWIND = 0x1507;
constexpr UINT FPCM_GOTOFRAME = 0x1509;
constexpr UINT FPCM_GET_FRAMENUM = 0x150A;
constexpr UINT FPCM_ISPLAYING = 0x150B;
constexpr UINT FPCM_GET_TOTALFRAMES = 0x1530;
constexpr UINT FPCM_PUT_QUALITY = 0x1533;
constexpr UINT FPCM_PUT_BACKGROUNDCOLOR = 0x1539;
constexpr UINT FPCM_GET_BACKGROUNDCOLOR = 0x153A;
constexpr UINT FPCM_PUT_LOOP = 0x153B;
constexpr UINT FPCM_GET_LOOP = 0x153C;
constexpr UINT FPCM_PUT_MOVIE = 0x153E;
constexpr UINT FPCM_PUT_BASE = 0x156A;
constexpr UINT FPCM_PUT_SCRIPTACCESS = 0x156E;
// Returns a new bitmap (HBITMAP as the result, owned by the caller) of the current frame at the
// window's size, 32 bits per pixel, rows bottom up; null when there is nothing to show.
constexpr UINT FPCM_GET_FRAME_BITMAP = 0x1404;

// One record per message.
struct FpcPutBaseRecord {
  LPCWSTR base;
  HRESULT result;
};
struct FpcPutScriptAccessRecord {
  LPCWSTR access;  // "always", "sameDomain" or "never"
  HRESULT result;
};
struct FpcPutMovieRecord {
  LPCWSTR path;
  HRESULT result;
};
struct FpcPutQualityRecord {
  int quality;  // 0 low, 1 high, 2 auto low, 3 auto high
  HRESULT result;
};
struct FpcPlayRecord {
  HRESULT result;
};
struct FpcStopRecord {
  HRESULT result;
};
struct FpcBackRecord {
  HRESULT result;
};
struct FpcForwardRecord {
  HRESULT result;
};
struct FpcRewindRecord {
  HRESULT result;
};
struct FpcGotoFrameRecord {
  int frame;
  HRESULT result;
};
struct FpcGetFrameNumRecord {
  int frame;
  HRESULT result;
};
struct FpcIsPlayingRecord {
  VARIANT_BOOL playing;
  HRESULT result;
};
struct FpcGetTotalFramesRecord {
  int frames;
  HRESULT result;
};
struct FpcPutBackgroundColorRecord {
  int color;  // red << 16 | green << 8 | blue
  HRESULT result;
};
struct FpcGetBackgroundColorRecord {
  int color;
  HRESULT result;
};
struct FpcPutLoopRecord {
  VARIANT_BOOL loop;
  HRESULT result;
};
struct FpcGetLoopRecord {
  VARIANT_BOOL loop;
  HRESULT result;
};

constexpr HRESULT FPC_OK = 0;
constexpr HRESULT FPC_FAIL = static_cast<HRESULT>(0x80004005u);
