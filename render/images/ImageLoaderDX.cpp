/*
 * Decodes images into memory surfaces along two paths. Data carrying a JPEG 2000 signature goes to
 * a codec loaded from a DLL at construction. Everything else goes to the Direct3D extension
 * library, which decodes into a scratch-pool texture that is then copied out. The codec's entry
 * points live in file globals that the constructor fills and the destructor clears, so every
 * loader instance shares them. Saving writes DDS through a scratch texture and hands any other
 * kind to the GDI loader.
 */
#include "render/images/ImageLoaderDX.h"

#include <cstring>

#include "platform/d3dx/D3DX.h"
#include "platform/d3dx/DecodedImage.h"
#include "platform/j2k/J2kCodec.h"
#include "platform/win32/WinModule.h"
#include "render/images/ImageLoaderGDI.h"
#include "render/pixels/DeviceFormat.h"
#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelOps.h"
#include "shell/system/DebugStream.h"

namespace zs {
namespace {

// Set once by the constructor, before any loader thread runs.
J2kOpenMemoryFn g_j2kOpen = nullptr;
J2kGetInfoExFn g_j2kInfo = nullptr;
J2kDecodeFn g_j2kDecode = nullptr;
J2kCloseFn g_j2kClose = nullptr;

// Pool value 3: textures the processor reads, which the device never draws.
constexpr D3DPOOL kScratchPool = static_cast<D3DPOOL>(3);

// Every image is offered to the JPEG 2000 codec first, whatever its name; only data that starts
// like a JP2 file or a raw codestream reaches it.
bool HasJpeg2000Signature(const uint8_t* bytes, int count) {
  static const uint8_t kJp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};
  return (count >= 12 && std::memcmp(bytes, kJp2, 12) == 0) || (count >= 4 && std::memcmp(bytes, kCodestream, 4) == 0);
}

}  // namespace

ImageLoaderDX::ImageLoaderDX() {
  j2kModule_ = LoadLibraryW(L"j2k-codec.dll");
  if (j2kModule_ == nullptr) return;
  // These are decorated stdcall exports, with the argument byte count after the "@". All four must
  // resolve, or the module is released and the JPEG 2000 path stays off.
  g_j2kOpen = reinterpret_cast<J2kOpenMemoryFn>(GetProcAddress(j2kModule_, "_J2K_OpenMemory@8"));
  g_j2kInfo = reinterpret_cast<J2kGetInfoExFn>(GetProcAddress(j2kModule_, "_J2K_GetInfoEx@8"));
  g_j2kDecode = reinterpret_cast<J2kDecodeFn>(GetProcAddress(j2kModule_, "_J2K_Decode@20"));
  g_j2kClose = reinterpret_cast<J2kCloseFn>(GetProcAddress(j2kModule_, "_J2K_Close@4"));
  if (!g_j2kOpen || !g_j2kInfo || !g_j2kDecode || !g_j2kClose) {
    DebugStream() << "ImageLoaderDX: j2k-codec.dll lacks its entry points";
    g_j2kOpen = nullptr;
    FreeLibrary(j2kModule_);
    j2kModule_ = nullptr;
  }
}

ImageLoaderDX::~ImageLoaderDX() {
  if (j2kModule_) {
    g_j2kOpen = nullptr;
    g_j2kInfo = nullptr;
    g_j2kDecode = nullptr;
    g_j2kClose = nullptr;
    FreeLibrary(j2kModule_);
  }
}

bool ImageLoaderDX::Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) {
  if (format == 0) format = A8R8G8B8;
  if (bytes == nullptr || count <= 0) return false;
  const int j2k = LoadJpeg2000(surface, bytes, count, format);
  // LoadJpeg2000 answers -1 when the data is not its own to decode (no codec, no signature, or the
  // codec will not open it), 0 when it took the data and failed, and 1 on success. Only -1 falls
  // through to the extension library, so a failed JPEG 2000 decode is not retried there.
  if (j2k >= 0) return j2k == 1;
  return LoadWithExtensionLibrary(surface, bytes, count, format);
}

