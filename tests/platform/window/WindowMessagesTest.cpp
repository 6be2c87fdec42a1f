// The window layer headless: windows, the message pump and SDL input turned into window messages.
#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>
#include <vector>

#include "platform/window/InputInjection.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WinUser.h"
#include "tests/support/TestWindowClass.h"

namespace {

// Every message the window procedure receives, in arrival order. SetUp clears it after pumping
// creation traffic, so each test counts only its own messages. Only the thread that dispatches
// pushes to it; other threads only post.
std::vector<MSG> g_seen;

// Records a copy of each message (time zero, empty point), then hands it to DefWindowProcW, so
// default handling still runs, such as WM_CLOSE destroying the window.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  g_seen.push_back(MSG{window, message, wparam, lparam, 0, {}});
  return DefWindowProcW(window, message, wparam, lparam);
}

class WindowLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The class must be registered with the recording procedure before CreateWindowExW names it.
    ASSERT_TRUE(zs::test::RegisterTestWindowClass(L"LayerTest", RecordingProc));
    window = CreateWindowExW(0, L"LayerTest", L"test", WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 20, 320,
                             240, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Pumping and then clearing drops the messages from creation and showing, so counts in the
    // tests start at zero.
    Drain();
    g_seen.clear();
  }
  void TearDown() override {
    // Some tests destroy the window themselves, so it is destroyed here only if the handle is
    // still a window.
    if (IsWindow(window)) {
      DestroyWindow(window);
    }
  }

  // Pumps every waiting message through the window procedure, as the game's loop does.
  static void Drain() {
    MSG msg;
    // A null window and a 0..0 range take every queued message of this thread. The loop never
    // blocks: it stops as soon as the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Translation before dispatch is what turns key-down messages into the WM_CHAR messages the
      // key tests count.
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  // Returns copies of the recorded messages of one kind, in the order they arrived.
  static std::vector<MSG> Seen(UINT message) {
    std::vector<MSG> found;
    for (const MSG& msg : g_seen) {
      if (msg.message == message) {
        found.push_back(msg);
      }
    }
    return found;
  }

  // Bits 16 to 23 of a key message's lParam hold the scan code; for example, 0x001E0001 gives
  // 0x1E.
  static UINT ScanOf(LPARAM lparam) { return (static_cast<uintptr_t>(lparam) >> 16) & 0xFF; }

  HWND window = nullptr;
};

TEST_F(WindowLayer, WindowKeepsPointerSizedUserDataTextAndGeometry) {
  int object = 0;
  // The pointer comes back unchanged, so the user-data slot holds a whole pointer.
  SetWindowLongPtrW(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongPtrW(window, GWL_USERDATA)), &object);

  SetWindowTextW(window, L"Velas \u00e9t\u00e9");
  wchar_t text[32];
  // The count excludes the terminator: "Velas " is 6 characters, plus é, t, é makes 9.
  EXPECT_EQ(GetWindowTextW(window, text, 32), 9);
  EXPECT_STREQ(text, L"Velas \u00e9t\u00e9");
  // The SDL title is UTF-8, so each é becomes the two bytes C3 A9.
  EXPECT_STREQ(SDL_GetWindowTitle(GetSdlWindow(window)), "Velas \xc3\xa9t\xc3\xa9");

  RECT client;
  ASSERT_TRUE(GetClientRect(window, &client));
  // The client area is expected to match the 320 by 240 given at creation, even with a caption.
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
  // With SWP_NOMOVE and SWP_NOZORDER only the size changes, and the new 800 by 600 shows up as the
  // client size.
  SetWindowPos(window, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
}

TEST_F(WindowLayer, DestroyedHandleFindsNothing) {
  // After DestroyWindow, every lookup through the stale handle comes back empty. WM_DESTROY is
  // recorded during DestroyWindow itself, with no pump.
  ASSERT_NE(GetSdlWindow(window), nullptr);
  DestroyWindow(window);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(GetSdlWindow(window), nullptr);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_USERDATA), 0);
  // Injecting into a handle that is no longer a window reports failure.
  EXPECT_FALSE(winlayer::InjectClose(window));
  ASSERT_EQ(Seen(WM_DESTROY).size(), 1u);
}

