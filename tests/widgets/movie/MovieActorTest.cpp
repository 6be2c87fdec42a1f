// The movie actor over the real host library (copied beside the test program): loading, playing
// to the end with a cue, dimensions, upright frames in the surface, reloading.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "framework/RootItem.h"
#include "render/pixels/PixelFormat.h"
#include "tests/render/FakeDisplay.h"
#include "tests/zuvoflash/MovieFolderFixture.h"
#include "widgets/movie/MovieActor.h"

namespace {

// Counts cues and keeps the last cue's arguments. The -1 and null defaults show that no cue has
// arrived.
class CueRecorder : public zs::Item {
 public:
  explicit CueRecorder(const std::wstring& name) : Item(name) {}
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override {
    ++cues;
    lastSender = sender;
    lastKind = kind;
    lastData = data;
  }
  int cues = 0;
  zs::Base* lastSender = nullptr;
  int32_t lastKind = -1;
  intptr_t lastData = -1;
};

// A device that cannot make textures larger than 64 pixels a side.
class SmallTextureDisplay : public zs::test::FakeDisplay {
 public:
  // Caps each side at 64, whatever size is asked for.
  zs::SurfacePtr CreateTexture(int w, int h, int format) override {
    return FakeDisplay::CreateTexture(std::min(w, 64), std::min(h, 64), format);
  }
};

// Reads the 4-byte pixel at row offset y * pitch plus x * 4. It returns 0 when the lock gives no
// bits.
uint32_t PixelAt(zs::Surface& surface, int x, int y) {
  int pitch = 0;
  void* bits = nullptr;
  uint32_t value = 0;
  if (surface.Lock(zs::kLockRead, nullptr, pitch, bits) && bits != nullptr)
    std::memcpy(&value, static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(y) * pitch + x * 4, 4);
  surface.Unlock();
  return value;
}

// Hangs the actor under a recorder named "waiter", the name the tests pass as cue target.
class MovieActorTest : public MovieFolder {
 protected:
  void SetUp() override {
    MovieFolder::SetUp();
    zs::SetRootItem(&root_);
    target_ = new CueRecorder(L"waiter");
    root_.AddChild(target_);
    actor_ = new zs::MovieActor();
    target_->AddChild(actor_);
  }
  void TearDown() override {
    delete actor_;  // items do not delete their children
    delete target_;
    zs::SetRootItem(nullptr);
    MovieFolder::TearDown();
  }
  void DrawActor(zs::Display& display) {
    zs::DrawContext context;
    context.display = &display;
    actor_->Draw(context);
  }