int ImageLoaderDX::LoadJpeg2000(MemorySurface& surface, const uint8_t* bytes, int count, int format) {
  if (j2kModule_ == nullptr || g_j2kOpen == nullptr || !HasJpeg2000Signature(bytes, count)) return -1;
  void* handle = g_j2kOpen(bytes, count);
  if (handle == nullptr) return -1;
  bool ok = false;
  J2K_Info info{};
  g_j2kInfo(handle, &info);
  // Fields 1 and 2 of the codec's information are used as width and height; field 3 chooses the
  // greyscale format below.
  const int width = info.fields[1], height = info.fields[2];
  // The codec's sizes come from the file: bounded like every other decoder's.
  if (width > 0 && height > 0 &&
      d3dx::IsImageSizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) {
    int32_t pitch = 0, size = 0;
    uint8_t* buffer = nullptr;
    g_j2kDecode(handle, &buffer, &size, "", &pitch);
    // The bytes per pixel are inferred from the decoder's pitch: pitch 4000 for width 1000 gives
    // 4.
    const int bytesPerPixel = width > 0 ? pitch / width : 0;
    const int decodedFormat = info.fields[3] == 1 ? Grey : A8R8G8B8;
    // The decoder's sizes are checked against what its buffer holds before any pixel is read.
    const bool fits = pitch > 0 && bytesPerPixel >= (decodedFormat == Grey ? 1 : 4) && size > 0 &&
                      int64_t{pitch} * height <= size;
    // The surface is sized in the format asked for; the decoded buffer is then copied into it from
    // its own format.
    if (surface.Init(width, height, BytesPerPixel(format), format) && buffer && fits) {
      CopyPixels(PixelView(width, height, bytesPerPixel, pitch, decodedFormat, buffer), surface.GetPixelView());
      ok = true;
    }
  }
  g_j2kClose(handle);
  return ok ? 1 : 0;
}

bool ImageLoaderDX::LoadWithExtensionLibrary(MemorySurface& surface, const uint8_t* bytes, int count, int format) {
  IDirect3DTexture8* texture = nullptr;
  // Asks for one mip level in the device form of the requested format, in the scratch pool, so
  // that level can be locked for reading.
  const HRESULT hr = D3DXCreateTextureFromFileInMemoryEx(
      device_, bytes, static_cast<UINT>(count), D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, ToDeviceFormat(format), kScratchPool,
      D3DX_FILTER_LINEAR, D3DX_DEFAULT, 0, nullptr, nullptr, &texture);
  if (FAILED(hr) || texture == nullptr) {
    // A null device is reported only after the call fails, which tells that case apart from
    // undecodable data.
    if (device_ == nullptr) DebugStream() << "ImageLoaderDX: no device to decode images with";
    return false;
  }
  D3DSURFACE_DESC desc{};
  texture->GetLevelDesc(0, &desc);
  D3DLOCKED_RECT locked{};
  bool ok = false;
  MemorySurface decoded;
  // The locked pitch is passed through as given, so rows are read where the texture holds them
  // even when the pitch exceeds width times bytes per pixel.
  if (decoded.Init(static_cast<int>(desc.Width), static_cast<int>(desc.Height), BytesPerPixel(format), format) &&
      SUCCEEDED(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY)) && locked.pBits) {
    CopyPixelsSameFormat(PixelView(static_cast<int>(desc.Width), static_cast<int>(desc.Height), BytesPerPixel(format),
                                   locked.Pitch, format, locked.pBits),
                         decoded.GetPixelView());
    texture->UnlockRect(0);
    ok = true;
  }
  texture->Release();
  // The caller's surface changes only once the pixels are all there.
  if (ok) ok = surface.Init(decoded.GetWidth(), decoded.GetHeight(), BytesPerPixel(format), format);
  if (ok) CopyPixelsSameFormat(decoded.GetPixelView(), surface.GetPixelView());
  return ok;
}

bool ImageLoaderDX::Save(const std::wstring& fileName, int kind, const PixelView& view) {
  if (kind == kImageFileDds) return SaveDds(fileName, view);
  // Every kind other than DDS, PNG included, is written by a GDI loader made for this one call.
  ImageLoaderGDI gdi;
  return gdi.Save(fileName, kind, view);
}

bool ImageLoaderDX::SaveDds(const std::wstring& fileName, const PixelView& view) {
  IDirect3DTexture8* texture = nullptr;
  if (FAILED(D3DXCreateTexture(device_, static_cast<UINT>(view.width), static_cast<UINT>(view.height), 1, 0,
                               D3DFMT_A8R8G8B8, kScratchPool, &texture)) ||
      texture == nullptr)
    return false;
  D3DLOCKED_RECT locked{};
  bool ok = false;
  if (SUCCEEDED(texture->LockRect(0, &locked, nullptr, 0)) && locked.pBits) {
    // Only a 32-bit A8R8G8B8 view arrives: the same-format copy refuses any other.
    PixelView source = view;
    source.bytesPerPixel = 4;
    CopyPixelsSameFormat(source, PixelView(view.width, view.height, 4, locked.Pitch, A8R8G8B8, locked.pBits));
    texture->UnlockRect(0);
    // The format test short-circuits the save, so no DDS file is written for a view that is not
    // A8R8G8B8.
    ok = view.format == A8R8G8B8 && SUCCEEDED(D3DXSaveTextureToFileW(fileName.c_str(), D3DXIFF_DDS, texture, nullptr));
  }
  texture->Release();
  return ok;
}

}  // namespace zs
