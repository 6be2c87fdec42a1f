// The movie actor's calls into the host library, seen through a recording communicator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/resources/XmlData.h"
#include "tests/zuvoflash/MovieFolderFixture.h"
#include "widgets/movie/FlashHostBinding.h"
#include "widgets/movie/MovieActor.h"

namespace {

// Logs each window call as a string so tests can compare whole call sequences. GetIntValue,
// GetIntValue2 and IsPlaying answer without logging.
class RecordingWnd : public FlashWnd {
 public:
  std::vector<std::string> calls;
  // Set to false to make Create report failure.
  bool createResult = true;
  int width = 0;
  int height = 0;
  void Release() override { calls.push_back("Release"); }
  // Keeps the requested size so tests can check the dimension reached Create.
  bool Create(HWND, int w, int h, LPCWSTR, LPCWSTR, FrameCallback, void*) override {
    width = w;
    height = h;
    calls.push_back("Create");
    return createResult;
  }
  void Play() override { calls.push_back("Play"); }
  void Stop() override { calls.push_back("Stop"); }
  void UpdateFrame() override { calls.push_back("UpdateFrame"); }
  void Rewind() override { calls.push_back("Rewind"); }
  void GoForward() override { calls.push_back("GoForward"); }
  void GoBackward() override { calls.push_back("GoBackward"); }
  void GotoFrame(int frame) override { calls.push_back("GotoFrame " + std::to_string(frame)); }
  void GetBackgroundColor(int*, int*, int*) override { calls.push_back("GetBackgroundColor"); }
  int GetIntValue() override { return 0; }
  bool GetFlag() override {
    calls.push_back("GetFlag");
    return false;
  }
  int GetIntValue2() override { return 0; }
  bool IsPlaying() override { return false; }
  void SetFlag(bool) override { calls.push_back("SetFlag"); }
  void SetBackgroundColor(int r, int g, int b) override {
    calls.push_back("SetBackgroundColor " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
  }
  void SetMode(int mode) override { calls.push_back("SetMode " + std::to_string(mode)); }
  void SetDimension(int w, int h) override { calls.push_back("SetDimension " + std::to_string(w) + "x" + std::to_string(h)); }
};

// Hands out its single embedded window on every CreateWnd and logs into that window's list, so
// both objects share one sequence.
class RecordingCommunicator : public FlashCommunicator {
 public:
  RecordingWnd window;
  bool available = true;
  FlashWnd* CreateWnd() override {
    window.calls.push_back("CreateWnd");
    return &window;
  }
  // Does nothing: the communicator is a fixture member, not a heap object.
  void Release() override {}
  bool IsFlashAvailable() override {
    window.calls.push_back("IsFlashAvailable");
    return available;
  }
};

// Installs the recorder for each test and clears it in TearDown, before the member is destroyed,
// so no later code reaches a dead pointer.
class MovieActorCalls : public MovieFolder {
 protected:
  void SetUp() override {
    MovieFolder::SetUp();
    zs::SetFlashCommunicatorForTests(&communicator_);
  }
  void TearDown() override {
    zs::SetFlashCommunicatorForTests(nullptr);
    MovieFolder::TearDown();
  }
  RecordingCommunicator communicator_;
};

using Calls = std::vector<std::string>;

TEST_F(MovieActorCalls, LoadFollowsTheHostLibrarysOrder) {
  zs::MovieActor actor;
  actor.SetProperty(L"dimension", L"320,240");
  // The dimension set before loading reaches Create as its width and height.
  ASSERT_TRUE(actor.LoadMovie(L"intro.swf", 0));
  EXPECT_EQ(communicator_.window.width, 320);
  EXPECT_EQ(communicator_.window.height, 240);
  // Full load order: make and create the window, set a black background, check availability, set
  // mode 1, read then set the flag, and stop.
  EXPECT_EQ(communicator_.window.calls, (Calls{"CreateWnd", "Create", "SetBackgroundColor 0,0,0", "IsFlashAvailable",
                                               "SetMode 1", "GetFlag", "SetFlag", "Stop"}));
  communicator_.window.calls.clear();
  actor.SetProperty(L"dimension", L"100,50");
  // Once a movie is loaded, a dimension change becomes a single SetDimension call.
  EXPECT_EQ(communicator_.window.calls, (Calls{"SetDimension 100x50"}));
}

TEST_F(MovieActorCalls, WindowIsReleasedWhenTheControlHasNoUsableFlash) {
  communicator_.available = false;
  zs::MovieActor actor;
  EXPECT_FALSE(actor.LoadMovie(L"intro.swf", 0));
  EXPECT_FALSE(actor.HasMovie());
  // An unavailable control ends the load with the window released.
  EXPECT_EQ(communicator_.window.calls.back(), "Release");
  communicator_.window.calls.clear();
  EXPECT_FALSE(actor.Play(1.0f));
  // With no movie, Play fails without touching the window.
  EXPECT_TRUE(communicator_.window.calls.empty());
}

TEST_F(MovieActorCalls, CommandsDriveTheMovie) {
  zs::MovieActor actor;
  ASSERT_TRUE(actor.LoadMovie(L"intro.swf", 0));
  communicator_.window.calls.clear();
  TiXmlElement element("command");
  element.SetAttribute("framenum", "7");
  zs::XmlData withFrame(element);
  // The framenum attribute of 7 reaches GotoFrame; with no data the frame is 0.
  EXPECT_TRUE(actor.HandleCommand(L"FlashGotoFrame", &withFrame));
  EXPECT_TRUE(actor.HandleCommand(L"FlashGotoFrame", nullptr));
  EXPECT_TRUE(actor.HandleCommand(L"FlashRewind", nullptr));
  EXPECT_TRUE(actor.HandleCommand(L"FlashGoForward", nullptr));
  EXPECT_TRUE(actor.HandleCommand(L"FlashGoBackward", nullptr));
  EXPECT_TRUE(actor.HandleCommand(L"FlashStop", nullptr));
  EXPECT_EQ(communicator_.window.calls,
            (Calls{"GotoFrame 7", "GotoFrame 0", "Rewind", "GoForward", "GoBackward", "Stop"}));
}

TEST_F(MovieActorCalls, RefusedCreateStopsAndReleases) {
  communicator_.window.createResult = false;
  zs::MovieActor actor;
  EXPECT_FALSE(actor.LoadMovie(L"intro.swf", 0));
  // A refused Create skips the availability check and goes straight to Stop and Release.
  EXPECT_EQ(communicator_.window.calls, (Calls{"CreateWnd", "Create", "Stop", "Release"}));
  EXPECT_FALSE(actor.HasMovie());
}

}  // namespace
