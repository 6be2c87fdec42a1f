/*
 * Tests how Font loads a cache made of a PNG atlas and a glyph map, bakes both from a TrueType
 * file when no cache exists, and measures and lays out text. Also covered are the outline filter,
 * the limits of the atlas baker, and the TrueType name-table parser. FontFileSystem supplies the
 * archive and the temp folders, and FakeDisplay turns images into memory textures. A font file
 * path that does not exist leaves the cache as the only source. Tests that bake need the DejaVu
 * font and skip without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/d3dx/DecodedImage.h"
#include "platform/win32/Utf8.h"
#include "render/fonts/Font.h"
#include "render/fonts/FontBaker.h"
#include "render/fonts/OutlineFilter.h"
#include "render/fonts/TrueTypeNames.h"
#include "render/images/ImageLoaderGDI.h"
#include "render/pixels/PixelFormat.h"
#include "tests/render/FakeDisplay.h"
#include "tests/render/fonts/FontFileSystemFixture.h"

namespace zs {
namespace {

const wchar_t* kDejaVu = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool HaveDejaVu() { return std::filesystem::exists(kDejaVu); }

// Only name, file, size and outline are set; every other FontDescription field keeps its default.
FontDescription Describe(const std::wstring& name, int size, float outline, const std::wstring& file = kDejaVu) {
  FontDescription d;
  d.name = name;
  d.file = file;
  d.size = size;
  d.outline = outline;
  return d;
}

// Glyph i gets x = base + i, y = i % 44, width 3 + i % 5 and height 20. With base 0 the glyph of
// 'A' has x 'A' - 32, and every glyph stays inside the 256 x 64 blank atlas: y + height is at most
// 43 + 20 = 63.
std::vector<uint8_t> MapWith(int32_t base) {
  FontGlyphTable table;
  for (int i = 0; i < FontGlyphTable::kCount; ++i) table.glyphs[i] = {base + i, i % 44, 3 + i % 5, 20};
  return table.Write();
}

std::vector<uint8_t> BlankPng(int w, int h) {
  // Half-opaque white (alpha 0x80), with rows of w * 4 bytes.
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0x80FFFFFFu);
  std::vector<uint8_t> png;
  d3dx::EncodePng(w, h, reinterpret_cast<const uint8_t*>(pixels.data()), w * 4, png);
  return png;
}

// Fonts that load their glyphs from an archive cache, as shipped data does.
struct ArchiveFont {
  test::FontFileSystem files;
  test::FakeDisplay display;
  ImageLoaderGDI loader;
  Font font{Describe(L"Shipped", 20, 0.0f, L"/nonexistent/never.ttf")};
  ArchiveFont() {
    // The keys are lower case, since the lookup lowers the name the font asks for.
    files.archive[L"fonts/shipped.png"] = BlankPng(256, 64);
    files.archive[L"fonts/shipped.map"] = MapWith(0);
    font.LoadOrBake(loader, files, display);
  }
};

// Nothing is written and no fonts folder appears on disk; an outline of 0 makes no outline atlas.
TEST(Font, CacheInTheArchiveIsUsedAndNeverBaked) {
  ArchiveFont f;
  EXPECT_TRUE(f.font.IsLoaded());
  EXPECT_EQ(f.files.writes, 0);
  EXPECT_FALSE(f.files.GameFileExists("fonts"));
  EXPECT_EQ(f.font.GetGlyph(L'A').x, 'A' - 32);
  ASSERT_TRUE(f.font.GetAtlas());
  EXPECT_EQ(f.font.GetAtlas()->GetWidth(), 256);
  EXPECT_EQ(f.font.GetOutlineAtlas(), nullptr);
}

TEST(Font, CacheNamesThatLeaveTheFontsFolderAreRefused) {
  test::FontFileSystem files;
  test::FakeDisplay display;
  ImageLoaderGDI loader;
  // The font file exists, yet names with a parent step, a separator, a drive prefix or no text at
  // all load nothing and write nothing.
  for (const wchar_t* name : {L"../escape", L"a/b", L"a\\b", L"c:x", L""}) {
    Font font(Describe(name, 16, 0.0f));
    font.LoadOrBake(loader, files, display);
    EXPECT_FALSE(font.IsLoaded()) << name;
  }
  EXPECT_EQ(files.writes, 0);
  EXPECT_FALSE(files.GameFileExists("fonts"));
}

TEST(Font, CharactersOutside32To255MeasureAsSpace) {
  ArchiveFont f;
  const Font& font = f.font;
  // 0x1F lies below 32, 0x100 and 0x2603 lie above 255, and zero is included too; all of them fall
  // back to the space glyph.
  for (wchar_t c : {L'\x1F', L'\x100', L'\x2603', L'\0'}) {
    EXPECT_EQ(font.GetGlyph(c).x, font.GetGlyph(L' ').x) << int(c);
    EXPECT_EQ(font.Measure(std::wstring(1, c), 0), font.Measure(L" ", 0)) << int(c);
  }
  // 255 is the last character in range, at index 255 - 32 = 223.
  EXPECT_EQ(font.GetGlyph(L'\xFF').x, 255 - 32);
}

TEST(Font, MeasureAndLayoutOfSeveralLines) {
  ArchiveFont f;
  const Font& font = f.font;
  const int a = font.GetGlyph(L'a').width, b = font.GetGlyph(L'b').width, c = font.GetGlyph(L'c').width;
  // Spacing is added once per character, so "ab" gets 4 and "c" gets 2; each line is 20 high. An
  // empty string still counts as one line, and a trailing newline starts a second one.
  EXPECT_EQ(font.Measure(L"ab\nc", 2), Point(std::max(a + b + 4, c + 2), 40));
  EXPECT_EQ(font.Measure(L"", 2), Point(0, 20));
  EXPECT_EQ(font.Measure(L"c\n", 0), Point(c, 40));
  std::vector<Rect> dest, atlas;
  // The newline produces no rectangle, so four characters give three; 'c' starts the second line
  // at y 20.
  EXPECT_EQ(font.Layout(L"ab\nc", dest, atlas), Point(std::max(a + b, c), 40));
  ASSERT_EQ(dest.size(), 3u);
  EXPECT_EQ(dest[1], Rect(a, 0, b, font.GetGlyph(L'b').height));
  EXPECT_EQ(dest[2], Rect(0, 20, c, font.GetGlyph(L'c').height));
  const FontGlyph& g = font.GetGlyph(L'b');
  EXPECT_EQ(atlas[1], Rect(g.x, g.y, g.width, g.height));
}

TEST(Font, MapOfTheWrongLengthIsNoCache) {
  test::FontFileSystem files;
  test::FakeDisplay display;
  ImageLoaderGDI loader;
  files.archive[L"fonts/odd.png"] = BlankPng(256, 64);
  auto map = MapWith(5);
  // One byte more than kFileSize is enough for the map to be rejected.
  map.push_back(0);
  files.archive[L"fonts/odd.map"] = map;
  // With a map of the wrong size the cache does not count as present, and no font file exists
  // to bake from.
  Font font(Describe(L"odd", 20, 0.0f, L"/nonexistent/never.ttf"));
  font.LoadOrBake(loader, files, display);
  EXPECT_FALSE(font.IsLoaded());
  EXPECT_EQ(font.GetGlyph(L'A').width, 0);
}

// A map whose values would send drawing outside the atlas (or overflow the pen) is refused:
// the font loads with empty glyphs, as with a map of the wrong length.
TEST(Font, MapWithGlyphsOutsideTheAtlasIsRefused) {
  // Each case replaces only the glyph of 'A' in an otherwise valid table. One bad glyph empties
  // all of them, 'B' included, and a run of 1000 'A's still measures 0 wide. "right of the atlas"
  // ends at 250 + 7 = 257 > 256, and "below the atlas" ends at 60 + 5 = 65 > 64.
  const struct {
    const char* what;
    FontGlyph glyph;
  } cases[] = {
      {"huge x", {INT32_MAX, 0, 10, 10}},
      {"huge width", {0, 0, INT32_MAX, 10}},
      {"negative width", {0, 0, -5, 10}},
      {"negative y", {0, -1, 4, 10}},
      {"right of the atlas", {250, 0, 7, 10}},
      {"below the atlas", {0, 60, 4, 5}},
  };
  for (const auto& c : cases) {
    test::FontFileSystem files;
    test::FakeDisplay display;
    ImageLoaderGDI loader;
    files.archive[L"fonts/crafted.png"] = BlankPng(256, 64);
    FontGlyphTable table;
    table.Read(MapWith(0).data(), FontGlyphTable::kFileSize);
    table.glyphs['A' - FontGlyphTable::kFirst] = c.glyph;
    files.archive[L"fonts/crafted.map"] = table.Write();
    Font font(Describe(L"crafted", 20, 0.0f, L"/nonexistent/never.ttf"));
    font.LoadOrBake(loader, files, display);
    EXPECT_TRUE(font.IsLoaded()) << c.what;
    EXPECT_EQ(font.GetGlyph(L'A').width, 0) << c.what;
    EXPECT_EQ(font.GetGlyph(L'B').width, 0) << c.what;
    EXPECT_EQ(font.Measure(std::wstring(1000, L'A'), 0), Point(0, 20)) << c.what;
  }
}

TEST(Font, OutlineAtlasNamesAndThreshold) {
  // The outline width times 100 goes into the name: 1.5 gives 150.
  EXPECT_EQ(Font(Describe(L"Big", 16, 1.5f)).OutlineFileName(), L"fonts/Big_outline_150.png");
  EXPECT_EQ(Font(Describe(L"Big", 16, 2.0f)).OutlineFileName(), L"fonts/Big_outline_200.png");
  // The archive holds no outline PNG, so an outline of 1.5 has to build one and write it to the
  // game folder.
  ArchiveFont half;  // an outline below 1 makes no outline atlas
  Font thin(Describe(L"Shipped", 20, 0.5f, L"/nonexistent/never.ttf"));
  thin.LoadOrBake(half.loader, half.files, half.display);
  EXPECT_TRUE(thin.IsLoaded());
  EXPECT_EQ(thin.GetOutlineAtlas(), nullptr);

  Font outlined(Describe(L"Shipped", 20, 1.5f, L"/nonexistent/never.ttf"));
  outlined.LoadOrBake(half.loader, half.files, half.display);
  ASSERT_TRUE(outlined.GetOutlineAtlas());
  EXPECT_TRUE(half.files.GameFileExists("fonts/Shipped_outline_150.png"));
  // For width 1.5 the outline rectangle reaches 2 pixels beyond the glyph on each side.
  EXPECT_EQ(outlined.GetGlyphRect(L'A').x, outlined.GetGlyph(L'A').x - 2);
  EXPECT_EQ(outlined.GetGlyphRect(L'A').width, outlined.GetGlyph(L'A').width + 4);
}

TEST(Font, OutlineFilterSpreadsCoverageAndStopsAtWidth15) {
  // A single opaque white pixel at (4, 4) of a 9 x 9 source.
  MemorySurface source(9, 9), dest(9, 9);
  auto* centre = reinterpret_cast<uint32_t*>(source.GetPixelView().bits + 4 * source.GetPixelView().pitch) + 4;
  *centre = 0xFFFFFFFFu;
  ApplyOutlineFilter(source.GetPixelView(), dest.GetPixelView(), Color(255, 255, 255, 255), 1.5f);
  auto at = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(dest.GetPixelView().bits + y * dest.GetPixelView().pitch)[x];
  };
  EXPECT_GT(at(4, 4) >> 24, 200u);
  EXPECT_GT(at(5, 4) >> 24, 0u);
  EXPECT_EQ(at(0, 0), 0x00FFFFFFu);  // far away: white, transparent
  MemorySurface wide(9, 9);
  // At width 15 every destination pixel is 0, not even transparent white.
  ApplyOutlineFilter(source.GetPixelView(), wide.GetPixelView(), Color(255, 255, 255, 255), 15.0f);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      EXPECT_EQ(reinterpret_cast<const uint32_t*>(wide.GetPixelView().bits + y * wide.GetPixelView().pitch)[x], 0u);
  // Widths from the data no integer holds (a float-to-int overflow before) leave it as well.
  for (float width : {1e10f, -1e10f, std::nanf("")}) {
    ApplyOutlineFilter(source.GetPixelView(), wide.GetPixelView(), Color(255, 255, 255, 255), width);
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(wide.GetPixelView().bits + 4 * wide.GetPixelView().pitch)[4], 0u);
  }
}

// The map is 3584 bytes. The atlas is 256 wide and 64 to 1024 high, in powers of two. Every glyph
// from 32 to 255 lies inside it, with a non-zero width and a height of 16.
TEST(FontBaking, Size16FitsItsAtlasAndWritesA3584ByteMap) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core missing";
  test::FontFileSystem files;
  test::FakeDisplay display;
  ImageLoaderGDI loader;
  Font font(Describe(L"Body", 16, 0.0f));
  font.LoadOrBake(loader, files, display);
  ASSERT_TRUE(font.IsLoaded());
  ASSERT_TRUE(files.GameFileExists("fonts/Body.png"));
  EXPECT_EQ(std::filesystem::file_size(files.game / "fonts/Body.map"), 3584u);
  const int height = font.GetAtlas()->GetHeight();
  EXPECT_EQ(font.GetAtlas()->GetWidth(), 256);
  EXPECT_TRUE(height == 64 || height == 128 || height == 256 || height == 512 || height == 1024) << height;
  for (int c = 32; c < 256; ++c) {
    const FontGlyph& g = font.GetGlyph(static_cast<wchar_t>(c));
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(g.x + g.width, 256) << c;
    EXPECT_LE(g.y + g.height, height) << c;
    EXPECT_GT(g.width, 0);
    EXPECT_EQ(g.height, 16) << c;  // a cell of 64 bitmap pixels
  }
  // The atlas carries coverage: some opaque white where the glyphs are.
  PixelView view = LockPixelView(*font.GetAtlas(), nullptr, true, false);
  int covered = 0;
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) covered += (view.bits[y * view.pitch + x * 4 + 3] > 128);
  font.GetAtlas()->Unlock();
  EXPECT_GT(covered, 500);

  // A second font of the same cache name reads the files and bakes nothing.
  const int writes = files.writes;
  // The font file does not exist, so this load can only use the cache, and the write count must
  // not change.
  Font again(Describe(L"Body", 16, 0.0f, L"/nonexistent/never.ttf"));
  again.LoadOrBake(loader, files, display);
  EXPECT_TRUE(again.IsLoaded());
  EXPECT_EQ(files.writes, writes);
  EXPECT_EQ(again.GetGlyph(L'W').width, font.GetGlyph(L'W').width);
}

TEST(FontBaking, UnwritableGameFolderSendsTheCacheToTheUserFolder) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core missing";
  test::FontFileSystem files;
  // The cache is written to the user folder, and the later font, with no font file, reads it from
  // there.
  files.MakeGameFolderUnwritable();
  test::FakeDisplay display;
  ImageLoaderGDI loader;
  Font font(Describe(L"Cached", 12, 0.0f));
  font.LoadOrBake(loader, files, display);
  ASSERT_TRUE(font.IsLoaded());
  EXPECT_TRUE(files.UserFileExists("fonts/Cached.png"));
  EXPECT_TRUE(files.UserFileExists("fonts/Cached.map"));
  Font later(Describe(L"Cached", 12, 0.0f, L"/nonexistent/never.ttf"));
  later.LoadOrBake(loader, files, display);
  EXPECT_TRUE(later.IsLoaded());
  EXPECT_EQ(later.GetGlyph(L'g').width, font.GetGlyph(L'g').width);
}

TEST(FontBaking, GlyphsThatOverflowTheBitmapFailLoudly) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core missing";
  MemorySurface atlas;
  FontGlyphTable table;
  std::wstring error;
  // At size 120 the glyphs overflow the bitmap, and the atlas is left empty; the second call fails
  // on the missing file.
  EXPECT_FALSE(BakeFontAtlas({kDejaVu, 120, false, false, false, 0.0f}, atlas, table, error));
  EXPECT_NE(error.find(L"do not fit"), std::wstring::npos);
  EXPECT_EQ(atlas.GetWidth(), 0);
  EXPECT_FALSE(BakeFontAtlas({L"/nonexistent/never.ttf", 16, false, false, false, 0.0f}, atlas, table, error));
}

// A size or outline from the data that no glyph could fit is refused before anything is sized by
// it (four times the size overflowed an int).
TEST(FontBaking, SizesAndOutlinesNoGlyphCouldFitAreRefused) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core missing";
  const struct {
    int size;
    float outline;
    const wchar_t* error;
  } cases[] = {
      {2000000000, 0.0f, L"bad font size 2000000000"},
      {1025, 0.0f, L"bad font size 1025"},
      {-3, 0.0f, L"bad font size -3"},
      {16, 1e9f, L"bad font outline width"},
      {16, 1e30f, L"bad font outline width"},
      {16, std::nanf(""), L"bad font outline width"},
      {16, -2.0f, L"bad font outline width"},
  };
  for (const auto& c : cases) {
    // Each failure is reported under its size, since the outline cases share size 16.
    SCOPED_TRACE(c.size);
    MemorySurface atlas;
    FontGlyphTable table;
    std::wstring error;
    EXPECT_FALSE(BakeFontAtlas({kDejaVu, c.size, false, false, false, c.outline}, atlas, table, error));
    EXPECT_NE(error.find(c.error), std::wstring::npos) << WideToUtf8(error);
    EXPECT_EQ(atlas.GetWidth(), 0);
  }
}

// Name tables with offsets and lengths pointing anywhere are read without leaving the bytes.
TEST(TrueTypeNames, ReadsRealFilesAndSurvivesBrokenTables) {
  if (HaveDejaVu()) {
    TrueTypeNames names;
    ASSERT_TRUE(ReadTrueTypeNames(kDejaVu, names));
    EXPECT_EQ(names.family, L"DejaVu Sans");
    EXPECT_EQ(names.fullName, L"DejaVu Sans");
  }
  // offset table, one "name" record at 28, name header with two records, strings at 28 + 30.
  std::vector<uint8_t> f = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 'n', 'a', 'm', 'e', 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0, 40,
                            0, 0, 0, 2, 0, 30,
                            0, 3, 0, 1, 4, 9, 0, 1, 0, 4, 0, 0,   // family, UTF-16, 4 bytes at 0
                            0, 1, 0, 0, 0, 0, 0, 4, 0, 2, 0, 4,   // full name, 8-bit, 2 bytes at 4
                            0, 'H', 0, 'i', 'O', 'K'};
  // Pads the data to 68 bytes, the name table's offset 28 plus its length 40.
  f.resize(28 + 40, 0);
  TrueTypeNames names;
  ASSERT_TRUE(ParseTrueTypeNames(f.data(), f.size(), names));
  EXPECT_EQ(names.family, L"Hi");
  EXPECT_EQ(names.fullName, L"OK");
  // Every truncation is parsed and the result ignored; it only has to stay within the cut bytes.
  for (size_t cut = 0; cut < f.size(); ++cut) ParseTrueTypeNames(f.data(), cut, names);
  auto bad = f;
  // Byte 43 is the low byte of the family record's length; 0xFF makes that string run past the end
  // of the data.
  bad[43] = 0xFF;  // family string offset far outside
  EXPECT_FALSE(ParseTrueTypeNames(bad.data(), bad.size(), names));
  bad = f;
  // Byte 27 is the low byte of the table record's length, now 240, well past the 68 bytes.
  bad[27] = 0xF0;  // name table longer than the file
  EXPECT_FALSE(ParseTrueTypeNames(bad.data(), bad.size(), names));
  bad = f;
  // Turns the sfnt version into 0x00010100, which the parser refuses.
  bad[2] = 1;  // version 1.1
  EXPECT_FALSE(ParseTrueTypeNames(bad.data(), bad.size(), names));
}

}  // namespace
}  // namespace zs