TEST_F(WindowLayer, CloseBecomesMessageAndDefaultProcedureDestroys) {
  // The close is only queued. It takes effect when Drain dispatches it and DefWindowProcW destroys
  // the window.
  ASSERT_TRUE(winlayer::InjectClose(window));
  Drain();
  EXPECT_EQ(Seen(WM_CLOSE).size(), 1u);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowLayer, KeysCarryVirtualKeyScanCodeAndTypedCharacters) {
  // The arguments are scan code, extended flag and pressed.
  winlayer::InjectKey(window, 0x2A, false, true);  // left shift
  winlayer::InjectKey(window, 0x1E, false, true);  // A
  winlayer::InjectText(window, "A");
  Drain();
  // A negative GetKeyState means the high bit is set, that is, held down. It reads the state as of
  // the messages already taken from the queue, hence the Drain first.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  winlayer::InjectKey(window, 0x1E, false, false);
  winlayer::InjectKey(window, 0x2A, false, false);
  Drain();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);

  // The test expects a single WM_CHAR, although the A key-down is translated and the text is
  // injected too. That character carries scan code 0x1E.
  auto downs = Seen(WM_KEYDOWN);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_SHIFT));
  EXPECT_EQ(ScanOf(downs[0].lParam), 0x2Au);
  EXPECT_EQ(downs[1].wParam, static_cast<WPARAM>('A'));
  EXPECT_EQ(ScanOf(downs[1].lParam), 0x1Eu);
  auto chars = Seen(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>('A'));
  EXPECT_EQ(ScanOf(chars[0].lParam), 0x1Eu);
  auto ups = Seen(WM_KEYUP);
  ASSERT_EQ(ups.size(), 2u);
  // Bit 31 of a key-up's lParam is the transition flag, set on release.
  EXPECT_NE(static_cast<uintptr_t>(ups[0].lParam) & (1u << 31), 0u);
}

TEST_F(WindowLayer, ControlKeysGetTheirCharacterFromTranslation) {
  // Return is translated to character 13. The up arrow, extended, has no character, so exactly one
  // WM_CHAR is expected.
  winlayer::InjectKey(window, 0x1C, false, true);  // return
  winlayer::InjectKey(window, 0x48, true, true);   // up arrow: no character
  Drain();
  auto chars = Seen(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].wParam, 13u);
  // Releases both keys so the test ends with none held.
  winlayer::InjectKey(window, 0x1C, false, false);
  winlayer::InjectKey(window, 0x48, true, false);
  Drain();
}

TEST_F(WindowLayer, AltKeysAreSystemKeys) {
  // Alt alone comes as system-key messages, never as WM_KEYDOWN.
  winlayer::InjectKey(window, 0x38, false, true);  // left alt
  winlayer::InjectKey(window, 0x38, false, false);
  Drain();
  EXPECT_EQ(Seen(WM_SYSKEYDOWN).size(), 1u);
  EXPECT_EQ(Seen(WM_SYSKEYUP).size(), 1u);
  EXPECT_TRUE(Seen(WM_KEYDOWN).empty());
}

TEST_F(WindowLayer, MouseMessagesCarryClientPositionsAndWheelDelta) {
  // Positions are client coordinates. Button 1 arrives as the left button, and a wheel step of -1
  // is one notch down, read back as -WHEEL_DELTA (-120) in the high word of wParam.
  winlayer::InjectMouseMove(window, 15, 25);
  winlayer::InjectMouseButton(window, 1, true, 16, 26);
  winlayer::InjectMouseButton(window, 1, false, 17, 27);
  winlayer::InjectWheel(window, -1);
  Drain();
  auto moves = Seen(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 15);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 25);
  EXPECT_FALSE(Seen(WM_SETCURSOR).empty());
  auto downs = Seen(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
  ASSERT_EQ(Seen(WM_LBUTTONUP).size(), 1u);
  auto wheels = Seen(WM_MOUSEWHEEL);
  ASSERT_EQ(wheels.size(), 1u);
  EXPECT_EQ(static_cast<SHORT>(HIWORD(wheels[0].wParam)), -WHEEL_DELTA);
  POINT cursor;
  // The cursor follows the last event: client x 17 is expected at the window rectangle's left plus
  // 17.
  GetCursorPos(&cursor);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(cursor.x, rect.left + 17);
}

TEST_F(WindowLayer, LeaveAndHoverNoticesFollowTracking) {
  winlayer::InjectMouseMove(window, 5, 5);
  Drain();
  // Hover fires after 20 ms with the pointer inside, hence the move first. The loop sleeps in
  // WaitMessage between pumps instead of spinning until WM_MOUSEHOVER arrives.
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window, 20};
  ASSERT_TRUE(TrackMouseEvent(&track));
  while (Seen(WM_MOUSEHOVER).empty()) {
    WaitMessage();
    Drain();
  }
  // Leaving the window delivers WM_MOUSELEAVE exactly once.
  winlayer::InjectPointerLeave(window);
  Drain();
  EXPECT_EQ(Seen(WM_MOUSELEAVE).size(), 1u);
  // Tracking ended with the leave: a second leave gives nothing.
  winlayer::InjectPointerLeave(window);
  Drain();
  EXPECT_EQ(Seen(WM_MOUSELEAVE).size(), 1u);
}

