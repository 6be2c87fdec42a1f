// What the minimal game shows until the real game exists: a backdrop and a badge decoded from the
// data archive, and a line of text drawn from a baked font atlas.
#pragma once

#include <memory>
#include <string>

#include "render/Font.h"
#include "render/Surface.h"

namespace zs {
class Display;
class FileSystem;
class ImageLoader;
}  // namespace zs

class DemoScene {
 public:
  // Each part that fails to load is logged and left out; the rest still shows.
  void Load(zs::ImageLoader& loader, zs::FileSystem& files, zs::Display& display);
  void Draw(zs::Display& display);

 private:
  void DrawText(zs::Display& display, const std::wstring& text, int y);

  zs::SurfacePtr backdrop_;
  zs::SurfacePtr badge_;
  std::unique_ptr<zs::Font> font_;
};
