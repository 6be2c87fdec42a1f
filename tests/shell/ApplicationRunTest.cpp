// The application's Run and frame loop driven headless with a scripted game: the order of the
// game's calls, fatal-error reports, the frame limiter, and window input arriving as events
// through the real window layer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/WinMessageBox.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/Exception.h"
#include "shell/Game.h"
#include "shell/KeyCode.h"
#include "shell/system/FrameClock.h"
#include "shell/system/Log.h"
#include "tests/support/EnvFolderTest.h"

namespace zs {
namespace {

// Pairs an event with the game's frame counter at the time it was handled, so tests can tell in
// which step an event arrived.
struct HandledEvent {
  int frame;
  Event event;
};

// A game whose steps are given by the test; it records what the application calls.
class ScriptedGame : public Game {
 public:
  // By default the game opens an 800 x 600 display and sets the cap to 0, which turns the frame
  // limiter off so runs do not sleep.
  std::function<void(Application2*)> onConfigure = [](Application2* app) {
    app->InitDisplay(800, 600, false, false);
    app->SetFrameRateCap(0);
  };
  std::function<void(Application2*)> onStart = [](Application2*) {};
  // Called at each update with the frame number (from 1); true ends the loop with PostQuit.
  std::function<bool(Application2*, int)> onFrame = [](Application2*, int frame) { return frame >= 2; };
  std::function<void(Application2*, const Event&)> onEvent = [](Application2*, const Event&) {};

  // Consecutive Update calls are recorded once, so the list does not depend on how many frames
  // ran.
  std::vector<std::string> calls;
  std::vector<HandledEvent> events;
  int frame = 0;

  GameSettings* GetSettings() override { return nullptr; }
  void Configure(Application2* app) override {
    app_ = app;
    calls.push_back("Configure");
    onConfigure(app);
  }
  void Start() override {
    calls.push_back("Start");
    onStart(app_);
  }
  void Update() override {
    ++frame;
    // Configure is always recorded first, so calls is never empty here.
    if (calls.back() != "Update") {
      calls.push_back("Update");
    }
    // quitting_ keeps PostQuit to one call and stops onFrame from running again; Update still runs
    // until the quit message is pumped.
    if (!quitting_ && onFrame(app_, frame)) {
      quitting_ = true;
      app_->PostQuit();
    }
  }
  void Draw(Display*) override {}
  void HandleEvent(const Event& event) override {
    // Events handled before the first Update are recorded with frame 0.
    events.push_back({frame, event});
    onEvent(app_, event);
  }
  void OnWindowMessage(HWND, UINT, WPARAM, LPARAM) override {}
  void Shutdown() override { calls.push_back("Shutdown"); }
  void Release() override { calls.push_back("Release"); }

  std::vector<Event> EventsOfKind(int kind) const {
    std::vector<Event> found;
    for (const HandledEvent& h : events) {
      if (h.event.type == kind) {
        found.push_back(h.event);
      }
    }
    return found;
  }

