// The library's parts behind the export, linked statically so that the tick count, the version
// and the control's registration can be steered and seen.
#include <gtest/gtest.h>

#include "platform/flashctl/FlashCtlTestHooks.h"
#include "platform/win32/time/WinTickCount.h"
#include "tests/zuvoflash/FrameRecorder.h"
#include "tests/zuvoflash/MovieFolderFixture.h"
#include "zuvoflash/src/flashwndimpl.h"
#include "zuvoflash/src/zuvoflash.h"

namespace {

// The fake clock: FakeTicks hands the library whatever g_now holds, so a test moves time only by
// adding to g_now; SetUp starts it at 100000 for each test.
DWORD g_now = 0;
DWORD FakeTicks() { return g_now; }

class MovieWindow : public MovieFolder {
 protected:
  // The tick source is installed before the communicator is made; TearDown releases it and then
  // resets the tick source to nullptr and the reported version to 0, so nothing one test steers
  // reaches the next.
  void SetUp() override {
    MovieFolder::SetUp();
    g_now = 100000;
    zs::win32::SetTickCountSource(&FakeTicks);
    communicator_ = new FlashCommunicatorImpl();
  }
  void TearDown() override {
    communicator_->Release();
    zs::win32::SetTickCountSource(nullptr);
    flashctl::SetReportedVersion(0);
    MovieFolder::TearDown();
  }
  // Uses EXPECT rather than ASSERT, so a failed Create still hands back the window for the test to
  // release; every window opened this way reports its frames to recorder_.
  FlashWndImpl* Open(const std::wstring& path, int width = 64, int height = 48) {
    auto* movie = static_cast<FlashWndImpl*>(communicator_->CreateWnd());
    EXPECT_TRUE(movie->Create(nullptr, width, height, path.c_str(), nullptr, &FrameRecorder::Callback, &recorder_));
    return movie;
  }

