// Movies written by the tests' own writer, played and drawn: shapes at their places, gradients,
// bitmaps, moved and removed objects, sprites with their own timelines, colour transforms,
// clipping layers, the three file forms and the timeline actions; pixels read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/flashctl/SwfMovie.h"
#include "platform/flashctl/SwfPlayer.h"
#include "platform/flashctl/SwfRenderer.h"
#include "tools/swfgen/SwfTags.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF, kBack = 0xFF000000;

// A movie loaded, played and drawn the way the control does it.
struct Played {
  std::shared_ptr<const SwfMovie> movie;
  std::unique_ptr<SwfPlayer> player;
  SwfRenderer renderer;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;

  explicit Played(const std::vector<uint8_t>& bytes) {
    std::wstring error;
    movie = SwfMovie::Load(bytes.data(), bytes.size(), &error);
    if (movie) player = std::make_unique<SwfPlayer>(movie);
  }
  void Draw(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    renderer.Draw(*player, 0x000000, w, h, pixels.data());
  }
  // The pixel at (x, y) of the picture (rows are stored bottom up), as 0xAARRGGBB.
  uint32_t At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }
};

std::vector<uint8_t> Movie(const SwfTags& tags, char signature = 'F', int width = 100, int height = 100) {
  return MakeMovie(signature, width, height, 10 * 256, tags);
}

bool Near(uint32_t a, uint32_t b, int tolerance = 3) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > tolerance) return false;
  }
  return true;
}

int Red(uint32_t argb) { return (argb >> 16) & 255; }

TEST(SwfPlayer, ShapesAppearAtTheirPlacesScaledToTheFrame) {
  SwfTags tags;
  tags.Shape(1, SwfShapeSpec::Rect(20, 20, 40, 40, kRed));
  tags.Place(1, 1);
  tags.ShowFrame();
  Played played(Movie(tags));
  ASSERT_TRUE(played.player);
  struct Case {
    int size, insideX, insideY, outsideX, outsideY;
  };
  for (const Case& c : {Case{100, 40, 40, 10, 10}, Case{100, 21, 58, 61, 40}, Case{200, 80, 80, 30, 30},
                        Case{50, 20, 20, 5, 5}}) {
    played.Draw(c.size, c.size);
    EXPECT_EQ(played.At(c.insideX, c.insideY), kRed) << c.size;
    EXPECT_EQ(played.At(c.outsideX, c.outsideY), kBack) << c.size;
  }
}

TEST(SwfPlayer, FillsAndLinesDrawAsStyled) {
  // A linear gradient from black to white across the stage, a 2 x 2 bitmap shown ten times its
  // size, a red circle of curved edges with a blue outline.
  SwfTags tags;
  SwfShapeSpec gradient = SwfShapeSpec::Rect(0, 0, 100, 50, 0);
  gradient.fills[0] = {SwfFillSpec::Kind::Linear, 0, {{0, 0xFF000000}, {255, 0xFFFFFFFF}}, 0,
                       SwfXform::GradientBox(0, 0, 100, 50), 0, false};
  tags.Shape(1, gradient);
  tags.Bitmap(2, 2, 2, {kRed, kBlue, 0xFF00FF00, kWhite});
  SwfShapeSpec picture = SwfShapeSpec::Rect(0, 60, 20, 20, 0);
  picture.fills[0] = {SwfFillSpec::Kind::Bitmap, 0, {}, 0, SwfXform::BitmapAt(0, 60, 10), 2, false};
  tags.Shape(3, picture);
  SwfShapeSpec circle = SwfShapeSpec::Ellipse(70, 75, 15, 15, SwfFillSpec::Solid(kRed));
  circle.lines.push_back({2, kBlue});
  circle.outlines[0].line = 1;
  tags.Shape(4, circle);
  tags.Place(1, 1);
  tags.Place(2, 3);
  tags.Place(3, 4);
  tags.ShowFrame();
  Played played(Movie(tags));
  ASSERT_TRUE(played.player);
  played.Draw(100, 100);
  EXPECT_LT(Red(played.At(2, 25)), 16);
  EXPECT_GT(Red(played.At(97, 25)), 240);
  EXPECT_NEAR(Red(played.At(50, 25)), 128, 10);
  // Drawn smoothed, each bitmap pixel's middle keeps its colour.
  EXPECT_TRUE(Near(played.At(4, 64), kRed, 40)) << std::hex << played.At(4, 64);
  EXPECT_TRUE(Near(played.At(14, 64), kBlue, 40)) << std::hex << played.At(14, 64);
  EXPECT_TRUE(Near(played.At(4, 74), 0xFF00FF00u, 40)) << std::hex << played.At(4, 74);
  EXPECT_TRUE(Near(played.At(14, 74), kWhite, 40)) << std::hex << played.At(14, 74);
  EXPECT_EQ(played.At(70, 75), kRed);
  EXPECT_TRUE(Near(played.At(85, 75), kBlue, 40)) << std::hex << played.At(85, 75);
  EXPECT_EQ(played.At(70, 55), kBack);
}