 private:
  Application2* app_ = nullptr;
  bool quitting_ = false;
};

// Matches the text anywhere in any log line; the lock taken by LockLogLines is released before
// returning.
bool LogHas(const std::wstring& text) {
  bool found = false;
  for (const std::wstring& line : LockLogLines()) {
    found = found || line.find(text) != std::wstring::npos;
  }
  UnlockLogLines();
  return found;
}

HWND GameWindow() {
  return GetApplication()->GetDisplay()->GetWindow();
}

// The fixture points XDG_RUNTIME_DIR at its temporary folder, where the single-instance lock file
// is made; TearDown restores the real frame clock so a fake one does not reach later tests.
class ApplicationRun : public test::EnvFolderTest {
 protected:
  ApplicationRun() : EnvFolderTest("zs_app_run_", "XDG_RUNTIME_DIR") {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnvFolderTest::SetUp());
    ClearRecordedMessageBoxes();
  }
  void TearDown() override {
    SetFrameClockSource(nullptr);
    EnvFolderTest::TearDown();
  }
};

TEST_F(ApplicationRun, CallsTheGameInOrderAndQuitsOnPostQuit) {
  ScriptedGame game;
  // The show command passed to Run (5) is kept and returned by GetShowCommand.
  EXPECT_TRUE(GetApplication()->Run(&game, 5));
  EXPECT_EQ(game.calls, (std::vector<std::string>{"Configure", "Start", "Update", "Shutdown", "Release"}));
  EXPECT_EQ(game.frame, 3);  // the quit message is pumped in the step after the request
  EXPECT_EQ(GetApplication()->GetShowCommand(), 5);
  EXPECT_EQ(GetGame(), &game);
  EXPECT_NE(GameWindow(), nullptr);
  EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(ApplicationRun, ConfigureFailureIsShownAndTheGameStillShutsDown) {
  ScriptedGame game;
  // An Exception thrown from Configure skips Start and Update, but Shutdown and Release still run,
  // and the message is shown in a box and logged.
  game.onConfigure = [](Application2*) { throw Exception{"no data", kExceptionError, -1}; };
  GetApplication()->Run(&game, 1);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"Configure", "Shutdown", "Release"}));
  auto boxes = GetRecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"error : 'no data'");
  EXPECT_EQ(boxes[0].caption, L"error");
  EXPECT_TRUE(LogHas(L"exception: error : 'no data'"));
}

TEST_F(ApplicationRun, SecondInstanceIsToldAndShutsDown) {
  // Another instance holds the lock (flock locks belong to the open file, as another process's).
  int other = open((folder_ + "/Velas3.lock").c_str(), O_RDWR | O_CREAT, 0600);
  // This test now holds an exclusive lock on the file that CheckSingleInstance locks for "Velas3",
  // so the call made during Configure fails.
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  ScriptedGame game;
  game.onConfigure = [](Application2* app) { app->CheckSingleInstance("Velas3"); };
  GetApplication()->Run(&game, 1);
  // The lock is released only after Run has returned.
  close(other);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"Configure", "Shutdown", "Release"}));
  auto boxes = GetRecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"error : 'Only one game instance can be launched at the same time!'");
  EXPECT_EQ(boxes[0].caption, L"error");
}

TEST_F(ApplicationRun, LockThatCannotBeMadeIsNotASecondInstance) {
  // The runtime folder does not exist, so no lock file can be created; the game must run normally
  // with no box.
  setenv("XDG_RUNTIME_DIR", (folder_ + "/missing").c_str(), 1);
  ScriptedGame game;
  game.onConfigure = [](Application2* app) {
    app->CheckSingleInstance("Velas3Unlockable");
    app->InitDisplay(800, 600, false, false);
  };
  GetApplication()->Run(&game, 1);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"Configure", "Start", "Update", "Shutdown", "Release"}));
  EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}

TEST_F(ApplicationRun, QuitRequestLogsAndShowsNothing) {
  ScriptedGame game;
  // RequestQuit during Start ends the run before any Update; it is logged as a request, not as an
  // exception, and no box is shown.
  game.onStart = [](Application2* app) { app->RequestQuit(); };
  GetApplication()->Run(&game, 1);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"Configure", "Start", "Shutdown", "Release"}));
  EXPECT_TRUE(GetRecordedMessageBoxes().empty());
  EXPECT_TRUE(LogHas(L"quit requested"));
  EXPECT_FALSE(LogHas(L"exception: quit")) << "a quit is the game's normal end";
}

TEST_F(ApplicationRun, ForeignExceptionsStillShutTheGameDown) {
  ScriptedGame game;
  // A std::runtime_error thrown from Update still leads to Shutdown and Release, and its text
  // reaches the log.
  game.onFrame = [](Application2*, int) -> bool { throw std::runtime_error("disk on fire"); };
  GetApplication()->Run(&game, 1);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"Configure", "Start", "Update", "Shutdown", "Release"}));
  EXPECT_TRUE(LogHas(L"disk on fire"));

  ScriptedGame second;
  // Even a thrown int that is no exception class ends the run with Shutdown and Release.
  second.onStart = [](Application2*) { throw 42; };
  GetApplication()->Run(&second, 1);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"Configure", "Start", "Shutdown", "Release"}));
}

