// Movies are outside input: cut, corrupted or lying movies load what they can, play and draw
// within bounds, and never crash (the tests run under the address sanitizer).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/flashctl/SwfMovie.h"
#include "platform/flashctl/SwfPlayer.h"
#include "platform/flashctl/SwfRenderer.h"
#include "tools/swfgen/SwfTags.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;

// Loads the bytes and, when they are a movie, plays and draws a few frames of it; returns the
// movie (null when refused).
std::shared_ptr<const SwfMovie> Exercise(const std::vector<uint8_t>& bytes, std::wstring* error = nullptr) {
  // Holds the refusal reason when the caller passes no error pointer, so Load always has somewhere
  // to write.
  std::wstring reason;
  auto movie = SwfMovie::Load(bytes.data(), bytes.size(), error ? error : &reason);
  if (!movie) return nullptr;
  SwfPlayer player(movie);
  SwfRenderer renderer;
  // Pixel buffer for a 32 x 24 view at 4 bytes per pixel. The movies are drawn at this size
  // whatever their stage.
  std::vector<uint8_t> pixels(32 * 24 * 4);
  player.SetPlaying(true);
  // Four frames are drawn and advanced, then playback jumps back to frame 0 and draws once more. A
  // broken movie is thus exercised through playing, seeking and redrawing.
  for (int i = 0; i < 4; ++i) {
    renderer.Draw(player, 0, 32, 24, pixels.data());
    player.Tick(true);
  }
  player.Goto(0);
  renderer.Draw(player, 0, 32, 24, pixels.data());
  return movie;
}

// A movie using every kind of tag the player reads.
SwfTags RichTags() {
  SwfTags tags;
  tags.Background(0x102030);
  SwfShapeSpec gradient = SwfShapeSpec::Rect(0, 0, 100, 100, 0);
  gradient.fills[0] = {SwfFillSpec::Kind::Linear, 0, {{0, 0xFF000000}, {255, 0xFFFFFFFF}}, 2,
                       SwfXform::GradientBox(0, 0, 50, 50), 0, false};
  tags.Shape(1, gradient);
  tags.Bitmap(2, 3, 2, {kRed, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0, 0xFF123456});
  SwfShapeSpec picture = SwfShapeSpec::Ellipse(50, 50, 20, 20, SwfFillSpec::Solid(kRed));
  picture.fills[0] = {SwfFillSpec::Kind::Bitmap, 0, {}, 0, SwfXform::BitmapAt(30, 30, 5), 2, true};
  picture.lines.push_back({3, 0xFF00FF00});
  picture.outlines[0].line = 1;
  tags.Shape(3, picture);
  SwfTags sprite;
  sprite.Place(1, 3, SwfXform::Rotate(0, 0, 0));
  sprite.ShowFrame();
  sprite.Move(1, SwfXform::Rotate(45, 10, 10));
  sprite.ShowFrame();
  tags.Sprite(4, sprite);
  tags.Place(1, 1);
  tags.Place(2, 1, {}, nullptr, 4);
  SwfColorSpec fade;
  fade.ma = 0.5;
  fade.ar = 40;
  tags.Place(3, 4, SwfXform::Translate(10, 10), &fade);
  tags.Label("start");
  tags.ShowFrame();
  tags.Move(3, SwfXform::Translate(20, 10), &fade);
  tags.GotoFrame(0);
  tags.ShowFrame();
  tags.Stop();
  tags.ShowFrame();
  return tags;
}

TEST(SwfMalformed, EveryCutOfAMovieLoadsWhatItHolds) {
  // The same movie as plain, zlib and LZMA bodies.
  for (char form : {'F', 'C', 'Z'}) {
    const std::vector<uint8_t> full = MakeMovie(form, 100, 100, 12 * 256, RichTags());
    ASSERT_TRUE(Exercise(full)) << form;
    // gtest streams the message only when the expectation fails, so front() is called only when
    // Problems() has at least one entry.
    EXPECT_TRUE(Exercise(full)->Problems().empty()) << form << " " << Exercise(full)->Problems().front();
    // Plain movies are cut at every length, compressed ones at every seventh.
    const size_t step = form == 'F' ? 1 : 7;
    for (size_t size = 0; size < full.size(); size += step) {
      std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
      auto movie = Exercise(cut);
      // What loads of a cut plain movie says what went wrong (a compressed one may lose only
      // its stream's trailer).
      if (movie && form == 'F' && size + 2 < full.size()) {
        EXPECT_FALSE(movie->Problems().empty()) << form << " " << size << " of " << full.size();
      }
    }
  }
}

