/*
 * Runs the game on a Win32 window: Run configures and starts the game, MainLoop repeats FrameStep
 * until a pumped WM_QUIT ends it, and however the run ends, the game is shut down and released.
 * Window messages reach HandleWindowMessage through ApplicationWindowProc only after MainLoop
 * stores this object in the window's user data. Input messages become events in eventQueue, which
 * FrameStep hands to the game before its update and draw. In relative mouse mode the pointer is
 * held at the window centre and its offsets move virtualCursor, which mouse events then report.
 * InitDisplay must run before MainLoop, which takes its window from the display.
 */
#include "shell/ApplicationWin32.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <exception>

#include "platform/win32/WinMessageBox.h"
#include "platform/win32/WinShell.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/files/FileApi.h"
#include "platform/win32/files/InstanceLock.h"
#include "platform/win32/files/ShellFolders.h"
#include "platform/win32/threads/WinThread.h"
#include "platform/window/WinUser.h"
#include "shell/Exception.h"
#include "shell/Game.h"
#include "shell/KeyCode.h"
#include "shell/geometry/PointF.h"
#include "shell/system/DebugStream.h"
#include "shell/system/FrameClock.h"
#include "shell/system/Log.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// MainLoop sets this timer with no callback, so a WM_TIMER is posted every 40 ms and wakes the
// WaitMessage of an inactive frame step: a background game still steps about 25 times a second.
constexpr UINT_PTR kWakeTimerId = 1231;
constexpr UINT kWakeTimerMs = 40;
// Thrown with type error and flag -1, so ShowsBox decides by type and the player sees it in a
// message box.
const char kAlreadyRunning[] = "Only one game instance can be launched at the same time!";

// Loaded once, by the first window message that reaches HandleWindowMessage.
HCURSOR g_arrowCursor = nullptr;

const char* TypeName(int type) {
  switch (type) {
    case kExceptionUser: return "user";
    case kExceptionError: return "error";
    case kExceptionQuit: return "quit";
    default: return "unknown!!!";
  }
}

// A flag of 0 or 1 forces the box off or on; any other flag leaves it to the type. Example: flag
// -1 with kExceptionError shows a box; flag -1 with kExceptionUser or kExceptionQuit does not.
bool ShowsBox(const Exception& e) {
  if (e.flag == 0 || e.flag == 1) {
    return e.flag == 1;
  }
  return e.type != kExceptionUser && e.type != kExceptionQuit;
}

// The character a key message stands for under the current keyboard state, or 1 for none.
int CharacterOfKey(UINT scanCode) {
  UINT virtualKey = MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK);
  BYTE state[256];
  GetKeyboardState(state);
  HKL layout = GetKeyboardLayout(0);
  WORD translated[2] = {0, 0};
  // Only a single translated character counts: a dead key (negative), no character (0) or two
  // characters (2) all give 1.
  if (ToAsciiEx(virtualKey, scanCode, state, translated, 0, layout) != 1) {
    return 1;
  }
  char codePageText[8] = {};
  // The low word of the layout handle is its language id, used as the locale whose ANSI code page
  // decodes the byte; if that lookup fails, the system ANSI code page is used.
  LCID locale = LOWORD(reinterpret_cast<uintptr_t>(layout));
  UINT codePage = GetLocaleInfoA(locale, LOCALE_IDEFAULTANSICODEPAGE, codePageText, sizeof(codePageText)) > 0
                      ? static_cast<UINT>(std::strtoul(codePageText, nullptr, 10))
                      : GetACP();
  char byte = static_cast<char>(translated[0]);
  wchar_t wide[2] = {0, 0};
  if (MultiByteToWideChar(codePage, 0, &byte, 1, wide, 2) == 1) {
    return static_cast<int>(wide[0]);
  }
  return 1;
}

// A folder name from data must stay one plain folder below the documents folder.
bool IsPlainFolderName(const wchar_t* name) {
  // Rejects "." and "..", and any separator, colon or control character. Example: "Studio\Quest"
  // or "C:x" is refused, so the composed path cannot leave the documents folder.
  std::wstring text(name);
  if (text == L"." || text == L"..") {
    return false;
  }
  return std::none_of(text.begin(), text.end(), [](wchar_t c) {
    return c == L'\\' || c == L'/' || c == L':' || c < 32 || c == 127;
  });
}