// FakeClock returns this value, and the test sets it to move time by hand.
unsigned g_fakeNow = 0;
unsigned FakeClock() { return g_fakeNow; }

TEST_F(ApplicationRun, FrameLimiterSleepsTheRestOfThePeriodOnTheRawClock) {
  SetFrameClockSource(FakeClock);
  ScriptedGame game;
  // The four steps below run inside Start; the loop's own steps come after them.
  game.onFrame = [](Application2*, int frame) { return frame >= 6; };
  game.onStart = [](Application2* app) {
    unsigned frameStart = 1000;
    int lastSleep = -1;
    app->SetFrameRateCap(60);  // period 16 ms
    g_fakeNow = 1004;
    app->FrameStep(false, frameStart, lastSleep);
    // 1004 - 1000 = 4 ms have passed, so it sleeps 16 - 4 = 12 ms; the start becomes the clock's
    // reading, since the fake clock does not advance while sleeping.
    EXPECT_EQ(lastSleep, 12);
    EXPECT_EQ(frameStart, 1004u);
    g_fakeNow = 1100;  // a late frame sleeps nothing
    app->FrameStep(false, frameStart, lastSleep);
    // 1100 - 1004 = 96 ms is more than one period, so the sleep is 0.
    EXPECT_EQ(lastSleep, 0);
    EXPECT_EQ(frameStart, 1100u);
    frameStart = 2000;  // a start ahead of the clock never sleeps more than one period
    app->FrameStep(false, frameStart, lastSleep);
    // With the start at 2000 and the clock at 1100 the elapsed time has no valid value, and the
    // sleep is capped at the 16 ms period.
    EXPECT_EQ(lastSleep, 16);
    // With the cap at 0 the limiter is off; the values 7 and 3 show that FrameStep then writes
    // neither argument.
    app->SetFrameRateCap(0);
    frameStart = 7;
    lastSleep = 3;
    app->FrameStep(false, frameStart, lastSleep);
    EXPECT_EQ(frameStart, 7u);
    EXPECT_EQ(lastSleep, 3);
  };
  GetApplication()->Run(&game, 1);
  EXPECT_EQ(game.calls.back(), "Release");
}

TEST_F(ApplicationRun, EventsPostedWhileHandlingWaitOneStep) {
  ScriptedGame game;
  // Power is posted during the first Update; the wheel is posted from inside the power event's
  // handler.
  game.onFrame = [](Application2* app, int frame) {
    if (frame == 1) {
      app->GetEventQueue()->PostPower();
    }
    return frame >= 4;
  };
  game.onEvent = [](Application2* app, const Event& event) {
    if (event.type == kEventPower) {
      app->GetEventQueue()->PostWheel(1);
    }
  };
  GetApplication()->Run(&game, 1);
  int powerFrame = -1, wheelFrame = -1;
  for (const HandledEvent& h : game.events) {
    // Keeps the last frame seen for each type; -1 means the event never arrived.
    powerFrame = h.event.type == kEventPower ? h.frame : powerFrame;
    wheelFrame = h.event.type == kEventWheel ? h.frame : wheelFrame;
  }
  ASSERT_GE(powerFrame, 1);
  // An event posted while events are being handled waits for the next step: with power handled at
  // frame 1, the wheel comes at frame 2.
  EXPECT_EQ(wheelFrame, powerFrame + 1);
}