TEST(SwfMalformed, FlippedBytesNeverCrash) {
  const std::vector<uint8_t> full = MakeMovie('F', 100, 100, 12 * 256, RichTags());
  // A fixed seed gives the same 600 corruptions on every run, so a crash can be reproduced.
  std::mt19937 random(51);
  for (int round = 0; round < 600; ++round) {
    std::vector<uint8_t> bytes = full;
    // The number of flipped bytes cycles through 1, 2, 3 and 4.
    const int flips = 1 + round % 4;
    for (int i = 0; i < flips; ++i) {
      // The first 8 bytes (signature, version and file length) are left alone, so every round gets
      // past the signature and its body is corrupted.
      const size_t at = 8 + random() % (bytes.size() - 8);  // the signature stays
      bytes[at] = static_cast<uint8_t>(random());
    }
    Exercise(bytes);
  }
}

// Tag bytes after a 100 x 100 stage header.
std::vector<uint8_t> WithTags(const std::vector<uint8_t>& tags, uint32_t statedLength = 0) {
  // An empty movie with a 100 x 100 stage, whose last two bytes are its End tag.
  SwfTags none;
  std::vector<uint8_t> bytes = MakeMovie('F', 100, 100, 12 * 256, none, 1);
  bytes.resize(bytes.size() - 2);  // the End tag
  bytes.insert(bytes.end(), tags.begin(), tags.end());
  const uint32_t length = statedLength ? statedLength : static_cast<uint32_t>(bytes.size());
  // Overwrites the length field after the signature and version with the new size, or with the
  // stated length when one is given. Copying a uint32_t writes it in host byte order.
  std::memcpy(&bytes[4], &length, 4);
  return bytes;
}

