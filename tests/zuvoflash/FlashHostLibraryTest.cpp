// The shared library as the game sees it: loaded with dlopen, one export, movie windows whose
// frames come back through the callback.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "tests/zuvoflash/FrameRecorder.h"
#include "tests/zuvoflash/MovieFolderFixture.h"

namespace {

class HostLibrary : public MovieFolder {
 protected:
  void SetUp() override {
    MovieFolder::SetUp();
    library_ = dlopen(ZS_ZUVOFLASH_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    create_ = reinterpret_cast<CreateFlashCommunicatorProc>(dlsym(library_, kCreateFlashCommunicatorName));
    ASSERT_NE(create_, nullptr);
    communicator_ = create_(101);
    ASSERT_NE(communicator_, nullptr);
  }
  void TearDown() override {
    if (communicator_ != nullptr) communicator_->Release();
    // The library stays loaded, as in the game.
    MovieFolder::TearDown();
  }

  void* library_ = nullptr;
  CreateFlashCommunicatorProc create_ = nullptr;
  FlashCommunicator* communicator_ = nullptr;
};

TEST_F(HostLibrary, ExportsOnlyTheCommunicatorFactory) {
  EXPECT_EQ(dlsym(library_, "RegisterFlashWindowClass"), nullptr);
  EXPECT_EQ(dlsym(library_, "CreateWindowExW"), nullptr);
  FlashCommunicator* other = create_(7);  // the argument is not read
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->IsFlashAvailable());
  other->Release();
  EXPECT_TRUE(communicator_->IsFlashAvailable());
}

TEST_F(HostLibrary, PlaysAMovieAndHandsOverUprightFramesBottomRowFirst) {
  SwfSpec spec;
  spec.compressed = true;
  spec.background = 0x336699;
  // A white bar along the bottom of the stage.
  spec.firstFrame.Shape(1, SwfShapeSpec::Rect(0, 108, 160, 12, 0xFFFFFFFF));
  spec.firstFrame.Place(1, 1);
  const std::wstring path = PutMovie("intro.swf", spec);
  FrameRecorder recorder;
  FlashWnd* movie = communicator_->CreateWnd();
  ASSERT_TRUE(movie->Create(nullptr, 64, 48, path.c_str(), nullptr, &FrameRecorder::Callback, &recorder));
  movie->SetBackgroundColor(0x33, 0x66, 0x99);
  movie->Play();
  EXPECT_TRUE(movie->IsPlaying());
  EXPECT_EQ(movie->GetIntValue2(), spec.frameCount);
  movie->UpdateFrame();
  ASSERT_EQ(recorder.frames, 1);
  EXPECT_EQ(recorder.width, 64);
  EXPECT_EQ(recorder.height, 48);
  EXPECT_EQ(recorder.bytesPerPixel, 4);
  EXPECT_EQ(recorder.pitch, -4 * 64);
  // Top-left shows the background; the movie's bar runs along the bottom.
  EXPECT_EQ(recorder.topLeft, 0xFF336699u);
  EXPECT_EQ(recorder.bottomLeft, 0xFFFFFFFFu);
  int red = -1, green = -1, blue = -1;
  movie->GetBackgroundColor(&red, &green, &blue);
  EXPECT_EQ((red << 16) | (green << 8) | blue, 0x336699);
  movie->Stop();
  EXPECT_FALSE(movie->IsPlaying());
  movie->Release();
}

TEST_F(HostLibrary, MissingOrForeignMovieFailsToCreate) {
  PutFile("notes.swf", "this is not a movie");
  FrameRecorder recorder;
  FlashWnd* missing = communicator_->CreateWnd();
  EXPECT_FALSE(missing->Create(nullptr, 64, 48, PathOf("absent.swf").c_str(), nullptr, &FrameRecorder::Callback,
                               &recorder));
  // Without a window every query answers its no-window value.
  EXPECT_EQ(missing->GetIntValue(), 0);
  missing->UpdateFrame();
  missing->Release();

  FlashWnd* foreign = communicator_->CreateWnd();
  EXPECT_FALSE(foreign->Create(nullptr, 64, 48, PathOf("notes.swf").c_str(), nullptr, &FrameRecorder::Callback,
                               &recorder));
  // The refused movie's window stays until release; it has no movie to answer for.
  EXPECT_EQ(foreign->GetIntValue(), -1);
  foreign->Release();
  EXPECT_EQ(recorder.frames, 0);
}

TEST_F(HostLibrary, SetDimensionSizesTheFollowingFrames) {
  const std::wstring path = PutMovie("clip.swf", SwfSpec{});
  FrameRecorder recorder;
  FlashWnd* movie = communicator_->CreateWnd();
  ASSERT_TRUE(movie->Create(nullptr, 150, 150, path.c_str(), nullptr, &FrameRecorder::Callback, &recorder));
  movie->SetDimension(320, 240);
  movie->UpdateFrame();
  ASSERT_EQ(recorder.frames, 1);
  EXPECT_EQ(recorder.width, 320);
  EXPECT_EQ(recorder.height, 240);
  EXPECT_EQ(recorder.pitch, -4 * 320);
  movie->Release();
}

}  // namespace
