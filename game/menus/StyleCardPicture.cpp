/*
 * Builds style-card pictures and reads them back from disk. Generate copies a background cel into
 * a 32-bit memory surface and dresses a model in the sample item. It snapshots the model at a
 * scale set by gender and blends it in at an offset set by gender and clothing type. It then lays
 * an optional overlay on top, writes a PNG and returns a texture. Load reads a written PNG from
 * the game folder, or else the user folder, and turns it into a texture. Textures come from the
 * display when it supports their size, otherwise from a HugeSurface.
 */
#include "game/menus/StyleCardPicture.h"

#include <memory>

#include "data/catalog/ModelLooks.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "game/RunwayAccess.h"
#include "levels/styles/StyleRegistry.h"
#include "model/DressedModelActor.h"
#include "model/MakeDressedModelSnapshot.h"
#include "render/Display.h"
#include "render/images/ImageLoaderDX.h"
#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelOps.h"
#include "render/surfaces/HugeSurface.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/Application2.h"
#include "shell/ApplicationWin32.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileNames.h"
#include "shell/files/FileSystem.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/DebugStream.h"

namespace {

constexpr const wchar_t* kFolder = L"images/menus/style_card/generated/";
// The folders on the way to the pictures, each made in turn.
constexpr const wchar_t* kFolderSteps[] = {L"images", L"images/menus", L"images/menus/style_card",
                                           L"images/menus/style_card/generated"};
// The model is drawn smaller for a woman than for a man.
constexpr double kFemaleScale = 0.6;
constexpr double kMaleScale = 0.5;

// A 32-bit copy of cel 0 of an image resource, whatever its own format; false when it is missing.
bool CopyCel(const std::wstring& id, zs::MemorySurface& out) {
  // A missing resource manager, animation or cel all end in false before out is touched.
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::ResAnim* anim = resources ? resources->GetAnim(id) : nullptr;
  zs::SurfacePtr cel = anim ? anim->GetCelSurface(0, 0) : zs::SurfacePtr();
  if (!cel) return false;
  if (!out.Init(cel->GetWidth(), cel->GetHeight(), 4, zs::A8R8G8B8)) return false;
  const zs::PixelView source = zs::LockPixelView(*cel, nullptr, true, false);
  const bool locked = source.bits != nullptr;
  if (locked) zs::CopyPixels(source, out.GetPixelView());
  // The cel is unlocked whether or not the lock gave bits; the result is judged afterwards.
  cel->Unlock();
  return locked && out.GetPixelView().bits != nullptr;
}

// Does the same as CopyCel, but for a surface already held.
bool CopySurface(zs::Surface& surface, zs::MemorySurface& out) {
  if (!out.Init(surface.GetWidth(), surface.GetHeight(), 4, zs::A8R8G8B8)) return false;
  const zs::PixelView source = zs::LockPixelView(surface, nullptr, true, false);
  const bool locked = source.bits != nullptr;
  if (locked) zs::CopyPixels(source, out.GetPixelView());
  surface.Unlock();
  return locked && out.GetPixelView().bits != nullptr;
}

// A display texture when the display takes the size, else a surface made of several.
zs::SurfacePtr MakeTexture(const zs::PixelView& view, const std::wstring& name) {
  zs::Display* display = zs::GetApplication()->GetDisplay();
  // With no display no texture can be made, so the caller gets null.
  if (!display) return zs::SurfacePtr();
  zs::SurfacePtr surface = zs::IsTextureSizeSupported(*display, view.width, view.height)
                               ? display->CreateTextureFromView(view)
                               : zs::SurfacePtr(new zs::HugeSurface(view, *display));
  if (surface) surface->SetName(name);
  return surface;
}

// The game folder first; a read-only game folder sends the picture to the user folder. A
// picture that cannot be written is made again by the next run.
void Save(const std::wstring& file, const zs::PixelView& view) {
  zs::ApplicationWin32* application = zs::GetApplication();
  zs::FileSystem& files = *application->GetFileSystem();
  // For each location, every folder step is created first; the && stops at the first failed step,
  // which skips that location.
  for (bool game : {true, false}) {
    bool folders = true;
    for (const wchar_t* step : kFolderSteps) folders = folders && files.CreateDirectory(step, game);
    if (!folders) continue;
    if (application->GetImageLoader()->SaveInFolder(files, game, file, zs::kImageFilePng, view)) return;
  }
  zs::DebugStream() << L"style card: could not write " << file;
}

std::wstring PickModelDescription(const istring& gender) {
  // A running runway mode chooses the model; otherwise one is picked at random for the gender.
  if (RunwayAccess* runway = GetRunwayMode()) return runway->PickModelDescription(gender);
  return PickRandomModelDescription(gender);
}

}  // namespace