// Mouse tracking ends once a hover or leave has been reported, so callers request it again after
// each of those messages and after each move.
void RequestTracking(HWND window, DWORD flags) {
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), flags, window, HOVER_DEFAULT};
  TrackMouseEvent(&track);
}

}  // namespace

ApplicationWin32::ApplicationWin32() = default;

// Members are destroyed after this body; messages sent to the window during that time go straight
// to DefWindowProc instead of touching half-destroyed state.
ApplicationWin32::~ApplicationWin32() { shuttingDown = true; }

void ApplicationWin32::CheckSingleInstance(const char* name) {
  switch (AcquireInstanceLock(name)) {
    case InstanceLockResult::kHeldElsewhere:
      throw Exception{kAlreadyRunning, kExceptionError, -1};
    case InstanceLockResult::kFailed:
      // Without a lock there is no proof of another instance: start anyway.
      LogLine(L"single-instance check skipped: the lock could not be made\n");
      break;
    case InstanceLockResult::kAcquired:
      break;
  }
}

void ApplicationWin32::InitDisplay(int width, int height, bool fullScreen, bool stretch) {
  if (!display.Init(width, height, fullScreen, stretch, false)) {
    throw Exception{"display initialization failed", kExceptionError, -1};
  }
  // Applies an overlay setting made before the display existed.
  display.SetDebugOverlay(debugOverlay);
  // The image loader creates its images on the display's device, so it is given the device only
  // after Init has made it.
  imageLoader.SetDevice(display.GetDevice());
  // A new size can leave the virtual cursor outside the screen; it is pulled back inside.
  ClampVirtualCursor();
}

void ApplicationWin32::SetDataLocation(const wchar_t* folder, const wchar_t* archiveName, const char* password) {
  std::wstring gameFolder;
  // A folder name of zero or one character counts as none, and the current directory is used
  // instead.
  if (folder != nullptr && std::wcslen(folder) > 1) {
    gameFolder = folder;
  } else {
    wchar_t current[MAX_PATH] = {};
    DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    // GetCurrentDirectoryW returns 0 on failure and the needed size when the path does not fit;
    // both cases leave the game folder empty.
    gameFolder = length > 0 && length < MAX_PATH ? std::wstring(current, length) : std::wstring();
  }
  fileSystem.SetGameFolder(gameFolder);
  // The same length rule: an archive name of one character or fewer opens no archive.
  if (archiveName != nullptr && std::wcslen(archiveName) > 1) {
    // The game goes on (loose files may stand in), but a player must learn why it shows nothing.
    ReportArchiveProblem(fileSystem.OpenArchive(archiveName, password), archiveName, gameFolder);
  }
}

void ApplicationWin32::ReportArchiveProblem(DataArchive::OpenResult result, const std::wstring& archiveName,
                                            const std::wstring& folder) {
  std::wstring shown = folder;
  // Backslashes are shown as forward slashes in the message text.
  std::replace(shown.begin(), shown.end(), L'\\', L'/');
  std::wstring problem;
  switch (result) {
    case DataArchive::OpenResult::kOpened:
      // An opened archive needs no message.
      return;
    case DataArchive::OpenResult::kMissing:
      problem = L" is missing from the game folder '" + shown + L"'";
      break;
    case DataArchive::OpenResult::kDamaged:
      problem = L" in the game folder '" + shown + L"' is damaged or not a zip archive";
      break;
    case DataArchive::OpenResult::kWrongPassword:
      problem = L" in the game folder '" + shown + L"' cannot be read: wrong password";
      break;
  }
  ShowFatalError(L"The game's data file " + archiveName + problem +
                 L": the game's pictures, texts and sounds cannot be loaded.");
}