TEST(SwfPlayer, EveryShapeVersionDrawsTheSameShape) {
  // A red disc with a blue outline over a radial gradient: the four shape tags store the same
  // picture with colours with and without alpha and with both line style records.
  SwfShapeSpec shape = SwfShapeSpec::Ellipse(50, 50, 30, 30, SwfFillSpec::Solid(kRed));
  shape.lines.push_back({4, kBlue});
  shape.outlines[0].line = 1;
  SwfShapeSpec back = SwfShapeSpec::Rect(0, 0, 100, 100, 0);
  back.fills[0] = {SwfFillSpec::Kind::Radial, 0, {{0, kWhite}, {255, 0xFF00FF00}}, 0,
                   SwfXform::GradientBox(0, 0, 100, 100), 0, false};
  std::vector<uint8_t> pictures[4];
  for (int version = 1; version <= 4; ++version) {
    SwfTags tags;
    tags.Shape(1, back, version);
    tags.Shape(2, shape, version);
    tags.Place(1, 1);
    tags.Place(2, 2);
    tags.ShowFrame();
    Played played(Movie(tags));
    ASSERT_TRUE(played.player) << version;
    EXPECT_TRUE(played.movie->Problems().empty()) << version << " " << played.movie->Problems().front();
    played.Draw(100, 100);
    EXPECT_EQ(played.At(50, 50), kRed) << version;
    EXPECT_EQ(played.At(80, 50), kBlue) << version;
    EXPECT_EQ(played.At(1, 1), 0xFF00FF00u) << version;
    pictures[version - 1] = played.pixels;
  }
  EXPECT_EQ(pictures[0], pictures[1]);
  EXPECT_EQ(pictures[0], pictures[2]);
  EXPECT_EQ(pictures[0], pictures[3]);
}

TEST(SwfPlayer, GradientsSpreadPastTheirSquareAsTheyAsk) {
  // Black to white over the first 20 pixels; the pixel at 25 is a quarter into the next span.
  struct Case {
    int spread;
    int low, high;  // the red channel there
  } cases[] = {{0, 250, 255}, {1, 170, 200}, {2, 55, 85}};
  for (const Case& c : cases) {
    SwfTags tags;
    SwfShapeSpec shape = SwfShapeSpec::Rect(0, 0, 100, 100, 0);
    shape.fills[0] = {SwfFillSpec::Kind::Linear, 0, {{0, 0xFF000000}, {255, kWhite}}, c.spread,
                      SwfXform::GradientBox(0, 0, 20, 10), 0, false};
    tags.Shape(1, shape);
    tags.Place(1, 1);
    tags.ShowFrame();
    Played played(Movie(tags));
    ASSERT_TRUE(played.player);
    played.Draw(100, 100);
    EXPECT_GE(Red(played.At(25, 50)), c.low) << c.spread;
    EXPECT_LE(Red(played.At(25, 50)), c.high) << c.spread;
  }
}

