// Textures from image files in memory, image information, and saving surfaces to files.
#include <string>
#include <vector>

#include "platform/d3dx/D3DX.h"
#include "platform/d3dx/DecodedImage.h"
#include "platform/d3dx/DevicePixels.h"
#include "platform/win32/files/AtomicFile.h"

namespace {

// ImageFileFormat is the kind's number cast directly, so ImageFileKind must number its kinds as
// D3DXIMAGE_FILEFORMAT does. Format describes the file's storage, not the decoded ARGB pixels.
D3DXIMAGE_INFO InfoOf(const d3dx::DecodedImage& image) {
  D3DXIMAGE_INFO info{};
  info.Width = image.width;
  info.Height = image.height;
  info.Depth = 1;
  info.MipLevels = 1;
  info.Format = d3dx::DeviceFormatOf(image.stored);
  info.ResourceType = D3DRTYPE_TEXTURE;
  info.ImageFileFormat = static_cast<D3DXIMAGE_FILEFORMAT>(image.kind);
  return info;
}

bool Decode(LPCVOID data, UINT size, d3dx::DecodedImage& image) {
  std::string error;
  // Null data fails without decoding, and the decoder's error text is discarded.
  return data != nullptr && d3dx::DecodeImage(static_cast<const uint8_t*>(data), size, image, error);
}

// Only image.width × image.height pixels are written, which matches level 0 because the texture
// was created at the image's size.
HRESULT FillLevel0(IDirect3DTexture8* texture, const d3dx::DecodedImage& image, D3DFORMAT format, D3DCOLOR colorKey) {
  D3DLOCKED_RECT locked{};
  if (FAILED(texture->LockRect(0, &locked, nullptr, 0)) || locked.pBits == nullptr) return D3DERR_INVALIDCALL;
  const uint32_t bytes = d3dx::DeviceFormatBytes(format);
  for (uint32_t y = 0; y < image.height; ++y) {
    auto* row = static_cast<uint8_t*>(locked.pBits) + static_cast<ptrdiff_t>(locked.Pitch) * y;
    for (uint32_t x = 0; x < image.width; ++x) {
      uint32_t argb = image.pixels[size_t{y} * image.width + x];
      // The key is compared with the full ARGB value, alpha included, and matching pixels become
      // transparent black. Example: 0xFFFF00FF keys out only opaque magenta. A key of 0 turns
      // keying off.
      if (colorKey != 0 && argb == colorKey) argb = 0;
      d3dx::StorePixel(format, argb, row + size_t{x} * bytes);
    }
  }
  texture->UnlockRect(0);
  return D3D_OK;
}

}  // namespace

HRESULT D3DXGetImageInfoFromFileInMemory(LPCVOID data, UINT size, D3DXIMAGE_INFO* info) {
  d3dx::DecodedImage image;
  if (info == nullptr) return D3DERR_INVALIDCALL;
  if (!Decode(data, size, image)) return D3DXERR_INVALIDDATA;
  *info = InfoOf(image);
  return D3D_OK;
}

HRESULT D3DXCreateTexture(IDirect3DDevice8* device, UINT width, UINT height, UINT mipLevels, DWORD usage,
                          D3DFORMAT format, D3DPOOL pool, IDirect3DTexture8** texture) {
  if (device == nullptr || texture == nullptr) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  // Both D3DX_DEFAULT and 0 mean a single level here, since only level 0 is ever filled.
  if (mipLevels == D3DX_DEFAULT || mipLevels == 0) mipLevels = 1;
  return device->CreateTexture(width, height, mipLevels, usage, format, pool, texture);
}

HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice8* device, LPCVOID data, UINT size, UINT width,
                                            UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, DWORD, DWORD, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* sourceInfo, PALETTEENTRY*, IDirect3DTexture8** texture) {
  if (texture == nullptr) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  if (device == nullptr) return D3DERR_INVALIDCALL;
  d3dx::DecodedImage image;
  if (!Decode(data, size, image)) return D3DXERR_INVALIDDATA;
  const bool sameWidth = width == 0 || width == D3DX_DEFAULT || width == image.width;
  const bool sameHeight = height == 0 || height == D3DX_DEFAULT || height == image.height;
  if (!sameWidth || !sameHeight) return D3DERR_INVALIDCALL;  // no resampling here
  // An unknown format takes the file's own layout. Formats with no per-pixel byte size are
  // refused, because FillLevel0 stores whole pixels.
  if (format == D3DFMT_UNKNOWN) format = d3dx::DeviceFormatOf(image.stored);
  if (d3dx::DeviceFormatBytes(format) == 0) return D3DERR_WRONGTEXTUREFORMAT;
  IDirect3DTexture8* created = nullptr;
  HRESULT hr = D3DXCreateTexture(device, image.width, image.height, mipLevels, usage, format, pool, &created);
  if (FAILED(hr) || created == nullptr) return FAILED(hr) ? hr : D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc{};
  // The fill uses the format of the created level rather than the requested one.
  created->GetLevelDesc(0, &desc);
  hr = FillLevel0(created, image, desc.Format, colorKey);
  if (FAILED(hr)) {
    // Releasing on failure leaves *texture null, so the caller owns nothing after an error.
    created->Release();
    return hr;
  }
  if (sourceInfo) *sourceInfo = InfoOf(image);
  *texture = created;
  return D3D_OK;
}