// Rows are 0 for female and 1 for male; columns are clothing types 1 to 4, and column 0 is never
// returned. For example, male type 3 gives (0, 200), and anything outside the ranges gives (0, 0).
zs::Point StyleCardPicture::ModelOffset(int genderRow, int clothingType) {
  static const zs::Point kOffsets[2][5] = {
      {{0, 0}, {20, 50}, {20, 120}, {30, 250}, {20, 45}},
      {{0, 0}, {5, 40}, {5, 110}, {0, 200}, {5, 45}},
  };
  if (genderRow < 0 || genderRow > 1 || clothingType < 1 || clothingType > 4) return zs::Point(0, 0);
  return kOffsets[genderRow][clothingType];
}

// Any gender other than "male", ignoring case and including an empty one, falls into row 0.
int StyleCardPicture::GenderRow(const istring& gender) { return IStringEqualsNoCase(gender, L"male") ? 1 : 0; }

std::wstring StyleCardPicture::FileName(const std::wstring& style, int k) {
  return kFolder + zs::EscapeFileName(style) + L"_" + std::to_wstring(k) + L".png";
}

// Card pixel (x, y) takes snapshot pixel (x + offset.x, y + offset.y), and card pixels that map
// outside the snapshot are left alone. With a = 128, s = 200 and d = 100: (25600 + 12700) / 256 =
// 149.
void StyleCardPicture::ComposeModel(const zs::PixelView& card, const zs::PixelView& snapshot, zs::Point offset) {
  // Both views must be 32-bit and locked; otherwise the card is left unchanged.
  if (!card.bits || !snapshot.bits || card.bytesPerPixel != 4 || snapshot.bytesPerPixel != 4) return;
  for (int y = 0; y < card.height; ++y) {
    const int sy = y + offset.y;
    if (sy < 0 || sy >= snapshot.height) continue;
    uint8_t* row = card.bits + static_cast<std::ptrdiff_t>(y) * card.pitch;
    const uint8_t* from = snapshot.bits + static_cast<std::ptrdiff_t>(sy) * snapshot.pitch;
    for (int x = 0; x < card.width; ++x) {
      const int sx = x + offset.x;
      if (sx < 0 || sx >= snapshot.width) continue;
      uint8_t* d = row + x * 4;
      const uint8_t* s = from + sx * 4;
      const int a = s[3];
      // Blue, green and red; the card keeps its own alpha.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 256);
    }
  }
}

zs::SurfacePtr StyleCardPicture::Load(const std::wstring& file) {
  zs::ApplicationWin32* application = zs::GetApplication();
  zs::FileSystem& files = *application->GetFileSystem();
  zs::ByteBuffer bytes;
  // The game folder is tried first, then the user folder; if neither read works, null is returned.
  if (!files.ReadFile(bytes, file) && !files.ReadUserFile(bytes, file, false)) return zs::SurfacePtr();
  zs::MemorySurface decoded;
  // A read gives one byte more than the file holds.
  if (bytes.size() < 2 ||
      !application->GetImageLoader()->Load(decoded, bytes.data(), static_cast<int>(bytes.size() - 1), 0)) {
    zs::DebugStream() << L"style card: could not read " << file << L"; it is made again";
    return zs::SurfacePtr();
  }
  return MakeTexture(decoded.GetPixelView(), file);
}

// Steps run in order: background, dressed model, snapshot, compose, overlay, save, texture. Only a
// missing background stops the process, and then nothing is written.
zs::SurfacePtr StyleCardPicture::Generate(const std::wstring& item, int clothingType, const istring& gender,
                                          const std::wstring& background, const std::wstring& overlay,
                                          const std::wstring& file) {
  zs::MemorySurface card;
  if (!CopyCel(background, card)) {
    zs::DebugStream() << L"style card: no background " << background;
    return zs::SurfacePtr();
  }
  const int row = GenderRow(gender);
  auto model = std::make_unique<DressedModelActor>();
  // The gender is remapped through its row, so any non-"male" value dresses a female model.
  model->SetModelDescription(PickModelDescription(istring(row == 1 ? L"male" : L"female")));
  model->PutOn(item);
  zs::SurfacePtr snapshot;
  MakeDressedModelSnapshot(snapshot, *model, row == 0 ? kFemaleScale : kMaleScale, 0.0, 1.0, 1.0);
  // Only the snapshot's pixels are needed after this point, so the model is released here.
  model.reset();
  zs::MemorySurface picture;
  // If the snapshot fails, the card keeps only its background and overlay, and it is still saved.
  if (snapshot && CopySurface(*snapshot, picture)) {
    ComposeModel(card.GetPixelView(), picture.GetPixelView(), ModelOffset(row, clothingType));
  }
  zs::MemorySurface gloss;
  if (CopyCel(overlay, gloss)) zs::BlendPixels(gloss.GetPixelView(), card.GetPixelView());
  // A failed save only logs a message; the texture is still made from the card in memory.
  Save(file, card.GetPixelView());
  return MakeTexture(card.GetPixelView(), file);
}