TEST(SwfMalformed, LyingLengthsCountsAndIdsAreRefusedOrSkipped) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool loads;
    // Defaults to true, so only cases that load cleanly, like the empty sprite, say otherwise.
    bool noted = true;  // a loaded movie reports a problem
  };
  std::vector<uint8_t> zws = MakeMovie('Z', 100, 100, 12 * 256, RichTags());
  std::vector<uint8_t> hugeDictionary = zws;
  // Bytes 13 to 16 of an LZMA movie are the dictionary size in its properties, set here to the
  // largest value.
  hugeDictionary[13] = hugeDictionary[14] = hugeDictionary[15] = hugeDictionary[16] = 0xFF;  // 4 GiB
  std::vector<uint8_t> badProperties = zws;
  // Byte 12 is the LZMA properties byte, and 0xFF is beyond its valid range.
  badProperties[12] = 0xFF;
  std::vector<uint8_t> lzmaGarbage = zws;
  // Overwrites the compressed stream from byte 20 onwards with a repeating pattern.
  for (size_t i = 20; i < lzmaGarbage.size(); ++i) lzmaGarbage[i] = static_cast<uint8_t>(i * 37);
  std::vector<uint8_t> hugeLength = MakeMovie('C', 100, 100, 12 * 256, RichTags());
  // The length claimed in the header differs from the real size. The movie is expected to load
  // anyway and report a problem.
  hugeLength[4] = hugeLength[5] = hugeLength[6] = hugeLength[7] = 0xFF;  // claims 4 GiB
  const std::vector<Case> cases = {
      {"long tag length past the end", WithTags({0x3F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}), true},
      {"shape with 65535 fill styles and no bytes", WithTags({0x86, 0x08, 1, 0, 0, 0xFF, 0xFF, 0xFF}), true},
      {"shape with 31-bit fields", WithTags({0x88, 0x08, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), true},
      {"lossless bitmap of 65535 x 65535", WithTags({0x0A, 0x09, 5, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x9C}), true},
      {"JPEG bitmap of garbage", WithTags({0x47, 0x05, 6, 0, 0xFF, 0xD8, 0xFF, 0x00, 0x12}), true},
      {"JPEG3 alpha offset past the end", WithTags({0xC8, 0x08, 7, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xD8}), true},
      {"sprite of 65535 frames holding nothing", WithTags({0xC4, 0x09, 8, 0, 0xFF, 0xFF}), true, false},
      {"place of a missing character", WithTags({0x85, 0x06, 0x06, 1, 0, 99, 0, 0, 0x40, 0x00}), true},
      {"actions cut inside their arguments", WithTags({0x04, 0x03, 0x81, 0x05, 0x00, 0x02}), true},
      {"zws needing a 4 GiB dictionary", hugeDictionary, false},
      {"zws with bad properties", badProperties, false},
      {"zws of garbage", lzmaGarbage, false},
      {"header claiming 4 GiB", hugeLength, true},
      {"no stage", {'F', 'W', 'S', 8, 9, 0, 0, 0, 0}, false},
  };
  // Refused movies must give a reason. Loaded ones must report a problem exactly when the case
  // says they will.
  for (const Case& c : cases) {
    std::wstring error;
    auto movie = Exercise(c.bytes, &error);
    // The wide error text is narrowed character by character only to print it.
    EXPECT_EQ(movie != nullptr, c.loads) << c.name << " " << std::string(error.begin(), error.end());
    if (movie) {
      EXPECT_EQ(!movie->Problems().empty(), c.noted) << c.name;
    } else {
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
}

TEST(SwfMalformed, WrongKindsRedefinitionsAndEndlessNestingAreSkipped) {
  SwfTags tags;
  tags.Shape(1, SwfShapeSpec::Rect(0, 0, 100, 100, kRed));
  // A second definition of id 1 is ignored, so the stage stays red, as checked at the end.
  tags.Shape(1, SwfShapeSpec::Rect(0, 0, 100, 100, 0xFF0000FF));  // the first stays
  tags.Bitmap(2, 1, 1, {kRed});
  SwfShapeSpec wrongFill = SwfShapeSpec::Rect(0, 0, 10, 10, 0);
  // The bitmap fill names id 1, which is a shape, so the renderer is expected to note it when
  // drawing.
  wrongFill.fills[0] = {SwfFillSpec::Kind::Bitmap, 0, {}, 0, SwfXform::BitmapAt(0, 0), 1, false};  // a shape
  tags.Shape(3, wrongFill);
  // A sprite that places itself, and actions that jump to themselves.
  SwfTags self;
  // The sprite places itself at depth 1, which would nest without end if followed.
  self.Place(1, 4, SwfXform::Translate(1, 1));
  self.ShowFrame();
  tags.Sprite(4, self);
  tags.Place(1, 1);
  tags.Place(2, 2);  // a bitmap cannot be placed
  tags.Place(3, 3);
  tags.Place(4, 4);
  // Each frame's action jumps back to frame 0.
  tags.GotoFrame(0);
  tags.ShowFrame();
  tags.GotoFrame(0);
  tags.ShowFrame();
  const std::vector<uint8_t> bytes = MakeMovie('F', 100, 100, 12 * 256, tags);
  auto movie = Exercise(bytes);
  ASSERT_TRUE(movie);
  // A lookup by the wrong kind gives null: id 1 is a shape, not a bitmap, and id 2 is a bitmap,
  // not a shape.
  EXPECT_EQ(movie->Bitmap(1), nullptr);
  EXPECT_EQ(movie->Shape(2), nullptr);
  EXPECT_NE(movie->Sprite(4), nullptr);
  SwfPlayer player(movie);
  player.SetPlaying(true);
  for (int i = 0; i < 5; ++i) player.Tick(true);
  // Notes are collected while ticking, so TakeNotes is called after the five ticks.
  const std::vector<std::string> notes = player.TakeNotes();
  auto noted = [&](const std::string& part) {
    for (const std::string& note : notes) {
      if (note.find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(noted("character 2")) << notes.size();
  EXPECT_TRUE(noted("nest too deeply"));
  // TakeNotes empties the list, and repeated ticks don't add the same note again.
  EXPECT_TRUE(player.TakeNotes().empty());  // each note once
  SwfRenderer renderer;
  std::vector<uint8_t> pixels(10 * 10 * 4);
  renderer.Draw(player, 0, 10, 10, pixels.data());
  uint32_t middle = 0;
  // Reads pixel (8, 5) of the 10 x 10 view as four bytes. These equal kRed only if the first red
  // rectangle was drawn there.
  std::memcpy(&middle, &pixels[(5 * 10 + 8) * 4], 4);
  EXPECT_EQ(middle, kRed);
  EXPECT_FALSE(renderer.TakeNotes().empty());  // the bitmap fill naming a shape
}

}  // namespace