void ApplicationWin32::SetUserFolder(const wchar_t* distributor, const wchar_t* gameName) {
  // Missing or one-character names clear the user folder, so nothing is read from or saved to it.
  if (distributor == nullptr || gameName == nullptr || std::wcslen(distributor) <= 1 ||
      std::wcslen(gameName) <= 1) {
    fileSystem.SetUserFolder(nullptr);
    return;
  }
  if (!IsPlainFolderName(distributor) || !IsPlainFolderName(gameName)) {
    LogLine(L"user folder: refused a distributor or game name that is not a plain folder name\n");
    fileSystem.SetUserFolder(nullptr);
    return;
  }
  wchar_t documents[MAX_PATH] = {};
  // TRUE asks the shell to create the folder if absent; CSIDL_COMMON_DOCUMENTS is the documents
  // folder shared by all users.
  if (!SHGetSpecialFolderPathW(nullptr, documents, CSIDL_COMMON_DOCUMENTS, TRUE) || documents[0] == 0) {
    // Without it the folder would lie at the root of the file system. The user folder stays
    // unset, so the player's files are neither read nor saved this run.
    LogLine(L"user folder: no documents folder (set HOME or XDG_DATA_HOME); the player's files are "
            L"neither read nor saved\n");
    return;
  }
  // Example: documents "C:\Users\Public\Documents", distributor "Studio" and game "Quest" give
  // "C:\Users\Public\Documents\Studio\Quest".
  std::wstring path = std::wstring(documents) + L"\\" + distributor + L"\\" + gameName;
  // Creates every missing folder on the path; the result is not checked, so a folder that already
  // exists is simply used.
  SHCreateDirectoryExW(nullptr, path.c_str(), nullptr);
  fileSystem.SetUserFolder(path.c_str());
}

void ApplicationWin32::GetCursorPosition(int& x, int& y) {
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  // GetCursorPos gives screen coordinates; they become window-client coordinates and then the
  // display's logical coordinates, truncated toward zero.
  ScreenToClient(display.GetWindow(), &cursor);
  PointF logical = display.ClientToLogical(PointF(static_cast<float>(cursor.x), static_cast<float>(cursor.y)));
  x = static_cast<int>(logical.x);
  y = static_cast<int>(logical.y);
}

void ApplicationWin32::SetDebugOverlay(bool on) {
  debugOverlay = on;
  display.SetDebugOverlay(on);
}

void ApplicationWin32::SetFullScreen(bool fullScreen) {
  // Keeps the current size and changes only the window mode.
  display.SetFullScreen(display.GetWidth(), display.GetHeight(), fullScreen);
}

void ApplicationWin32::SetScreenMode(int width, int height, bool fullScreen) {
  display.SetFullScreen(width, height, fullScreen);
}

void ApplicationWin32::SetWindowTitle(const std::wstring& title) { SetWindowTextW(display.GetWindow(), title.c_str()); }