TEST(SwfPlayer, ObjectsMoveAndGoAsTheFramesSay) {
  SwfTags tags;
  tags.Shape(1, SwfShapeSpec::Rect(0, 0, 20, 20, kRed));
  tags.Place(1, 1, SwfXform::Translate(10, 10));
  tags.ShowFrame();
  tags.Move(1, SwfXform::Translate(60, 10));
  tags.ShowFrame();
  tags.Remove(1);
  tags.ShowFrame();
  Played played(Movie(tags));
  ASSERT_TRUE(played.player);
  played.player->SetPlaying(true);
  played.Draw(100, 100);
  EXPECT_EQ(played.At(20, 20), kRed);
  EXPECT_EQ(played.At(70, 20), kBack);
  played.player->Tick(true);
  EXPECT_EQ(played.player->Frame(), 1);
  played.Draw(100, 100);
  EXPECT_EQ(played.At(20, 20), kBack);
  EXPECT_EQ(played.At(70, 20), kRed);
  played.player->Tick(true);
  played.Draw(100, 100);
  EXPECT_EQ(played.At(70, 20), kBack);
  // Looping goes back to the first frame's picture.
  played.player->Tick(true);
  EXPECT_EQ(played.player->Frame(), 0);
  played.Draw(100, 100);
  EXPECT_EQ(played.At(20, 20), kRed);
}

TEST(SwfPlayer, ASpritePlaysItsOwnTimelineWhileTheRootStands) {
  SwfTags sprite;
  sprite.Shape(1, SwfShapeSpec::Rect(0, 0, 30, 30, kRed));  // definitions inside a sprite are skipped
  sprite.Place(1, 2);
  sprite.ShowFrame();
  sprite.Remove(1);
  sprite.Place(1, 3);
  sprite.ShowFrame();
  SwfTags tags;
  tags.Shape(2, SwfShapeSpec::Rect(0, 0, 30, 30, kRed));
  tags.Shape(3, SwfShapeSpec::Rect(0, 0, 30, 30, kBlue));
  tags.Sprite(4, sprite);
  tags.Place(1, 4, SwfXform::Translate(10, 10));
  tags.Stop();
  tags.ShowFrame();
  tags.ShowFrame();
  Played played(Movie(tags));
  ASSERT_TRUE(played.player);
  EXPECT_EQ(played.player->Movie().Shape(1), nullptr);
  const uint32_t expected[] = {kRed, kBlue, kRed, kBlue};
  for (uint32_t colour : expected) {
    played.Draw(100, 100);
    EXPECT_EQ(played.At(25, 25), colour);
    played.player->Tick(false);
    EXPECT_EQ(played.player->Frame(), 0);
    EXPECT_FALSE(played.player->Playing());
  }
}

TEST(SwfPlayer, ColourTransformsAndClippingLayersShapeThePicture) {
  SwfTags tags;
  tags.Shape(1, SwfShapeSpec::Rect(0, 0, 100, 100, kWhite));
  tags.Shape(2, SwfShapeSpec::Rect(0, 0, 50, 100, kRed));  // the mask: the left half
  SwfColorSpec half;
  half.ma = 0.5;
  SwfColorSpec tinted;
  tinted.mr = 0;
  tinted.ab = 255;  // white becomes cyan-blue: no red, full blue
  tinted.ag = -255;
  tags.Place(1, 1, SwfXform::Translate(0, 0), &half);
  tags.Place(2, 2, {}, nullptr, 3);
  tags.Place(3, 1, SwfXform::Translate(0, 50), &tinted);
  tags.ShowFrame();
  Played played(Movie(tags));
  ASSERT_TRUE(played.player);
  played.Draw(100, 100);
  EXPECT_TRUE(Near(played.At(75, 25), 0xFF808080, 2)) << std::hex << played.At(75, 25);
  EXPECT_EQ(played.At(25, 75), kBlue);
  EXPECT_TRUE(Near(played.At(75, 75), 0xFF808080, 2)) << std::hex << played.At(75, 75);
}