namespace {

// Encodes locked pixels of a device format and writes the file.
HRESULT SaveLocked(LPCWSTR fileName, D3DXIMAGE_FILEFORMAT format, D3DFORMAT pixelFormat, uint32_t width,
                   uint32_t height, const D3DLOCKED_RECT& locked) {
  const uint32_t bytes = d3dx::DeviceFormatBytes(pixelFormat);
  std::vector<uint32_t> argb(size_t{width} * height);
  // Every pixel is first loaded into 32-bit ARGB, so both encoders get one layout with a pitch of
  // width × 4 bytes.
  for (uint32_t y = 0; y < height; ++y) {
    const auto* row = static_cast<const uint8_t*>(locked.pBits) + static_cast<ptrdiff_t>(locked.Pitch) * y;
    for (uint32_t x = 0; x < width; ++x) argb[size_t{y} * width + x] = d3dx::LoadPixel(pixelFormat, row + size_t{x} * bytes);
  }
  const auto* pixels = reinterpret_cast<const uint8_t*>(argb.data());
  std::vector<uint8_t> file;
  if (format == D3DXIFF_DDS) {
    file = d3dx::EncodeDds(width, height, pixels, static_cast<int32_t>(width * 4));
  } else if (!d3dx::EncodePng(width, height, pixels, static_cast<int32_t>(width * 4), file)) {
    return D3DERR_INVALIDCALL;
  }
  return !file.empty() && WriteFileAtomically(fileName, file) ? D3D_OK : E_FAIL;
}

bool CanSave(D3DXIMAGE_FILEFORMAT format, const D3DSURFACE_DESC& desc) {
  return (format == D3DXIFF_DDS || format == D3DXIFF_PNG) && d3dx::DeviceFormatBytes(desc.Format) != 0 &&
         d3dx::IsImageSizeAllowed(desc.Width, desc.Height);
}

}  // namespace

HRESULT D3DXSaveSurfaceToFileW(LPCWSTR fileName, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface8* surface,
                               const PALETTEENTRY*, const RECT* rect) {
  D3DSURFACE_DESC desc{};
  if (surface == nullptr || FAILED(surface->GetDesc(&desc)) || !CanSave(format, desc)) return D3DERR_INVALIDCALL;
  // The rectangle's right and bottom are exclusive. It must have positive size and lie inside the
  // surface.
  if (rect && (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
               static_cast<UINT>(rect->right) > desc.Width || static_cast<UINT>(rect->bottom) > desc.Height))
    return D3DERR_INVALIDCALL;
  D3DLOCKED_RECT locked{};
  // Locking only the rectangle makes pBits point at its top-left pixel, with rows Pitch bytes
  // apart.
  if (FAILED(surface->LockRect(&locked, rect, D3DLOCK_READONLY)) || locked.pBits == nullptr) return D3DERR_INVALIDCALL;
  const uint32_t width = rect ? static_cast<uint32_t>(rect->right - rect->left) : desc.Width;
  const uint32_t height = rect ? static_cast<uint32_t>(rect->bottom - rect->top) : desc.Height;
  const HRESULT hr = SaveLocked(fileName, format, desc.Format, width, height, locked);
  // The surface is unlocked whatever SaveLocked returned.
  surface->UnlockRect();
  return hr;
}

HRESULT D3DXSaveTextureToFileW(LPCWSTR fileName, D3DXIMAGE_FILEFORMAT format, IDirect3DBaseTexture8* base,
                               const PALETTEENTRY*) {
  // Only plain textures are accepted, and only level 0 is saved.
  if (base == nullptr || base->GetType() != D3DRTYPE_TEXTURE) return D3DERR_INVALIDCALL;
  auto* texture = static_cast<IDirect3DTexture8*>(base);
  D3DSURFACE_DESC desc{};
  if (FAILED(texture->GetLevelDesc(0, &desc)) || !CanSave(format, desc)) return D3DERR_INVALIDCALL;
  D3DLOCKED_RECT locked{};
  if (FAILED(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY)) || locked.pBits == nullptr)
    return D3DERR_INVALIDCALL;
  const HRESULT hr = SaveLocked(fileName, format, desc.Format, desc.Width, desc.Height, locked);
  texture->UnlockRect(0);
  return hr;
}