TEST_F(WindowLayer, TimerWakesWaitAndQuitComesAfterPostedMessages) {
  // A timer tied to a window returns its own id, 1231. WaitMessage blocks until the 40 ms tick is
  // queued, and KillTimer stops further ticks from reaching later checks.
  ASSERT_EQ(SetTimer(window, 1231, 40, nullptr), 1231u);
  WaitMessage();
  Drain();
  ASSERT_EQ(Seen(WM_TIMER).size(), 1u);
  EXPECT_EQ(Seen(WM_TIMER)[0].wParam, 1231u);
  KillTimer(window, 1231);

  // The quit is posted first yet comes out after WM_USER: WM_QUIT is handed out only once the
  // queue is otherwise empty, and then the queue is empty.
  PostQuitMessage(0);
  PostMessageW(window, WM_USER, 7, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowLayer, MessagePostedFromAnotherThreadWakesTheWait) {
  // A post from another thread must wake this thread's WaitMessage. The loop repeats because a
  // wake-up may come from some other message.
  std::thread poster([this] { PostMessageW(window, WM_USER + 1, 5, 6); });
  while (Seen(WM_USER + 1).empty()) {
    WaitMessage();
    Drain();
  }
  poster.join();
  EXPECT_EQ(Seen(WM_USER + 1)[0].wParam, 5u);
}

TEST_F(WindowLayer, ActivationFollowsFocusAndMinimising) {
  // Gaining focus makes the window the foreground one and sends WA_ACTIVE. Minimising sends
  // WA_INACTIVE with a non-zero high word.
  winlayer::InjectFocus(window, true);
  Drain();
  EXPECT_EQ(GetForegroundWindow(), window);
  winlayer::InjectMinimized(window, true);
  Drain();
  auto activations = Seen(WM_ACTIVATE);
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(LOWORD(activations[0].wParam), WA_ACTIVE);
  EXPECT_EQ(LOWORD(activations[1].wParam), WA_INACTIVE);
  EXPECT_NE(HIWORD(activations[1].wParam), 0);
  // Restores and unfocuses, after which no window is in the foreground.
  winlayer::InjectMinimized(window, false);
  winlayer::InjectFocus(window, false);
  Drain();
  EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST(Keyboard, TranslationOfKeysToCharacters) {
  // Each case gives a virtual key, the shift, caps-lock and ctrl states, the character count
  // expected from ToAsciiEx and the character. Shift with caps lock gives lower case, ctrl+A gives
  // 1, and the up arrow and shift give none.
  struct Case {
    UINT vk;
    bool shift, caps, ctrl;
    int count;
    WORD ch;
  } cases[] = {
      {'A', false, false, false, 1, 'a'}, {'A', true, false, false, 1, 'A'},
      {'A', false, true, false, 1, 'A'},  {'A', true, true, false, 1, 'a'},
      {'A', false, false, true, 1, 1},    {'1', true, false, false, 1, '!'},
      {VK_UP, false, false, false, 0, 0}, {VK_SHIFT, true, false, false, 0, 0},
      {VK_OEM_2, true, false, false, 1, '?'}, {VK_RETURN, false, false, false, 1, 13},
  };
  for (const Case& c : cases) {
    BYTE state[256] = {};
    // 0x80 marks a key as down; the low bit on VK_CAPITAL marks caps lock as toggled on.
    state[VK_SHIFT] = c.shift ? 0x80 : 0;
    state[VK_CAPITAL] = c.caps ? 1 : 0;
    state[VK_CONTROL] = c.ctrl ? 0x80 : 0;
    WORD out = 0;
    // Scan code 0 and flags 0. The result is the number of characters written, and streaming c.vk
    // names the failing case.
    EXPECT_EQ(ToAsciiEx(c.vk, 0, state, &out, 0, GetKeyboardLayout(0)), c.count) << c.vk;
    if (c.count == 1) {
      EXPECT_EQ(out, c.ch) << c.vk;
    }
  }
  // The set-1 scan codes used by the injection tests map back to VK_UP and VK_SHIFT.
  EXPECT_EQ(MapVirtualKeyW(0x48, MAPVK_VSC_TO_VK), static_cast<UINT>(VK_UP));
  EXPECT_EQ(MapVirtualKeyW(0x2A, MAPVK_VSC_TO_VK), static_cast<UINT>(VK_SHIFT));
  char codePage[8];
  // The low word of the layout handle is its language id. Its default ANSI code page is expected
  // as the text "1252".
  ASSERT_GT(GetLocaleInfoA(LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0))),
                           LOCALE_IDEFAULTANSICODEPAGE, codePage, 8), 0);
  EXPECT_STREQ(codePage, "1252");
}

}  // namespace
