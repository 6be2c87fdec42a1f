/*
 * Draws text through a Direct3D device using GDI for the glyphs. A private memory DC holds a copy
 * of the font. Each distinct line is drawn once, white on black, into a 32-bit DIB section and
 * copied into a managed A8R8G8B8 texture whose alpha comes from that image. DrawTextW splits text
 * into lines and draws each cached texture as an alpha-blended quad tinted by the vertex colour.
 * Up to 16 lines stay cached, and OnLostDevice or destruction releases them. D3DXCreateFont hands
 * out the object with one reference, and the last Release frees the DC, font copy and device
 * reference.
 */
#include "platform/d3dx/D3DXFont.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

// The field order must match kTextFvf: pre-transformed position, diffuse colour, one texture
// coordinate pair.
struct TextVertex {
  float x, y, z, rhw;
  D3DCOLOR color;
  float u, v;
};
constexpr DWORD kTextFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// One rendered line kept as a texture, so a text drawn every frame is rasterised once.
struct CachedLine {
  // The exact text is the cache key. width and height are the texture's pixel size and the quad's
  // size.
  std::wstring text;
  IDirect3DTexture8* texture = nullptr;
  int width = 0;
  int height = 0;
};

class GdiBackedFont final : public ID3DXFont {
 public:
  // The object owns font (deleted in the destructor) and holds its own device reference. tmHeight
  // becomes the spacing between drawn lines.
  GdiBackedFont(IDirect3DDevice8* device, HFONT font) : device_(device), font_(font) {
    device_->AddRef();
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, font_);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    lineHeight_ = tm.tmHeight;
  }

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetDevice(IDirect3DDevice8** device) override {
    if (device == nullptr) return D3DERR_INVALIDCALL;
    device_->AddRef();
    *device = device_;
    return D3D_OK;
  }
  HRESULT Begin() override { return D3D_OK; }
  HRESULT End() override { return D3D_OK; }
  // Lost-device handling only drops the cache. Textures are rebuilt by the next draw that needs
  // them.
  HRESULT OnLostDevice() override {
    ClearCache();
    return D3D_OK;
  }
  HRESULT OnResetDevice() override { return D3D_OK; }

  INT DrawTextW(LPCWSTR text, INT count, RECT* rect, DWORD format, D3DCOLOR color) override {
    if (text == nullptr || rect == nullptr) return 0;
    const std::wstring all = count < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(count));
    // Starting with one empty line makes text without "\n" a single line, and "\r" is dropped.
    // Example: "a\r\nb\n" gives "a", "b" and "".
    std::vector<std::wstring> lines(1);
    for (wchar_t c : all) {
      if (c == L'\n') {
        lines.emplace_back();
      } else if (c != L'\r') {
        lines.back() += c;
      }
    }
    LONG width = 0;
    for (const std::wstring& line : lines) {
      SIZE size{};
      GetTextExtentPoint32W(dc_, line.c_str(), static_cast<int>(line.size()), &size);
      width = std::max(width, size.cx);
    }
    // Trailing empty lines still count toward the height.
    const INT height = lineHeight_ * static_cast<INT>(lines.size());
    // Only DT_CALCRECT is acted on. Other flags such as alignment or clipping have no effect, and
    // the rectangle grows from its top-left corner.
    if (format & DT_CALCRECT) {
      rect->right = rect->left + width;
      rect->bottom = rect->top + height;
      return height;
    }
    for (size_t i = 0; i < lines.size(); ++i)
      DrawLine(lines[i], static_cast<float>(rect->left), static_cast<float>(rect->top + lineHeight_ * static_cast<INT>(i)), color);
    return height;
  }

 private:
  // The destructor is private so that only Release, on the last reference, can delete the object.
  ~GdiBackedFont() {
    ClearCache();
    DeleteDC(dc_);
    DeleteObject(font_);
    device_->Release();
  }

  void ClearCache() {
    for (CachedLine& line : cache_)
      if (line.texture) line.texture->Release();
    cache_.clear();
  }

  const CachedLine* Rasterise(const std::wstring& text) {
    for (const CachedLine& line : cache_)
      if (line.text == text) return &line;
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    // Empty text has no extent and gives null, which DrawLine treats as nothing to draw.
    if (size.cx <= 0 || size.cy <= 0) return nullptr;
    BITMAPINFO info{};
    // A negative height makes a top-down DIB, so row 0 is the top line, as in the texture.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    HGDIOBJ old = SelectObject(dc_, bitmap);
    SetTextColor(dc_, RGB(255, 255, 255));
    SetBkColor(dc_, RGB(0, 0, 0));
    TextOutW(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
    CachedLine line{text, nullptr, size.cx, size.cy};
    if (SUCCEEDED(device_->CreateTexture(size.cx, size.cy, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &line.texture))) {
      D3DLOCKED_RECT locked{};
      if (SUCCEEDED(line.texture->LockRect(0, &locked, nullptr, 0))) {
        const auto* src = static_cast<const uint8_t*>(bits);
        for (LONG y = 0; y < size.cy; ++y) {
          auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + ptrdiff_t{locked.Pitch} * y);
          for (LONG x = 0; x < size.cx; ++x)
            row[x] = (uint32_t{src[(static_cast<size_t>(y) * size.cx + x) * 4]} << 24) | 0x00FFFFFFu;
        }
        line.texture->UnlockRect(0);
      }
    }
    SelectObject(dc_, old);
    DeleteObject(bitmap);
    if (line.texture == nullptr) return nullptr;
    // The front entry is the oldest because new lines are appended. The returned pointer stays
    // valid only until the next Rasterise changes the vector.
    if (cache_.size() >= 16) {
      cache_.front().texture->Release();
      cache_.erase(cache_.begin());
    }
    cache_.push_back(line);
    return &cache_.back();
  }

  // Draws one textured quad with alpha blending, leaving the device's states as they were.
  void DrawLine(const std::wstring& text, float x, float y, D3DCOLOR color) {
    const CachedLine* line = Rasterise(text);
    if (line == nullptr) return;
    // The −0.5 shift lines texel centres up with pixel centres for pre-transformed vertices.
    const float l = x - 0.5f, t = y - 0.5f, r = l + line->width, b = t + line->height;
    const TextVertex quad[4] = {{l, t, 0, 1, color, 0, 0}, {r, t, 0, 1, color, 1, 0}, {l, b, 0, 1, color, 0, 1},
                                {r, b, 0, 1, color, 1, 1}};
    struct Saved {
      D3DRENDERSTATETYPE state;
      DWORD value;
    } saved[] = {{D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_SRCBLEND, 0}, {D3DRS_DESTBLEND, 0}};
    for (Saved& s : saved) device_->GetRenderState(s.state, &s.value);
    struct SavedStage {
      D3DTEXTURESTAGESTATETYPE type;
      DWORD value;
    } stages[] = {{D3DTSS_COLOROP, 0}, {D3DTSS_COLORARG1, 0}, {D3DTSS_COLORARG2, 0},
                  {D3DTSS_ALPHAOP, 0}, {D3DTSS_ALPHAARG1, 0}, {D3DTSS_ALPHAARG2, 0}};
    for (SavedStage& s : stages) device_->GetTextureStageState(0, s.type, &s.value);
    IDirect3DBaseTexture8* oldTexture = nullptr;
    // GetTexture adds a reference to the old texture, which is dropped after it is set back.
    device_->GetTexture(0, &oldTexture);
    DWORD oldFvf = 0;
    device_->GetVertexShader(&oldFvf);

    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device_->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    device_->SetTexture(0, line->texture);
    device_->SetVertexShader(kTextFvf);
    device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(TextVertex));

    // Restoring everything that was saved keeps the caller's render and stage-0 states unchanged
    // by a draw.
    device_->SetVertexShader(oldFvf);
    device_->SetTexture(0, oldTexture);
    if (oldTexture) oldTexture->Release();
    for (const SavedStage& s : stages) device_->SetTextureStageState(0, s.type, s.value);
    for (const Saved& s : saved) device_->SetRenderState(s.state, s.value);
  }

  ULONG refs_ = 1;
  IDirect3DDevice8* device_;
  HFONT font_;
  HDC dc_ = nullptr;
  INT lineHeight_ = 0;
  std::vector<CachedLine> cache_;
};

}  // namespace

HRESULT D3DXCreateFont(IDirect3DDevice8* device, HFONT font, ID3DXFont** result) {
  if (result == nullptr) return D3DERR_INVALIDCALL;
  *result = nullptr;
  LOGFONTW description{};
  if (device == nullptr || GetObjectW(font, sizeof description, &description) == 0) return D3DERR_INVALIDCALL;
  HFONT copy = CreateFontIndirectW(&description);
  if (copy == nullptr) return D3DERR_INVALIDCALL;
  *result = new GdiBackedFont(device, copy);
  return D3D_OK;
}
