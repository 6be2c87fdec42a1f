/*
 * Loads a backdrop, a badge and a font through the given loader, file system and display, then
 * draws them each frame. Load must run before Draw. Draw skips any part that failed to load. Text
 * is drawn as textured triangles built from the font's glyph layout, with the outline atlas pass
 * before the glyph pass.
 */
#include "app/DemoScene.h"

#include <vector>

#include "render/Display.h"
#include "render/HugeSurface.h"
#include "render/ImageLoader.h"
#include "render/MemorySurface.h"
#include "shell/DebugStream.h"
#include "shell/FileSystem.h"
#include "shell/Matrix4.h"

namespace {

// The demo data's face (a copy of Debian's DejaVu Sans put beside the game by the build).
const wchar_t* kDemoFontFile = L"fonts\\DejaVuSans.ttf";

// Returns null after logging when the file cannot be read, is under two bytes or fails to decode.
zs::SurfacePtr LoadImage(zs::ImageLoader& loader, zs::FileSystem& files, zs::Display& display,
                         const std::wstring& name) {
  zs::ByteBuffer bytes;
  zs::MemorySurface decoded;
  if (!files.ReadFile(bytes, name) || bytes.size() < 2 ||
      !loader.Load(decoded, bytes.data(), static_cast<int>(bytes.size() - 1), 0)) {
    zs::DebugStream() << "demo: can't load image " << name;
    return nullptr;
  }
  const zs::PixelView view = decoded.GetPixelView();
  // Images the display can take as one texture become one; larger ones become a HugeSurface built
  // from the same pixel view.
  if (zs::IsTextureSizeSupported(display, view.width, view.height)) return display.CreateTextureFromView(view);
  return zs::SurfacePtr(new zs::HugeSurface(view, display));
}

}  // namespace

void DemoScene::Load(zs::ImageLoader& loader, zs::FileSystem& files, zs::Display& display) {
  backdrop_ = LoadImage(loader, files, display, L"images/demo_backdrop.jpg");
  badge_ = LoadImage(loader, files, display, L"images/demo_badge.png");
  zs::FontDescription description;
  description.name = L"demo_text";
  description.file = kDemoFontFile;
  description.size = 28;
  description.outline = 2.0f;
  font_ = std::make_unique<zs::Font>(description);
  font_->LoadOrBake(loader, files, display);
  if (!font_->IsLoaded()) zs::DebugStream() << "demo: can't load the demo font";
}

void DemoScene::Draw(zs::Display& display) {
  // The transform, blend mode and colour are set before any drawing, so state left by earlier
  // drawing does not carry into the scene.
  display.SetTransform(zs::Matrix4::Identity());
  display.SetBlendMode(zs::kBlendAlpha);
  display.SetColor(255, 255, 255, 255);
  if (backdrop_) backdrop_->Draw(display, nullptr, zs::Rect(0, 0, display.GetWidth(), display.GetHeight()));
  if (badge_) {
    // Centred horizontally: on an 800-wide display a 200-wide badge starts at x = 300.
    const int x = (display.GetWidth() - badge_->GetWidth()) / 2;
    badge_->Draw(display, nullptr, zs::Rect(x, 160, badge_->GetWidth(), badge_->GetHeight()));
  }
  DrawText(display, L"Velas3 - images and fonts from data.zip", 340);
}

// Glyph quads from the atlas, centred on the line; the outline atlas first, under the glyphs.
void DemoScene::DrawText(zs::Display& display, const std::wstring& text, int y) {
  // Without a loaded font and its glyph atlas there is nothing to sample, so no text is drawn.
  if (!font_ || !font_->IsLoaded() || !font_->GetAtlas()) return;
  std::vector<zs::Rect> destinations, atlas;
  // Layout fills one destination rect (relative to the line's origin) and one atlas rect per
  // glyph, and returns the line's overall size, which centres it.
  const zs::Point size = font_->Layout(text, destinations, atlas);
  const int left = (display.GetWidth() - size.x) / 2;
  auto build = [&](zs::Surface& surface, bool outline, uint32_t color) {
    const float w = static_cast<float>(surface.GetWidth()), h = static_cast<float>(surface.GetHeight());
    std::vector<zs::Vertex> vertices;
    for (size_t i = 0; i < text.size() && i < destinations.size(); ++i) {
      zs::Rect src = atlas[i], dst = destinations[i];
      // Outline glyphs are larger than their plain glyphs. If the outline rect is 24 wide and the
      // glyph 20, e = 2, so the quad moves 2 left and up and grows to 24, keeping the outline
      // centred on the glyph.
      if (outline) {
        src = font_->GetGlyphRect(text[i]);
        const int e = (src.width - atlas[i].width) / 2;
        dst = zs::Rect(dst.x - e, dst.y - e, src.width, src.height);
      }
      const float x0 = static_cast<float>(left + dst.x), y0 = static_cast<float>(y + dst.y);
      const float x1 = x0 + static_cast<float>(dst.width), y1 = y0 + static_cast<float>(dst.height);
      // Texture coordinates are the atlas rect divided by the atlas size: x = 64 in a 256-wide
      // atlas gives u = 0.25.
      const float u0 = static_cast<float>(src.x) / w, v0 = static_cast<float>(src.y) / h;
      const float u1 = static_cast<float>(src.x + src.width) / w, v1 = static_cast<float>(src.y + src.height) / h;
      const zs::Vertex a{x0, y0, 0, color, u0, v0}, b{x1, y0, 0, color, u1, v0};
      const zs::Vertex c{x0, y1, 0, color, u0, v1}, d{x1, y1, 0, color, u1, v1};
      // Each glyph is two triangles, a-b-c and b-d-c, sharing the b-c diagonal.
      vertices.insert(vertices.end(), {a, b, c, b, d, c});
    }
    // Six vertices per glyph, so the triangle count is the vertex count over three.
    if (vertices.size() >= 3)
      display.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), static_cast<int>(vertices.size() / 3),
                            &surface);
  };
  // The outline pass runs first so the glyph pass lands on top of it.
  if (zs::SurfacePtr outline = font_->GetOutlineAtlas()) build(*outline, true, 0xC0200810u);
  build(*font_->GetAtlas(), false, 0xFFFFF0D0u);
}
