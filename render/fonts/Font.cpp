/*
 * A bitmap font backed by a cached atlas image and glyph map in the fonts folder. LoadOrBake
 * checks the cache name, looks for a cache in the data and then in the user folder, bakes one when
 * there is none, then loads the atlas into a texture or a HugeSurface. When the outline is at
 * least 1, an outline atlas is read from the cache or drawn from the atlas and saved. The glyph
 * map is accepted only if it fits the atlas; Measure, Layout and GetGlyphRect then read glyph
 * rectangles from it.
 */
#include "render/fonts/Font.h"

#include <algorithm>
#include <cstring>

#include "render/Display.h"
#include "render/fonts/FontBaker.h"
#include "render/fonts/OutlineFilter.h"
#include "render/images/ImageLoader.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/HugeSurface.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"

namespace zs {
namespace {

// The cache name comes from data and becomes part of file names: it must stay one plain name
// inside the fonts folder.
bool IsSafeCacheName(const std::wstring& name) {
  // Any ".." is refused, even inside a name such as "a..b", as are control characters and the
  // characters Windows forbids in file names.
  if (name.empty() || name == L"." || name.find(L"..") != std::wstring::npos) return false;
  for (wchar_t c : name)
    if (c < 32 || c == L'/' || c == L'\\' || c == L':' || c == L'*' || c == L'?' || c == L'"' || c == L'<' ||
        c == L'>' || c == L'|')
      return false;
  return true;
}

// The outline width comes from data and ends up in integer sizes and file names: a value no
// font could use (negative, not a number, absurdly wide) is brought into range.
float UsableOutline(float outline) {
  // A NaN fails the comparison and, like a negative value, becomes 0.
  if (!(outline >= 0.0f)) return 0.0f;
  return std::min(outline, 1000.0f);
}

// A file read through the file system holds one extra terminating byte.
size_t ContentSize(const ByteBuffer& bytes) { return bytes.empty() ? 0 : bytes.size() - 1; }

}  // namespace

Font::Font(const FontDescription& d)
    : bold_(d.bold), italic_(d.italic), underline_(d.underline), size_(d.size), outline_(UsableOutline(d.outline)), file_(d.file),
      name_(d.name) {}

Font::~Font() = default;

std::wstring Font::AtlasFileName() const { return L"fonts/" + name_ + L".png"; }
std::wstring Font::MapFileName() const { return L"fonts/" + name_ + L".map"; }
std::wstring Font::OutlineFileName() const {
  // The width in hundredths is truncated: an outline of 1.5 gives "fonts/<name>_outline_150.png",
  // and 1.257 gives 125.
  return L"fonts/" + name_ + L"_outline_" + std::to_wstring(static_cast<int>(outline_ * 100.0f)) + L".png";
}

const FontGlyph& Font::GetGlyph(wchar_t c) const {
  // Characters outside the table fall back to its first glyph rather than reading out of range.
  const int code = static_cast<int>(c);
  if (code < FontGlyphTable::kFirst || code >= FontGlyphTable::kFirst + FontGlyphTable::kCount)
    return glyphs_.glyphs[0];
  return glyphs_.glyphs[code - FontGlyphTable::kFirst];
}

Rect Font::GetGlyphRect(wchar_t c) const {
  const FontGlyph& g = GetGlyph(c);
  // Grows the rect by the outline rounded up on every side: 1.2 gives 2, so glyph (10, 20, 8, 12)
  // becomes (8, 18, 12, 16); 1.0 gives 1 and 0 gives 0.
  const int e = static_cast<int>(outline_ + 0.9999f);
  return Rect(g.x - e, g.y - e, g.width + 2 * e, g.height + 2 * e);
}

Point Font::Measure(const std::wstring& text, int spacing) const {
  // Spacing is added after every character, the last one included: "ab\nc" with widths 5, 6 and 7
  // and spacing 1 measures (13, 2 * size_).
  int widest = 0, line = 0, lines = 1;
  for (wchar_t c : text) {
    if (c == L'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += GetGlyph(c).width + spacing;
  }
  return Point(std::max(widest, line), lines * size_);
}

// Appends to both vectors without clearing them, adds no spacing, and gives newlines no rect, so
// entry i belongs to the i-th character that is not a newline.
Point Font::Layout(const std::wstring& text, std::vector<Rect>& destinations, std::vector<Rect>& atlas) const {
  int widest = 0, x = 0, top = 0, lines = 1;
  for (wchar_t c : text) {
    if (c == L'\n') {
      widest = std::max(widest, x);
      x = 0;
      top += size_;
      ++lines;
      continue;
    }
    const FontGlyph& g = GetGlyph(c);
    atlas.emplace_back(g.x, g.y, g.width, g.height);
    destinations.emplace_back(x, top, g.width, g.height);
    x += g.width;
  }
  return Point(std::max(widest, x), lines * size_);
}

void Font::LoadOrBake(ImageLoader& loader, FileSystem& files, Display& display) {
  if (!IsSafeCacheName(name_)) {
    DebugStream() << "Font: refused cache name '" << name_ << "'";
    loaded_ = false;
    return;
  }
  CacheSite site = FindCache(files);
  // The cache is searched again after baking, so the site found is the one the bake actually wrote
  // to.
  if (site == CacheSite::None && Bake(loader, files)) site = FindCache(files);
  loaded_ = site != CacheSite::None && LoadFontAtlas(files, display, loader, site);
}

// A cache in the data (archive first, then the game folder) wins over one in the user folder,
// which holds what was baked where the game folder could not be written.
Font::CacheSite Font::FindCache(FileSystem& files) const {
  int pngSize = 0, mapSize = 0;
  // The data cache needs a non-empty atlas and a map of exactly kFileSize bytes; the user cache is
  // checked against the same sizes by reading both files.
  if (files.GetFileSize(AtlasFileName(), pngSize) && pngSize > 0 && files.GetFileSize(MapFileName(), mapSize) &&
      mapSize == static_cast<int>(FontGlyphTable::kFileSize))
    return CacheSite::Data;
  ByteBuffer png, map;
  if (files.ReadUserFile(png, AtlasFileName(), false) && ContentSize(png) > 0 &&
      files.ReadUserFile(map, MapFileName(), false) && ContentSize(map) == FontGlyphTable::kFileSize)
    return CacheSite::User;
  return CacheSite::None;
}

bool Font::ReadCacheFile(FileSystem& files, CacheSite site, const std::wstring& name, ByteBuffer& bytes) const {
  bytes.clear();
  // The Data site reads through ReadFile, which also sees the archive; the User site reads only
  // the user folder.
  const bool read = site == CacheSite::User ? files.ReadUserFile(bytes, name, false) : files.ReadFile(bytes, name);
  return read && ContentSize(bytes) > 0;
}

bool Font::SaveCacheImage(ImageLoader& loader, FileSystem& files, CacheSite site, const std::wstring& name,
                          const PixelView& view) const {
  const bool game = site == CacheSite::Data;
  // The folder's creation is not checked; a failure shows up as a failed save.
  files.CreateDirectory(L"fonts", game);
  return loader.SaveInFolder(files, game, name, kImageFilePng, view);
}

bool Font::Bake(ImageLoader& loader, FileSystem& files) {
  MemorySurface atlas;
  FontGlyphTable table;
  std::wstring error;
  if (!BakeFontAtlas({file_, size_, bold_, italic_, underline_, outline_}, atlas, table, error)) {
    DebugStream() << "Font: " << error;
    return false;
  }
  const std::vector<uint8_t> map = table.Write();
  // The game folder first, as the cache has always lived there; a read-only game folder sends
  // the cache to the user folder.
  for (CacheSite site : {CacheSite::Data, CacheSite::User}) {
    const bool game = site == CacheSite::Data;
    if (SaveCacheImage(loader, files, site, AtlasFileName(), atlas.GetPixelView()) &&
        files.SaveWholeFile(MapFileName(), map.data(), map.size(), game, false))
      return true;
  }
  DebugStream() << "Font: can't write the font cache " << AtlasFileName();
  return false;
}

SurfacePtr Font::MakeAtlasSurface(MemorySurface& decoded, Display& display, const std::wstring& name) const {
  const PixelView view = decoded.GetPixelView();
  // A texture the device cannot hold at this size goes through a HugeSurface built from the same
  // pixels.
  SurfacePtr surface = IsTextureSizeSupported(display, view.width, view.height)
                           ? display.CreateTextureFromView(view)
                           : SurfacePtr(new HugeSurface(view, display));
  if (surface) surface->SetName(name);
  return surface;
}

bool Font::LoadFontAtlas(FileSystem& files, Display& display, ImageLoader& loader, CacheSite site) {
  ByteBuffer bytes;
  MemorySurface decoded;
  if (!ReadCacheFile(files, site, AtlasFileName(), bytes) ||
      !loader.Load(decoded, bytes.data(), static_cast<int>(ContentSize(bytes)), 0)) {
    DebugStream() << "Font: can't load the font atlas " << AtlasFileName();
    return false;
  }
  atlas_ = MakeAtlasSurface(decoded, display, AtlasFileName());
  if (!atlas_) return false;
  // The outline atlas is optional: if it cannot be made, the font still loads with outlineAtlas_
  // left empty.
  if (outline_ >= 1.0f) MakeOutlineAtlas(files, display, loader, site, decoded);
  // Reset first, so a missing, unreadable or refused map leaves the default table while the load
  // still counts as a success.
  glyphs_ = FontGlyphTable{};
  FontGlyphTable table;
  if (ReadCacheFile(files, site, MapFileName(), bytes) && table.Read(bytes.data(), ContentSize(bytes))) {
    // The map comes from a file: values outside the atlas would send drawing out of range.
    if (table.FitsAtlas(decoded.GetWidth(), decoded.GetHeight())) {
      glyphs_ = table;
    } else {
      DebugStream() << "Font: refused the glyph map " << MapFileName() << ": a glyph lies outside the "
                    << decoded.GetWidth() << " x " << decoded.GetHeight() << " atlas";
    }
  }
  return true;
}

void Font::MakeOutlineAtlas(FileSystem& files, Display& display, ImageLoader& loader, CacheSite site,
                            MemorySurface& decoded) {
  ByteBuffer bytes;
  MemorySurface outline;
  // A data-site font may have had its outline saved to the user folder, so that folder is tried as
  // a second source.
  const bool read = ReadCacheFile(files, site, OutlineFileName(), bytes) ||
                    (site == CacheSite::Data && ReadCacheFile(files, CacheSite::User, OutlineFileName(), bytes));
  if (read && loader.Load(outline, bytes.data(), static_cast<int>(ContentSize(bytes)), 0)) {
    outlineAtlas_ = MakeAtlasSurface(outline, display, OutlineFileName());
    return;
  }
  const PixelView source = decoded.GetPixelView();
  // The target has the atlas's size and format, so the filter can work on matching pixel layouts.
  SurfacePtr target = IsTextureSizeSupported(display, source.width, source.height)
                          ? display.CreateTexture(source.width, source.height, source.format)
                          : SurfacePtr(new HugeSurface(source.width, source.height, source.bytesPerPixel,
                                                       source.format, display));
  if (!target) return;
  target->SetName(AtlasFileName() + L" outline");
  const PixelView view = LockPixelView(*target, nullptr, true, true);
  if (view.bits) {
    // Cleared row by row through the pitch, since a locked row may be wider than width times bytes
    // per pixel.
    for (int y = 0; y < view.height; ++y)
      std::memset(view.bits + static_cast<std::ptrdiff_t>(y) * view.pitch, 0,
                  static_cast<size_t>(view.width) * view.bytesPerPixel);
    ApplyOutlineFilter(source, view, Color(255, 255, 255, 255), outline_);
    // Saved to the cache site, with the user folder as fallback for a data site; a failed save is
    // only logged and the drawn atlas is still used.
    if (!SaveCacheImage(loader, files, site, OutlineFileName(), view) &&
        !(site == CacheSite::Data && SaveCacheImage(loader, files, CacheSite::User, OutlineFileName(), view)))
      DebugStream() << "Font: can't write the outline atlas " << OutlineFileName();
  }
  target->Unlock();
  outlineAtlas_ = target;
}

}  // namespace zs