TEST(SwfPlayer, PlainZlibAndLzmaFormsDrawTheSameFrames) {
  SwfTags tags;
  SwfShapeSpec shape = SwfShapeSpec::Ellipse(50, 50, 40, 30, SwfFillSpec::Solid(kRed));
  shape.fills[0] = {SwfFillSpec::Kind::Radial, 0, {{0, kWhite}, {128, kRed}, {255, kBlue}}, 1,
                    SwfXform::GradientBox(10, 20, 80, 60), 0, false};
  tags.Shape(1, shape);
  tags.Place(1, 1);
  tags.ShowFrame();
  tags.Move(1, SwfXform::Rotate(30, 50, 50));
  tags.ShowFrame();
  std::vector<std::vector<uint8_t>> frames[3];
  const char forms[] = {'F', 'C', 'Z'};
  for (int i = 0; i < 3; ++i) {
    Played played(Movie(tags, forms[i]));
    ASSERT_TRUE(played.player) << forms[i];
    EXPECT_EQ(played.movie->Header().signature, forms[i]);
    played.player->SetPlaying(true);
    for (int frame = 0; frame < 2; ++frame) {
      played.Draw(64, 64);
      frames[i].push_back(played.pixels);
      played.player->Tick(true);
    }
  }
  EXPECT_NE(frames[0][0], frames[0][1]);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(frames[0], frames[2]);
}

TEST(SwfPlayer, TimelineActionsStopJumpAndHold) {
  SwfTags tags;
  tags.Shape(1, SwfShapeSpec::Rect(0, 0, 100, 100, kRed));
  tags.Shape(2, SwfShapeSpec::Rect(0, 0, 100, 100, kBlue));
  tags.ShowFrame();  // 0: empty
  tags.Place(1, 1);
  tags.Stop();
  tags.ShowFrame();  // 1: red, stops
  tags.Remove(1);
  tags.Label("blue");
  tags.Place(1, 2);
  tags.ShowFrame();  // 2: blue
  tags.GotoFrame(1);
  tags.ShowFrame();  // 3: back to 1 (and its stop)
  Played played(Movie(tags));
  ASSERT_TRUE(played.player);
  played.player->SetPlaying(true);
  for (int i = 0; i < 5; ++i) played.player->Tick(true);
  EXPECT_EQ(played.player->Frame(), 1);
  EXPECT_FALSE(played.player->Playing());
  played.Draw(10, 10);
  EXPECT_EQ(played.At(5, 5), kRed);
  // Played on, the movie shows blue, jumps back and stops on red again.
  played.player->SetPlaying(true);
  played.player->Tick(true);
  played.Draw(10, 10);
  EXPECT_EQ(played.At(5, 5), kBlue);
  played.player->Tick(true);
  EXPECT_EQ(played.player->Frame(), 1);
  EXPECT_FALSE(played.player->Playing());
  played.Draw(10, 10);
  EXPECT_EQ(played.At(5, 5), kRed);
  EXPECT_EQ(played.movie->Root().FindLabel("blue"), 2);
  // A jump to a label goes where the label stands.
  SwfTags labelled;
  labelled.Shape(1, SwfShapeSpec::Rect(0, 0, 100, 100, kRed));
  labelled.GotoLabel("end");
  labelled.ShowFrame();
  labelled.ShowFrame();
  labelled.Label("end");
  labelled.Place(1, 1);
  labelled.Stop();
  labelled.ShowFrame();
  Played jumping(Movie(labelled));
  ASSERT_TRUE(jumping.player);
  EXPECT_EQ(jumping.player->Frame(), 2);
  jumping.Draw(10, 10);
  EXPECT_EQ(jumping.At(5, 5), kRed);
  // A jump back from outside replays the timeline from its start.
  played.player->Goto(0);
  played.Draw(10, 10);
  EXPECT_EQ(played.At(5, 5), kBack);
}

}  // namespace
