/*
 * Loads an image resource from a definition. The file is decoded into memory, an optional alpha
 * image is merged in, and a placeholder stands in when decoding fails. The pixels then become a
 * display texture, the memory surface itself, or a HugeSurface, and are cut into cel surfaces that
 * view that one image. Load keeps a copy of the definition and the file's time in the game folder.
 * Reload uses them to decode again only after the file changes, copying pixels into the existing
 * image so the cels stay valid.
 */
#include "framework/resources/ResAnim.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "framework/TypeIds.h"
#include "framework/resources/AnimPlaceholder.h"
#include "framework/resources/ResourceDef.h"
#include "platform/win32/files/FileApi.h"
#include "render/Display.h"
#include "render/images/ImageLoader.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/CellSurface.h"
#include "render/surfaces/HugeSurface.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/Log.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// Decodes a file of the data into a memory surface of the format. False with a sized surface
// when the file announced its size but its pixels did not decode.
bool DecodeFile(ImageLoader* imageLoader, FileSystem* fileSystem, const std::wstring& file, int format,
                MemorySurface& surface) {
  // On these early failures the surface is left unsized, so the caller skips the fatal-error
  // report.
  if (imageLoader == nullptr || fileSystem == nullptr || file.empty()) return false;
  ByteBuffer bytes;
  // Because of that zero, a size of 1 means an empty file.
  if (!fileSystem->ReadFile(bytes, file) || bytes.size() <= 1) return false;
  // A read gives the bytes plus a terminating 0.
  return imageLoader->Load(surface, bytes.data(), static_cast<int>(bytes.size() - 1), format);
}

// The red channel of a format-3 or format-4 alpha image becomes the alpha of a 32-bit image
// whose alpha is its fourth byte.
void CopyAlphaFrom(MemorySurface& alpha, MemorySurface& image) {
  // A mismatched or non-32-bit alpha image is ignored, and the image keeps its own alpha.
  if (alpha.GetWidth() != image.GetWidth() || alpha.GetHeight() != image.GetHeight()) return;
  const int format = alpha.GetFormat();
  if (format != A8R8G8B8 && format != A8B8G8R8) return;
  if (image.GetFormat() != A8R8G8B8 && image.GetFormat() != A8B8G8R8) return;
  // In memory A8R8G8B8 is B, G, R, A, so red is byte 2; in A8B8G8R8 it is byte 0.
  const int sourceByte = format == A8R8G8B8 ? 2 : 0;
  const PixelView from = alpha.GetPixelView();
  const PixelView to = image.GetPixelView();
  if (from.bits == nullptr || to.bits == nullptr) return;
  for (int y = 0; y < to.height; ++y) {
    const uint8_t* s = from.bits + static_cast<ptrdiff_t>(y) * from.pitch;
    uint8_t* d = to.bits + static_cast<ptrdiff_t>(y) * to.pitch;
    // The source advances by its own pixel size, while the destination always advances by 4.
    for (int x = 0; x < to.width; ++x) d[x * 4 + 3] = s[x * from.bytesPerPixel + sourceByte];
  }
}