void ApplicationWin32::OpenUrl(const std::wstring& url) {
  if (url.empty()) {
    return;
  }
  // Empty addresses are skipped above; the address is trimmed and handed to the shell's default
  // "open" action.
  ShellExecuteW(nullptr, L"open", TrimText(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// A null text marks the normal quit, which ReportException logs without a box.
void ApplicationWin32::RequestQuit() { throw Exception{nullptr, kExceptionQuit, -1}; }

// FrameStep notices the WM_QUIT while pumping and MainLoop then ends.
void ApplicationWin32::PostQuit() { PostQuitMessage(0); }

bool ApplicationWin32::Run(Game* theGame, int theShowCommand) {
  // Kept for GetMainThreadId.
  mainThreadId = GetCurrentThreadId();
  showCommand = theShowCommand;
  game = theGame;
  // Stays true when MainLoop returns normally after WM_QUIT.
  bool quit = true;
  try {
    game->Configure(this);
    game->Start();
    MainLoop();
  } catch (const Exception& exception) {
    ReportException(exception);
    // A quit exception ends the run as a quit; an error or user exception makes Run return false.
    quit = exception.type == kExceptionQuit;
  } catch (const std::exception& exception) {
    // Not the engine's own: still logged, and the game still shuts down (its shutdown saves).
    DebugStream() << "exception: unexpected : '" << exception.what() << "'";
    quit = false;
  } catch (...) {
    DebugStream() << "exception: unexpected : 'unknown'";
    quit = false;
  }
  // Shutdown has its own try, so an exception in it is logged and Release still runs.
  try {
    game->Shutdown();
  } catch (...) {
    DebugStream() << "exception: the game's shutdown failed";
  }
  game->Release();
  return quit;
}

void ApplicationWin32::ReportException(const Exception& exception) {
  // Every quit of the game leaves through its quit request: that is the normal end, not a fault.
  if (exception.type == kExceptionQuit && exception.text == nullptr) {
    DebugStream() << "quit requested";
    return;
  }
  // The report is cut at 1023 characters. Example: "display initialization failed" as an error
  // reads "error : 'display initialization failed'".
  char message[1024];
  std::snprintf(message, sizeof(message), "%s : '%s'", TypeName(exception.type),
                exception.text != nullptr ? exception.text : "empty");
  // A quit exception that carries text is logged here but shows a box only when its flag is 1.
  if (ShowsBox(exception)) {
    MessageBoxW(nullptr, NarrowToWide(message).c_str(), L"error", MB_ICONERROR | MB_OK);
  }
  DebugStream() << "exception: " << message;
}

void ApplicationWin32::MainLoop() {
  HWND window = display.GetWindow();
  // From here on ApplicationWindowProc finds this object in the user data and forwards messages to
  // HandleWindowMessage.
  SetWindowLongPtrW(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The wake timer that bounds WaitMessage in FrameStep.
  SetTimer(window, kWakeTimerId, kWakeTimerMs, nullptr);
  RequestTracking(window, TME_HOVER | TME_LEAVE);
  unsigned frameStart = 0;
  int lastSleep = 0;
  // Each step returns true only in the frame whose pump removed WM_QUIT.
  while (!FrameStep(true, frameStart, lastSleep)) {
  }
  KillTimer(window, kWakeTimerId);
}

bool ApplicationWin32::FrameStep(bool sleepAllowed, unsigned& frameStart, int& lastSleep) {
  // Blocks until a message arrives only when the game is inactive and its window is not in front;
  // the wake timer limits the wait to about 40 ms.
  if (sleepAllowed && !active && GetForegroundWindow() != display.GetWindow()) {
    WaitMessage();
  }
  bool quit = false;
  MSG message;
  // The whole queue is drained even after WM_QUIT is seen, and each message, WM_QUIT included, is
  // translated and dispatched.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    quit = quit || message.message == WM_QUIT;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The cursor is recentred before events go out, so the next move message measures its offset
  // from the centre.
  HoldCursorInPlace();
  DispatchQueuedEvents();
  // Pacing runs before update and draw, so the sleep separates the previous frame's drawing from
  // this frame's update.
  LimitFrameRate(sleepAllowed, frameStart, lastSleep);
  if (debugOverlay) {
    UpdateAndDrawWithOverlay(lastSleep);
  } else {
    game->Update();
    game->Draw(&display);
  }
  return quit;
}

// Only the events queued when the step began: what the game posts meanwhile waits a step.
void ApplicationWin32::DispatchQueuedEvents() {
  // The count is fixed first; the IsEmpty test stops early if a handler empties the queue.
  size_t count = eventQueue.Count();
  for (size_t i = 0; i < count && !eventQueue.IsEmpty(); ++i) {
    Event event = eventQueue.Oldest();
    eventQueue.RemoveOldest();
    game->HandleEvent(event);
  }
}

// Paced by the raw clock: the game-time filter holds time still within a frame.
void ApplicationWin32::LimitFrameRate(bool sleepAllowed, unsigned& frameStart, int& lastSleep) {
  // A cap of 0 or less skips pacing and leaves lastSleep at its previous value.
  if (frameRateCap <= 0) {
    return;
  }
  // Integer division: a cap of 60 gives 16 ms, about 62 frames a second; a cap above 1000 gives 0
  // and never sleeps.
  unsigned period = 1000u / static_cast<unsigned>(frameRateCap);
  unsigned deadline = frameStart + period;
  unsigned now = FrameClockMs();
  // The unsigned difference read as signed stays right when the millisecond clock wraps. Example:
  // frameStart 1000, period 16, now 1010 gives a 6 ms sleep; now 1020 gives -4 and no sleep.
  if (static_cast<int>(deadline - now) > 0) {
    // The wait never exceeds one period, even when frameStart lies in the future.
    lastSleep = static_cast<int>(std::min(deadline - now, period));
    if (sleepAllowed) {
      Sleep(static_cast<DWORD>(lastSleep));
    }
  } else {
    lastSleep = 0;
  }
  // Taken after the sleep, so the next deadline counts the next frame's own work against the
  // period.
  frameStart = FrameClockMs();
}

void ApplicationWin32::UpdateAndDrawWithOverlay(int lastSleep) {
  // Function statics: the counts are shared by every call and survive overlay off and on.
  static int frames = 0;
  static int framesPerSecond = 0;
  static unsigned resetTime = 0;
  ++frames;
  unsigned now = FrameClockMs();
  // Frames are counted until more than 1000 ms have passed since the last reset; that count
  // becomes the shown rate. The first reset comes on the first overlay frame, since resetTime
  // starts at 0.
  if (now - resetTime > 1000u) {
    framesPerSecond = frames;
    frames = 0;
    resetTime = now;
  }
  wchar_t text[256];
  std::swprintf(text, 256, L"fps: %d mouse: %d %d (ls:%d)", framesPerSecond, static_cast<int>(virtualCursor.x),
                static_cast<int>(virtualCursor.y), lastSleep);
  std::wstring overlay = text;
  // Update and draw are timed apart with the raw millisecond clock.
  unsigned start = FrameClockMs();
  game->Update();
  overlay += L"\n Cycle time ms: " + std::to_wstring(FrameClockMs() - start);
  start = FrameClockMs();
  game->Draw(&display);
  overlay += L"\n Render time ms: " + std::to_wstring(FrameClockMs() - start);
  int x = 0, y = 0;
  GetCursorPosition(x, y);
  overlay += L"\n cursor pos: " + std::to_wstring(x) + L", " + std::to_wstring(y);
  display.SetOverlayText(overlay);
}

bool ApplicationWin32::IsPointerRelative() {
  // Relative when asked for, or when a hidden cursor is in full screen on more than one monitor;
  // ShouldHoldCursor applies the same test only while active.
  return relativeMouse || (!cursorVisible && display.IsFullScreen() && GetSystemMetrics(SM_CMONITORS) > 1);
}

bool ApplicationWin32::ShouldHoldCursor() {
  return active && !cursorVisible &&
         (relativeMouse || (display.IsFullScreen() && GetSystemMetrics(SM_CMONITORS) > 1));
}

POINT ApplicationWin32::WindowCentre() {
  RECT rect{0, 0, 0, 0};
  GetWindowRect(display.GetWindow(), &rect);
  // GetWindowRect gives screen coordinates, matching GetCursorPos in the callers.
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ApplicationWin32::HoldCursorInPlace() {
  if (!ShouldHoldCursor()) {
    return;
  }
  POINT centre = WindowCentre();
  POINT cursor;
  GetCursorPos(&cursor);
  // The cursor is moved only when it has left the centre.
  if (cursor.x != centre.x || cursor.y != centre.y) {
    SetCursorPos(centre.x, centre.y);
  }
}

void ApplicationWin32::ClampVirtualCursor() {
  // Inclusive range: with a 800-wide display, x ends between 0 and 800.
  virtualCursor.x = std::clamp<LONG>(virtualCursor.x, 0, display.GetWidth());
  virtualCursor.y = std::clamp<LONG>(virtualCursor.y, 0, display.GetHeight());
}

void ApplicationWin32::SetRelativeMouse(bool relative) {
  // Nothing changes in full screen or when the mode is already the one asked for.
  if (relative == relativeMouse || display.IsFullScreen()) {
    return;
  }
  relativeMouse = relative;
  HWND window = display.GetWindow();
  if (relative) {
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    // The virtual cursor starts where the pointer was, in client coordinates, before the pointer
    // is held at the centre.
    virtualCursor = cursor;
    ClampVirtualCursor();
    SetForegroundWindow(window);
    HoldCursorInPlace();
  } else {
    // Leaving relative mode puts the system pointer back where the virtual cursor was.
    POINT cursor = virtualCursor;
    ClientToScreen(window, &cursor);
    SetCursorPos(cursor.x, cursor.y);
  }
}

// Logical pointer position of a mouse message; while relative, the virtual cursor (moved by the
// pointer's offset from the window centre when addOffset).
void ApplicationWin32::PointerPosition(LPARAM lparam, bool addOffset, int& x, int& y) {
  if (IsPointerRelative()) {
    if (addOffset) {
      POINT centre = WindowCentre();
      POINT cursor;
      GetCursorPos(&cursor);
      // Example: centre (400, 300) and pointer (405, 298) move the virtual cursor by (+5, -2); the
      // next frame step recentres the pointer.
      virtualCursor.x += cursor.x - centre.x;
      virtualCursor.y += cursor.y - centre.y;
      ClampVirtualCursor();
    }
    x = virtualCursor.x;
    y = virtualCursor.y;
    return;
  }
  // Mouse messages carry client coordinates as signed words, so positions left of or above the
  // window come out negative.
  PointF logical = display.ClientToLogical(
      PointF(static_cast<float>(GET_X_LPARAM(lparam)), static_cast<float>(GET_Y_LPARAM(lparam))));
  x = static_cast<int>(logical.x);
  y = static_cast<int>(logical.y);
}

void ApplicationWin32::OnKeyMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Keys without a key code post no event.
  int keyCode = KeyCodeFromVirtualKey(static_cast<int>(wparam));
  if (keyCode == kKeyNone) {
    return;
  }
  // Bits 16 to 23 of the key message hold its scan code.
  int scanCode = static_cast<int>((static_cast<uintptr_t>(lparam) >> 16) & 0xFF);
  int character = CharacterOfKey(static_cast<UINT>(scanCode));
  if (message == WM_KEYDOWN) {
    eventQueue.PostKeyDown(keyCode, scanCode, character);
  } else {
    eventQueue.PostKeyUp(keyCode, scanCode, character);
  }
}

void ApplicationWin32::OnButtonMessage(HWND window, int button, bool down, LPARAM lparam) {
  // Capture on press keeps the release coming to this window even when the pointer is outside it;
  // the release frees it. Buttons: 1 left, 2 middle, 3 right.
  SetFocus(window);
  int x = 0, y = 0;
  PointerPosition(lparam, false, x, y);
  if (down) {
    eventQueue.PostButtonDown(button, x, y);
    SetCapture(window);
  } else {
    eventQueue.PostButtonUp(button, x, y);
    ReleaseCapture();
  }
}

// Input messages that become events; true when the message is consumed.
bool ApplicationWin32::HandleInputMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      OnKeyMessage(message, wparam, lparam);
      // Returning false lets the game's window hook and DefWindowProc see the message as well.
      return false;
    case WM_CHAR: {
      int character = LOWORD(wparam);
      int scanCode = static_cast<int>((static_cast<uintptr_t>(lparam) >> 16) & 0xFF);
      // The character code itself is also mapped through KeyCodeFromVirtualKey as a key code.
      eventQueue.PostCharacter(KeyCodeFromVirtualKey(character), scanCode, character);
      return false;
    }
    case WM_MOUSEMOVE: {
      int x = 0, y = 0;
      PointerPosition(lparam, true, x, y);
      eventQueue.PostMotion(x, y);
      // Tracking is requested again on every move, since a hover or leave ends it.
      RequestTracking(window, TME_HOVER | TME_LEAVE);
      return false;
    }
    case WM_LBUTTONDOWN: OnButtonMessage(window, 1, true, lparam); return false;
    case WM_MBUTTONDOWN: OnButtonMessage(window, 2, true, lparam); return false;
    case WM_RBUTTONDOWN: OnButtonMessage(window, 3, true, lparam); return false;
    case WM_LBUTTONUP: OnButtonMessage(window, 1, false, lparam); return false;
    case WM_MBUTTONUP: OnButtonMessage(window, 2, false, lparam); return false;
    case WM_RBUTTONUP: OnButtonMessage(window, 3, false, lparam); return false;
    case WM_MOUSEWHEEL:
      // One step per message whatever the delta: a turn toward the user posts 1, away posts -1.
      // Returning true keeps the wheel from the game's hook and DefWindowProc.
      eventQueue.PostWheel(static_cast<SHORT>(HIWORD(wparam)) < 0 ? 1 : -1);
      return true;
    case WM_MOUSEHOVER:
      eventQueue.PostMouseHover();
      // After a hover only leaving is tracked, and after a leave only hovering, until a move
      // requests both again.
      RequestTracking(window, TME_LEAVE);
      return false;
    case WM_MOUSELEAVE:
      eventQueue.PostMouseLeave();
      RequestTracking(window, TME_HOVER);
      return false;
    case WM_POWERBROADCAST:
      if (wparam == PBT_APMBATTERYLOW) {
        eventQueue.PostPower();
      }
      return false;
    default:
      return false;
  }
}

LRESULT ApplicationWin32::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Set by the destructor; from then on messages take the default path only.
  if (shuttingDown) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (g_arrowCursor == nullptr) {
    g_arrowCursor = LoadCursorW(nullptr, IDC_ARROW);
  }
  switch (message) {
    case WM_ACTIVATE: {
      // A window activated while minimized (high word non-zero) counts as inactive; an event is
      // posted only when the state changes.
      bool nowActive = LOWORD(wparam) != WA_INACTIVE && HIWORD(wparam) == 0;
      if (nowActive != active) {
        active = nowActive;
        eventQueue.PostActivation(active);
      }
      // Activation returns here, so neither the game's hook nor DefWindowProc sees it.
      return 0;
    }
    case WM_CLOSE:
      eventQueue.PostQuit();  // the game decides whether and when to close
      return 0;
    case WM_SETCURSOR:
      if (eventQueue.IsMouseInside()) {
        // Mode 0 shows the arrow or no cursor; in mode 1 a hidden cursor leaves the cursor as it
        // is.
        if (cursorMode == 0) {
          SetCursor(cursorVisible ? g_arrowCursor : nullptr);
        } else if (cursorVisible) {
          // The device draws its own cursor image in place of the system one.
          SetCursor(nullptr);
          if (display.GetDevice() != nullptr) {
            display.GetDevice()->ShowCursor(TRUE);
          }
        }
      }
      break;
    case WM_NCMOUSEMOVE:
      // Over the title bar and frame the arrow is always shown.
      SetCursor(g_arrowCursor);
      break;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (wparam == static_cast<WPARAM>(VK_MENU) || wparam == static_cast<WPARAM>(VK_LMENU) ||
          wparam == static_cast<WPARAM>(VK_RMENU)) {
        return 0;  // Alt alone never opens the system menu
      }
      break;
    case WM_SYSCHAR:
      // System characters reach neither the game's hook nor DefWindowProc.
      return 0;
    default:
      if (HandleInputMessage(window, message, wparam, lparam)) {
        return 0;
      }
      break;
  }
  // Before Run has stored a game, messages go only to DefWindowProc.
  if (game != nullptr) {
    game->OnWindowMessage(window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

ApplicationWin32* GetApplication() {
  // A function-local static: built on the first call and destroyed at process exit.
  static ApplicationWin32 application;
  return &application;
}

Game* GetGame() { return GetApplication()->GetGame(); }

void ShowSystemCursor(bool visible) { GetApplication()->SetCursorVisible(visible); }

// The last pointer position the event queue recorded, not the live cursor.
void GetLastMousePosition(int& x, int& y) { GetApplication()->GetEventQueue()->GetLastPosition(x, y); }

}  // namespace zs

LRESULT ApplicationWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LONG_PTR userData = GetWindowLongPtrW(window, GWL_USERDATA);
  // Messages arrive before MainLoop stores the pointer; those, and any window whose user data
  // names something else, get the default procedure.
  if (userData != 0 && userData == reinterpret_cast<LONG_PTR>(zs::GetApplication())) {
    return zs::GetApplication()->HandleWindowMessage(window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}
