// The fonts behind GDI font handles: faces found by name among the added font files and through
// fontconfig, sized to GDI's cell height and rasterised with FreeType.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gdi {

struct FontRequest {
  std::wstring face;
  int height = 0;  // > 0 cell height, < 0 em height, 0 default
  int weight = 400;
  bool italic = false;
  bool underline = false;
};

// One face at one size. Safe to use from several threads: FreeType calls are serialised.
class SizedFont {
 public:
  // Null when no face at all can be found (not even a fallback).
  static std::shared_ptr<SizedFont> Create(const FontRequest& request);
  ~SizedFont();
  SizedFont(const SizedFont&) = delete;
  SizedFont& operator=(const SizedFont&) = delete;

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  int AverageWidth();
  // Advance of one character in whole pixels, as GDI's text extent counts it.
  int Advance(wchar_t c);
  // Coverage of one character drawn with its pen at (x, baseline); plot gets 1..255 values.
  void Render(wchar_t c, int x, int baseline, const std::function<void(int, int, uint8_t)>& plot);
  // The file the face came from (for tests and logs).
  const std::string& FilePath() const { return path_; }

 private:
  struct Impl;
  explicit SizedFont(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::string path_;
  int ascent_ = 0;
  int descent_ = 0;
};

// Font files added to the process (AddFontResourceW); returns the number of faces.
int AddFontFile(const std::string& path);
bool RemoveFontFile(const std::string& path);

}  // namespace gdi