// The last-write time of the file in the game folder; zero when there is no such file (an
// image that lives only in the data archive).
FILETIME FileTimeInGameFolder(FileSystem* fileSystem, const std::wstring& file) {
  FILETIME time{};
  if (fileSystem == nullptr || file.empty()) return time;
  wchar_t folder[MAX_PATH] = {};
  fileSystem->GetGameFolder(folder, MAX_PATH);
  // The file name is appended straight to the game folder path.
  HANDLE handle = CreateFileW((std::wstring(folder) + file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return time;
  // A failed query also counts as zero, the same as a missing file.
  if (!GetFileTime(handle, nullptr, nullptr, &time)) time = FILETIME{};
  CloseHandle(handle);
  return time;
}

bool SameTime(const FILETIME& a, const FILETIME& b) {
  return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

}  // namespace

ResAnim::ResAnim() = default;

// An image resource is not a plain Res for type tests.
bool ResAnim::IsKindOf(int32_t typeId) const { return typeId == kTypeResAnim || typeId == kTypeBase; }

int ResAnim::FormatFromName(const std::wstring& name) {
  // An empty name gives FormatNone and lets the loader choose; any unrecognised name, such as
  // "5551", falls back to A8R8G8B8.
  if (name.empty()) return FormatNone;
  if (name == L"8888") return A8R8G8B8;
  if (name == L"888") return R8G8B8;
  if (name == L"565") return R5G6B5;
  if (name == L"4444") return A4R4G4B4;
  if (name == L"1555") return A1R5G5B5;
  return A8R8G8B8;
}

MemorySurfacePtr ResAnim::DecodeWithPlaceholder(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display,
                                                const ResourceDef& definition) {
  int format = FormatFromName(definition.GetAttribute(6));
  // The display may swap in a format it supports; FormatNone is passed on unchanged.
  if (display != nullptr && format != FormatNone) format = display->GetSupportedFormat(format);
  MemorySurfacePtr pixels(new MemorySurface);
  const bool decoded = DecodeFile(imageLoader, fileSystem, definition.file, format, *pixels);
  // A size with no decoded pixels means a damaged file rather than a missing one, so it is
  // reported as fatal.
  if (!decoded && pixels->GetWidth() > 0 && pixels->GetHeight() > 0) {
    wchar_t text[1024];
    std::swprintf(text, sizeof(text) / sizeof(text[0]),
                  L"can't load texture from file: '%ls'\nsomething is wrong!\nwidth:%d\nheight:%d",
                  definition.file.c_str(), pixels->GetWidth(), pixels->GetHeight());
    ShowFatalError(text);
  }
  if (decoded) {
    const std::wstring& alphaFile = definition.GetAttribute(3);
    MemorySurface alpha;
    // The alpha image is decoded in its own format, and CopyAlphaFrom accepts only the 32-bit
    // ones.
    if (!alphaFile.empty() && DecodeFile(imageLoader, fileSystem, alphaFile, FormatNone, alpha)) {
      CopyAlphaFrom(alpha, *pixels);
    }
    return pixels;
  }
  LogLine(L"ERROR: can't load or find animation:\nid: '" + definition.id + L"' path: '" + definition.file + L"'\n");
  // The placeholder keeps the load succeeding while showing on screen which file is missing.
  return MakeAnimPlaceholder(definition.id, definition.file);
}

SurfacePtr ResAnim::MakeSurface(Display* display, MemorySurface& pixels, const ResourceDef& definition) {
  const PixelView view = pixels.GetPixelView();
  if (view.bits == nullptr) return nullptr;
  // A non-zero attribute 5 forces a texture, whatever the size.
  if (WideCharsToInt(definition.GetAttribute(5).c_str()) != 0) {
    return display ? display->CreateTextureFromView(view) : nullptr;
  }
  // With "ram" the decoded memory surface itself becomes the image, and no display is needed.
  if (definition.GetAttribute(7) == L"ram") return SurfacePtr(&pixels);
  if (display == nullptr) return nullptr;
  if (IsTextureSizeSupported(*display, view.width, view.height)) return display->CreateTextureFromView(view);
  // Images larger than the display's texture limit go into a HugeSurface.
  return SurfacePtr(new HugeSurface(view, *display));
}

bool ResAnim::Load(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display, ResourceDef* definition) {
  if (definition == nullptr) return false;
  // A copy: the manager's definition may be removed while this image stays loaded.
  definition_ = *definition;
  MemorySurfacePtr pixels = DecodeWithPlaceholder(imageLoader, fileSystem, display, definition_);
  // Archive-only files get a zero time here.
  fileTime_ = FileTimeInGameFolder(fileSystem, definition_.file);
  crop_ = TextToRect(definition_.GetAttribute(8));
  SurfacePtr surface = pixels ? MakeSurface(display, *pixels, definition_) : nullptr;
  if (!surface) {
    LogLine(L"Could not load file " + definition_.file + L"\n");
    return false;
  }
  surface->SetName(definition_.id);
  // Attribute 5 also forces a single cel; otherwise attribute 1 gives the rows and attribute 2 the
  // columns.
  const bool oneCel = WideCharsToInt(definition_.GetAttribute(5).c_str()) != 0;
  const int loops = oneCel ? 1 : WideCharsToInt(definition_.GetAttribute(1).c_str());
  const int cels = oneCel ? 1 : WideCharsToInt(definition_.GetAttribute(2).c_str());
  SetImage(display, surface, cels, loops);
  SetId(definition_.id);
  SetPermanent(TextToBool(definition_.perm));
  return true;
}

bool ResAnim::SetImage(Display*, SurfacePtr surface, int32_t cels, int32_t loops) {
  celList_.clear();
  image_ = std::move(surface);
  if (!image_) {
    loops_ = cels_ = 0;
    return true;
  }
  // Every cel is at least one pixel: a grid finer than the image (or of no cels) has no meaning.
  const int width = image_->GetWidth();
  const int height = image_->GetHeight();
  // For example, cels of 0 becomes 1, and cels of 300 on a 256-wide image becomes 256.
  cels_ = std::clamp(cels, 1, std::max(1, width));
  loops_ = std::clamp(loops, 1, std::max(1, height));
  // A single cel is the image itself, with no cell wrapper.
  if (cels_ == 1 && loops_ == 1) {
    celList_.push_back(image_);
    return true;
  }
  // Integer division drops the remainder: 100 pixels in 3 cels gives 33 each, and the last pixel
  // column is never shown.
  const int celWidth = width / cels_;
  const int celHeight = height / loops_;
  celList_.reserve(static_cast<size_t>(cels_) * static_cast<size_t>(loops_));
  for (int row = 0; row < loops_; ++row) {
    for (int column = 0; column < cels_; ++column) {
      // Each cell views a region of image_, so later pixel changes to image_ show through every
      // cel.
      SurfacePtr cel(new CellSurface(image_.Get(), Rect(column * celWidth, row * celHeight, celWidth, celHeight)));
      cel->SetName(L"Cell from: " + image_->GetName());
      celList_.push_back(cel);
    }
  }
  return true;
}

void ResAnim::Reload(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display) {
  if (!image_) return;
  const FILETIME now = FileTimeInGameFolder(fileSystem, definition_.file);
  // Archive-only files read zero both times, so they are never reloaded.
  if (SameTime(now, fileTime_)) return;
  // The time is updated before decoding, so a failed or mismatched decode is not retried until the
  // file changes again.
  fileTime_ = now;
  MemorySurfacePtr pixels = DecodeWithPlaceholder(imageLoader, fileSystem, display, definition_);
  if (!pixels || pixels->GetWidth() != image_->GetWidth() || pixels->GetHeight() != image_->GetHeight() ||
      pixels->GetFormat() != image_->GetFormat()) {
    // On a mismatch the old pixels stay, because replacing the image would leave the cels viewing
    // the old one.
    return;
  }
  if (pixels.Get() == image_.Get()) return;
  // The copy is made in place under a lock, so existing cels show the new pixels.
  PixelView target = LockPixelView(*image_, nullptr, false, true);
  if (target.bits != nullptr) CopyPixelsSameFormat(pixels->GetPixelView(), target);
  image_->Unlock();
}

SurfacePtr ResAnim::GetCelSurface(int32_t loop, int32_t cel) const {
  const int64_t count = static_cast<int64_t>(celList_.size());
  if (count == 0) return nullptr;
  // With 4 cels per row and 8 in all, loop 1, cel 2 gives 6; loop -1, cel 0 gives -4, which the
  // next line wraps to 4.
  int64_t index = (static_cast<int64_t>(loop) * cels_ + cel) % count;
  if (index < 0) index += count;
  return celList_[static_cast<size_t>(index)];
}

void ResAnim::OnLoaded() {}

void ResAnim::SetColorTransform(const float*) {}

SurfacePtr ResAnim::GetImage() const { return image_; }

// Nothing is checked here: the counts must match the list, or GetCelSurface wraps by the list size
// while stepping rows by cels.
void ResAnim::SetCels(int32_t loops, int32_t cels, std::vector<SurfacePtr> celList, SurfacePtr image) {
  loops_ = loops;
  cels_ = cels;
  celList_ = std::move(celList);
  image_ = std::move(image);
}

}  // namespace zs