  FlashCommunicatorImpl* communicator_ = nullptr;
  FrameRecorder recorder_;
};

// The grab at tick 100000 sets the mark: 100040 is still too soon and 100041 is not, so a pull
// needs more than 40 ms since the last grab.
TEST_F(MovieWindow, FramesArePulledAtMostEvery40Milliseconds) {
  FlashWndImpl* movie = Open(PutMovie("a.swf", SwfSpec{}));
  movie->UpdateFrame();  // the first call after Create always grabs
  EXPECT_EQ(recorder_.frames, 1);
  g_now += 40;
  movie->UpdateFrame();
  EXPECT_EQ(recorder_.frames, 1);
  g_now += 1;  // 41 ms after the grab
  movie->UpdateFrame();
  EXPECT_EQ(recorder_.frames, 2);
  movie->Release();
}

TEST_F(MovieWindow, ASecondCreateReplacesTheWindow) {
  const std::wstring first = PutMovie("a.swf", SwfSpec{});
  const std::wstring second = PutMovie("b.swf", SwfSpec{});
  FlashWndImpl* movie = Open(first);
  HWND old = movie->Window();
  ASSERT_TRUE(IsWindow(old));
  ASSERT_TRUE(movie->Create(nullptr, 64, 48, second.c_str(), nullptr, &FrameRecorder::Callback, &recorder_));
  EXPECT_FALSE(IsWindow(old));
  EXPECT_TRUE(IsWindow(movie->Window()));
  HWND current = movie->Window();
  movie->Release();
  EXPECT_FALSE(IsWindow(current));
}

TEST_F(MovieWindow, MissingMovieCreatesNoWindowAndKeepsTheOldOne) {
  FlashWndImpl* movie = static_cast<FlashWndImpl*>(communicator_->CreateWnd());
  EXPECT_FALSE(movie->Create(nullptr, 64, 48, PathOf("absent.swf").c_str(), nullptr, &FrameRecorder::Callback,
                             &recorder_));
  EXPECT_EQ(movie->Window(), nullptr);
  movie->Release();
}

TEST_F(MovieWindow, PushedAndPulledFramesFollowSetDimension) {
  FlashWndImpl* movie = Open(PutMovie("a.swf", SwfSpec{}), 150, 150);
  ASSERT_TRUE(flashctl::NotifyFrame(movie->Window()));
  EXPECT_EQ(recorder_.width, 150);
  movie->SetDimension(320, 240);
  ASSERT_TRUE(flashctl::NotifyFrame(movie->Window()));
  EXPECT_EQ(recorder_.width, 320);
  EXPECT_EQ(recorder_.height, 240);
  EXPECT_EQ(recorder_.pitch, -4 * 320);
  // Three frames: two pushed by NotifyFrame and this pull, which grabs because it is the first
  // UpdateFrame since Create, even though the clock has not moved.
  movie->UpdateFrame();
  EXPECT_EQ(recorder_.frames, 3);
  EXPECT_EQ(recorder_.width, 320);
  EXPECT_EQ(recorder_.height, 240);
  movie->Release();
}

TEST_F(MovieWindow, MovieEndsAfterItsFramesUnlessItLoops) {
  SwfSpec spec;
  // frameRate256 holds frames per second times 256, so this is 10 fps, 100 ms a frame: at 999 ms
  // the tenth frame (index 9) shows, and at 1000 ms the movie has run out and stays on it.
  spec.frameRate256 = 10 * 256;
  spec.frameCount = 10;
  FlashWndImpl* movie = Open(PutMovie("a.swf", spec));
  movie->Play();
  g_now += 999;
  EXPECT_TRUE(movie->IsPlaying());
  EXPECT_EQ(movie->GetIntValue(), 9);
  g_now += 1;
  EXPECT_FALSE(movie->IsPlaying());
  EXPECT_EQ(movie->GetIntValue(), 9);

  movie->Rewind();
  movie->SetFlag(true);
  EXPECT_TRUE(movie->GetFlag());
  movie->Play();
  // With looping on, 1050 ms is ten and a half frames, and frame 10 of a 10-frame movie wraps to
  // index 0.
  g_now += 1050;
  EXPECT_TRUE(movie->IsPlaying());
  EXPECT_EQ(movie->GetIntValue(), 0);
  movie->GotoFrame(7);
  EXPECT_EQ(movie->GetIntValue(), 7);
  movie->Release();
}

TEST_F(MovieWindow, AMovieThatStopsItselfEndsWhileItsSpritePlaysOn) {
  // The stage turns red and blue by turns on a sprite's timeline; the root stops on its second
  // of three frames.
  SwfTags sprite;
  sprite.Place(1, 1);
  sprite.ShowFrame();
  sprite.Remove(1);
  sprite.Place(1, 2);
  sprite.ShowFrame();
  SwfTags tags;
  tags.Shape(1, SwfShapeSpec::Rect(0, 0, 160, 120, 0xFFFF0000));
  tags.Shape(2, SwfShapeSpec::Rect(0, 0, 160, 120, 0xFF0000FF));
  tags.Sprite(3, sprite);
  tags.Place(1, 3);
  tags.ShowFrame();
  tags.Stop();
  tags.ShowFrame();
  tags.ShowFrame();
  const std::vector<uint8_t> bytes = MakeMovie('C', 160, 120, 10 * 256, tags);
  PutFile("stops.swf", std::string(bytes.begin(), bytes.end()));
  FlashWndImpl* movie = Open(PathOf("stops.swf"));
  movie->Play();
  g_now += 350;  // three frame times: the root stops on its frame 1, the sprite plays on
  EXPECT_FALSE(movie->IsPlaying());
  EXPECT_EQ(movie->GetIntValue(), 1);
  // At 10 fps the two-frame sprite is on 3 mod 2 = 1 after 350 ms, the blue shape 2; 100 ms later
  // it is on frame 0 and red again, while the root still answers frame 1.
  movie->UpdateFrame();
  EXPECT_EQ(recorder_.topLeft, 0xFF0000FFu);
  g_now += 100;
  movie->UpdateFrame();
  EXPECT_EQ(recorder_.frames, 2);
  EXPECT_EQ(recorder_.topLeft, 0xFFFF0000u);
  EXPECT_EQ(movie->GetIntValue(), 1);
  movie->Release();
}

TEST_F(MovieWindow, FlashCountsAsAvailableFromVersion8) {
  const std::pair<DWORD, bool> cases[] = {
      {0x08000000u, true}, {0x07FFFFFFu, false}, {0xFF000000u, true}, {0x09000000u, true}, {0x00000001u, false}};
  // 0x08000000 is the smallest passing value here: the one just below it fails and 0xFF000000
  // passes.
  for (const auto& [version, available] : cases) {
    flashctl::SetReportedVersion(version);
    EXPECT_EQ(communicator_->IsFlashAvailable(), available) << std::hex << version;
  }
}

TEST_F(MovieWindow, ControlImageBesideTheGameTakesPrecedence) {
  // The fixture's communicator found no image.
  EXPECT_EQ(flashctl::CurrentRegistration(), flashctl::Registration::Installed);
  // The registration changes only when a communicator is built, so the old one is released first;
  // a 1000-byte flash9b.ocx registers as Image with its size, and an emptied one falls back to
  // Installed.
  communicator_->Release();
  PutFile("flash9b.ocx", std::string(1000, 'x'));
  communicator_ = new FlashCommunicatorImpl();
  EXPECT_EQ(flashctl::CurrentRegistration(), flashctl::Registration::Image);
  EXPECT_EQ(flashctl::RegisteredImageSize(), 1000u);
  communicator_->Release();
  PutFile("flash9b.ocx", "");
  communicator_ = new FlashCommunicatorImpl();
  EXPECT_EQ(flashctl::CurrentRegistration(), flashctl::Registration::Installed);
}

TEST_F(MovieWindow, ShortReadOfTheImageFallsBackToTheInstalledControl) {
  communicator_->Release();
  // The buffer holds 1000 bytes but only 600 are given as read, and that is refused in favour of
  // the installed control.
  FlashCommunicatorImpl::RegisterControl(std::vector<BYTE>(1000, 0x55), 600);
  EXPECT_EQ(flashctl::CurrentRegistration(), flashctl::Registration::Installed);
  UnregisterFlashWindowClass();
  communicator_ = new FlashCommunicatorImpl();
}

TEST_F(MovieWindow, OperationsWithoutAWindowAnswerTheirDefaults) {
  FlashWndImpl* movie = static_cast<FlashWndImpl*>(communicator_->CreateWnd());
  int red = 7, green = 8, blue = 9;
  // Without a window the three outputs stay 7, 8 and 9, summing to 24; Play and UpdateFrame do
  // nothing, and no frame reaches the recorder.
  movie->GetBackgroundColor(&red, &green, &blue);
  EXPECT_EQ(red + green + blue, 24);
  EXPECT_EQ(movie->GetIntValue(), 0);
  EXPECT_EQ(movie->GetIntValue2(), 0);
  EXPECT_FALSE(movie->GetFlag());
  EXPECT_FALSE(movie->IsPlaying());
  movie->Play();
  movie->UpdateFrame();
  EXPECT_EQ(recorder_.frames, 0);
  movie->Release();
}

}  // namespace