// Window input injected as SDL events becomes window messages and then events, in one run.
TEST_F(ApplicationRun, WindowMessagesBecomeEvents) {
  ScriptedGame game;
  // Caps lock changes a state that outlives the test, so the state before is kept; the two presses
  // below put it back.
  const int modifiersBefore = GetModifierBits();
  game.onFrame = [](Application2*, int frame) {
    HWND window = GameWindow();
    // Input injected during a step is handled after that step's Update, so it is recorded with the
    // same frame number.
    switch (frame) {
      case 1:
        winlayer::InjectPointerLeave(window);
        break;
      case 2:
        winlayer::InjectMouseMove(window, 100, 120);
        winlayer::InjectMouseMove(window, 103, 118);
        winlayer::InjectWheel(window, 1);
        winlayer::InjectWheel(window, -1);
        winlayer::InjectMouseButton(window, 3, true, 103, 118);
        winlayer::InjectMouseButton(window, 3, false, 104, 119);
        break;
      case 3:
        winlayer::InjectKey(window, 0x2A, false, true);  // left shift
        winlayer::InjectKey(window, 0x1E, false, true);  // A
        winlayer::InjectText(window, "A");
        winlayer::InjectKey(window, 0x1E, false, false);
        winlayer::InjectKey(window, 0x2A, false, false);
        winlayer::InjectKey(window, 0x48, true, true);  // up arrow
        winlayer::InjectKey(window, 0x48, true, false);
        winlayer::InjectKey(window, 0x3A, false, true);  // caps lock, twice
        winlayer::InjectKey(window, 0x3A, false, false);
        winlayer::InjectKey(window, 0x3A, false, true);
        winlayer::InjectKey(window, 0x3A, false, false);
        break;
      case 4:
        winlayer::InjectFocus(window, false);
        break;
      case 5:
        winlayer::InjectFocus(window, true);
        winlayer::InjectClose(window);
        break;
      default:
        break;
    }
    return frame >= 7;
  };
  GetApplication()->Run(&game, 1);

  // Mouse: focus gain before the first motion, positions and deltas, wheel signs, buttons.
  std::vector<Event> mouse;
  for (const HandledEvent& h : game.events) {
    // Only events from the second step: the focus gain, the two motions, the wheels and the
    // button.
    if (h.frame >= 2 && h.frame < 3) {
      mouse.push_back(h.event);
    }
  }
  ASSERT_GE(mouse.size(), 7u);
  EXPECT_EQ(mouse[0].type, kEventActivation);
  EXPECT_EQ(mouse[0].p0, 1);
  EXPECT_EQ(mouse[0].p1, 1);
  EXPECT_EQ(mouse[1].type, kEventMouseMotion);
  // Event ints 6 and 7 carry the pointer position; the second motion's p4 and p5 are its offsets:
  // 103 - 100 = 3 and 118 - 120 = -2.
  EXPECT_EQ(mouse[1].GetEventInt(6), 100);
  EXPECT_EQ(mouse[1].GetEventInt(7), 120);
  EXPECT_EQ(mouse[2].p4, 3);
  EXPECT_EQ(mouse[2].p5, -2);
  // Wheel signs arrive inverted: injected 1 and -1 reach the game as -1 and 1.
  auto wheels = game.EventsOfKind(kEventWheel);
  ASSERT_EQ(wheels.size(), 2u);
  EXPECT_EQ(wheels[0].p0, -1);  // away from the user
  EXPECT_EQ(wheels[1].p0, 1);
  auto downs = game.EventsOfKind(kEventButtonDown);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].p1, 3);
  // The button down has the press position (x 103), and the button up has the release position (y
  // 119).
  EXPECT_EQ(downs[0].GetEventInt(6), 103);
  auto ups = game.EventsOfKind(kEventButtonUp);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].GetEventInt(7), 119);

  // Keys: shift state, the letter and its character, the arrow's missing character, caps lock.
  auto keyDowns = game.EventsOfKind(kEventKeyDown);
  auto keyUps = game.EventsOfKind(kEventKeyUp);
  // Five presses and five releases: shift, the letter, the arrow and caps lock twice; the text "A"
  // only adds a character event.
  ASSERT_EQ(keyDowns.size(), 5u);
  ASSERT_EQ(keyUps.size(), 5u);
  // p2 holds the scan code, p3 the key code and p4 the modifier bits at the time of the event.
  EXPECT_EQ(keyDowns[0].p3, kKeyLeftShift);
  EXPECT_EQ(keyDowns[0].p4 & kModLeftShift, kModLeftShift);
  EXPECT_EQ(keyDowns[0].p2, 0x2A);
  // The letter's key code is lowercase 97 while p5 carries 65, the shifted character.
  EXPECT_EQ(keyDowns[1].p3, 97);
  EXPECT_EQ(keyDowns[1].p5, 65);
  // keyUps[1] is the shift release, which comes after the letter's; by then left shift is clear.
  EXPECT_EQ(keyUps[1].p3, kKeyLeftShift);
  EXPECT_EQ(keyUps[1].p4 & kModLeftShift, 0);
  EXPECT_EQ(keyDowns[2].p3, kKeyUp);
  EXPECT_EQ(keyDowns[2].p5, 1);
  EXPECT_EQ(keyDowns[2].GetEventInt(5), 1);
  EXPECT_EQ(keyDowns[3].p3, kKeyCapsLock);
  // The XOR lets the test pass whether caps lock was on before: the first press flips the bit, and
  // the second puts it back.
  EXPECT_EQ(keyDowns[3].p4 & kModCapsLock, (modifiersBefore & kModCapsLock) ^ kModCapsLock);
  EXPECT_EQ(keyUps[3].p4, 0);
  EXPECT_EQ(keyDowns[4].p4 & kModCapsLock, modifiersBefore & kModCapsLock);
  auto characters = game.EventsOfKind(kEventCharacter);
  ASSERT_EQ(characters.size(), 1u);
  // The character event carries the same character, key code and scan code as the letter's key
  // down.
  EXPECT_EQ(characters[0].p5, 65);
  EXPECT_EQ(characters[0].p3, 97);
  EXPECT_EQ(characters[0].p2, 0x1E);

  // Activation of the window, then close as a quit event that leaves the window alone.
  std::vector<Event> windowActivations;
  for (const Event& e : game.EventsOfKind(kEventActivation)) {
    // Window focus activations carry p1 6, unlike the mouse activation (p1 1): focus is lost at
    // step 4 (p0 0) and gained again at step 5 (p0 1).
    if (e.p1 == 6) {
      windowActivations.push_back(e);
    }
  }
  ASSERT_EQ(windowActivations.size(), 2u);
  EXPECT_EQ(windowActivations[0].p0, 0);
  EXPECT_EQ(windowActivations[1].p0, 1);
  // The close request arrives as one quit event and leaves the window in place; the run itself
  // ends when onFrame returns true at frame 7.
  EXPECT_EQ(game.EventsOfKind(kEventQuit).size(), 1u);
  EXPECT_TRUE(IsWindow(GameWindow()));
}

}  // namespace
}  // namespace zs