  zs::RootItem root_;
  CueRecorder* target_ = nullptr;
  zs::MovieActor* actor_ = nullptr;
  zs::test::FakeDisplay display_;
};

TEST_F(MovieActorTest, PlayedMovieCuesItsTargetOnceAtTheEnd) {
  SwfSpec spec;
  spec.frameRate256 = 0xFFFF;  // about 256 frames a second: one frame ends the movie in ~4 ms
  spec.frameCount = 1;
  PutMovie("short.swf", spec);
  ASSERT_TRUE(actor_->SetProperty(L"movie", L"short.swf"));
  ASSERT_TRUE(actor_->HasMovie());
  actor_->SetCueTarget(L"waiter");
  ASSERT_TRUE(actor_->HandleCommand(L"FlashPlay", nullptr));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Cycles the actor until the end cue arrives, with a 5 s deadline so a movie that never ends
  // fails instead of hanging.
  while (target_->cues == 0 && std::chrono::steady_clock::now() < deadline) {
    actor_->Cycle();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(target_->cues, 1);
  EXPECT_EQ(target_->lastSender, actor_);
  EXPECT_EQ(target_->lastKind, 0);
  // More cycles and a Stop after the end must not cue again.
  for (int i = 0; i < 5; ++i) actor_->Cycle();
  actor_->Stop();
  EXPECT_EQ(target_->cues, 1);
}

// A movie with a white bar along the bottom of its stage.
SwfSpec BarMovie() {
  // The bar is a single white rectangle placed on the first frame.
  SwfSpec spec;
  spec.firstFrame.Shape(1, SwfShapeSpec::Rect(0, 108, 160, 12, 0xFFFFFFFF));
  spec.firstFrame.Place(1, 1);
  return spec;
}

TEST_F(MovieActorTest, DimensionBeforeTheMovieSizesItsWindowAndFramesLandUpright) {
  PutMovie("clip.swf", BarMovie());
  actor_->SetProperty(L"dimension", L"80,60");
  ASSERT_TRUE(actor_->SetProperty(L"movie", L"clip.swf"));
  DrawActor(display_);
  zs::SurfacePtr surface = actor_->GetSurface();
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->GetWidth(), 80);
  EXPECT_EQ(surface->GetHeight(), 60);
  EXPECT_EQ(actor_->GetWidth(), 80);
  // The loaded movie's background is black; its white bar runs along the bottom.
  EXPECT_EQ(PixelAt(*surface, 0, 0), 0xFF000000u);
  // Row 59 is the last of 60 rows; white there shows that the frame was not copied upside down.
  EXPECT_EQ(PixelAt(*surface, 0, 59), 0xFFFFFFFFu);
}

TEST_F(MovieActorTest, DimensionAfterTheMovieResizesWindowAndSurfaceAtTheNextDraw) {
  PutMovie("clip.swf", BarMovie());
  ASSERT_TRUE(actor_->SetProperty(L"movie", L"clip.swf"));
  DrawActor(display_);
  ASSERT_TRUE(actor_->GetSurface());
  // Without a dimension, the surface takes the movie's own width of 150.
  EXPECT_EQ(actor_->GetSurface()->GetWidth(), 150);
  actor_->SetProperty(L"dimension", L"40,30");
  std::this_thread::sleep_for(std::chrono::milliseconds(45));  // the host pulls frames at most every 40 ms
  DrawActor(display_);
  zs::SurfacePtr surface = actor_->GetSurface();
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->GetWidth(), 40);
  EXPECT_EQ(surface->GetHeight(), 30);
  // After the resize the bar still lands on the new last row, 29.
  EXPECT_EQ(PixelAt(*surface, 0, 29), 0xFFFFFFFFu);
}

TEST_F(MovieActorTest, FrameLargerThanTheSurfaceIsCutToIt) {
  SmallTextureDisplay small;
  PutMovie("clip.swf", SwfSpec{});
  ASSERT_TRUE(actor_->SetProperty(L"movie", L"clip.swf"));
  DrawActor(small);  // a 150 x 150 frame into a 64 x 64 surface
  zs::SurfacePtr surface = actor_->GetSurface();
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->GetWidth(), 64);
  // The cut frame still shows the black background in its corner.
  EXPECT_EQ(PixelAt(*surface, 0, 0), 0xFF000000u);
}

TEST_F(MovieActorTest, SecondMovieReleasesTheFirst) {
  SwfSpec first;
  first.frameCount = 10;
  SwfSpec second;
  second.frameCount = 20;
  PutMovie("first.swf", first);
  PutMovie("second.swf", second);
  ASSERT_TRUE(actor_->SetProperty(L"movie", L"first.swf"));
  actor_->SetCueTarget(L"waiter");
  ASSERT_TRUE(actor_->Play(1.0f));
  // Here GetIntValue2 reads the loaded movie's frame count: 10 for the first, 20 for the second.
  EXPECT_EQ(actor_->GetIntValue2(), 10);
  ASSERT_TRUE(actor_->SetProperty(L"movie", L"second.swf"));
  EXPECT_EQ(target_->cues, 1);  // releasing the started movie stopped it
  EXPECT_EQ(actor_->GetIntValue2(), 20);
  // The new movie starts stopped, even though the first was playing.
  EXPECT_FALSE(actor_->IsPlaying());
}

TEST_F(MovieActorTest, MissingForeignOrEscapingMovieLeavesNoWindow) {
  PutFile("notes.swf", "not a movie");
  // An absent file, a file that is not a movie, and names outside the movie folder must all fail.
  for (const wchar_t* name : {L"absent.swf", L"notes.swf", L"..\\outside.swf", L"/etc/passwd"}) {
    EXPECT_FALSE(actor_->LoadMovie(name, 0)) << name;
    EXPECT_FALSE(actor_->HasMovie()) << name;
    // Without a movie, GetIntValue reads -1.
    EXPECT_EQ(actor_->GetIntValue(), -1);
    EXPECT_FALSE(actor_->Play(1.0f));
  }
  // Even with no movie, the background colour reads fully opaque.
  EXPECT_EQ(actor_->GetBackgroundColor().a, 255);
}

}  // namespace
