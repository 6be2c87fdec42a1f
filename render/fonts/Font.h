// The engine's text face: a glyph atlas for the characters 32 to 255 plus their rectangles,
// baked once from a TrueType file and cached as "fonts\<name>.png" and ".map", with an
// optional soft-outline atlas.
#pragma once

#include <string>
#include <vector>

#include "render/fonts/FontGlyphTable.h"
#include "render/surfaces/MemorySurface.h"
#include "render/surfaces/Surface.h"
#include "shell/files/ByteBuffer.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class Display;
class FileSystem;
class ImageLoader;

struct FontDescription {
  std::wstring name;  // the cache name
  std::wstring file;  // the TrueType file
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int size = 0;
  float outline = 0.0f;
};

class Font {
 public:
  explicit Font(const FontDescription& description);
  virtual ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  virtual int GetSize() const { return size_; }
  virtual int GetOffset() const { return 0; }
  virtual int GetHeight() const { return size_; }
  virtual int GetLineHeight() const { return size_; }
  virtual bool IsPending() const { return false; }
  virtual void Attach(void* owner) { (void)owner; }
  virtual void Detach() {}
  // Bakes the cache when there is none, then loads it.
  virtual void LoadOrBake(ImageLoader& loader, FileSystem& files, Display& display);
  // Lines split at "\n": (widest line's sum of glyph width + spacing, lines x size).
  virtual Point Measure(const std::wstring& text, int spacing) const;
  // Per character its destination and atlas rectangles; returns the size as Measure with 0.
  virtual Point Layout(const std::wstring& text, std::vector<Rect>& destinations, std::vector<Rect>& atlas) const;

  SurfacePtr GetAtlas() const { return atlas_; }
  SurfacePtr GetOutlineAtlas() const { return outlineAtlas_; }
  // Characters outside 32..255 give the space.
  const FontGlyph& GetGlyph(wchar_t c) const;
  // The glyph's rectangle in the outline atlas: grown by the whole outline width on each side.
  Rect GetGlyphRect(wchar_t c) const;
  bool IsLoaded() const { return loaded_; }
  const FontGlyphTable& GetGlyphTable() const { return glyphs_; }

  // Cache file names, with "/" separators.
  std::wstring AtlasFileName() const;
  std::wstring MapFileName() const;
  std::wstring OutlineFileName() const;

 private:
  enum class CacheSite { None, Data, User };
  CacheSite FindCache(FileSystem& files) const;
  bool Bake(ImageLoader& loader, FileSystem& files);
  bool ReadCacheFile(FileSystem& files, CacheSite site, const std::wstring& name, ByteBuffer& bytes) const;
  bool SaveCacheImage(ImageLoader& loader, FileSystem& files, CacheSite site, const std::wstring& name,
                      const PixelView& view) const;
  SurfacePtr MakeAtlasSurface(MemorySurface& decoded, Display& display, const std::wstring& name) const;
  bool LoadFontAtlas(FileSystem& files, Display& display, ImageLoader& loader, CacheSite site);
  void MakeOutlineAtlas(FileSystem& files, Display& display, ImageLoader& loader, CacheSite site,
                        MemorySurface& decoded);

  bool bold_;
  bool italic_;
  bool underline_;
  int size_;
  float outline_;
  std::wstring file_;
  std::wstring name_;
  FontGlyphTable glyphs_;
  SurfacePtr atlas_;
  SurfacePtr outlineAtlas_;
  bool loaded_ = false;
};

}  // namespace zs