namespace zs {
namespace {

// While the pointer is taken relative, motion moves a virtual cursor by the pointer's offset from
// the window centre; switching back puts the system cursor where the virtual one is.
TEST_F(ApplicationRun, RelativePointerMovesTheVirtualCursor) {
  ScriptedGame game;
  POINT released{0, 0};
  game.onFrame = [&released](Application2* app, int frame) {
    HWND window = GameWindow();
    if (frame == 1) {
      winlayer::InjectMouseMove(window, 100, 100);
    } else if (frame == 2) {
      app->SetRelativeMouse(true);
      // In relative mode the offset from the centre (400, 300) moves the virtual cursor from (100,
      // 100) to (105, 97).
      winlayer::InjectMouseMove(window, 405, 297);  // centre of 800 x 600 plus (5, -3)
    } else if (frame == 3) {
      app->SetRelativeMouse(false);
      // After relative mode is switched off, the system cursor is read back in client coordinates
      // to compare with the virtual one.
      GetCursorPos(&released);
      ScreenToClient(window, &released);
    }
    return frame >= 4;
  };
  GetApplication()->Run(&game, 1);
  auto motions = game.EventsOfKind(kEventMouseMotion);
  // Only two motions reach the game: moving the system cursor back to the virtual position adds no
  // motion event.
  ASSERT_EQ(motions.size(), 2u);
  EXPECT_EQ(motions[0].GetEventInt(6), 100);
  EXPECT_EQ(motions[1].GetEventInt(6), 105);
  EXPECT_EQ(motions[1].GetEventInt(7), 97);
  EXPECT_EQ(released.x, 105);
  EXPECT_EQ(released.y, 97);
}

}  // namespace
}  // namespace zs
