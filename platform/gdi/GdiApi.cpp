// Device contexts, DIB sections, fonts, stock objects and font resources.
#include <cstring>

#include "platform/gdi/GdiObjects.h"
#include "platform/win32/files/FileApi.h"

namespace {

// Registers the font object even when SizedFont::Create finds no face, so the handle stays usable
// and only its font pointer is null; stock fonts are later refused by DestroyObject.
HFONT MakeFont(const gdi::FontRequest& request, bool stock) {
  auto object = std::make_unique<gdi::FontObject>();
  object->request = request;
  object->font = gdi::SizedFont::Create(request);
  object->stock = stock;
  return static_cast<HFONT>(gdi::RegisterObject(std::move(object)));
}

}  // namespace

// The wide name is converted with NativePath before the font engine sees it; the result is the
// engine's face count, and 0 for a null name.
int AddFontResourceW(LPCWSTR fileName) {
  if (fileName == nullptr) return 0;
  return gdi::AddFontFile(zs::win32::NativePath(fileName));
}

BOOL RemoveFontResourceW(LPCWSTR fileName) {
  if (fileName == nullptr) return FALSE;
  return gdi::RemoveFontFile(zs::win32::NativePath(fileName)) ? TRUE : FALSE;
}

// Only height, weight, italic, underline and face reach the request; width, escapement,
// orientation, strike-out, character set, precisions, quality and pitch are ignored. FW_DONTCARE
// becomes FW_NORMAL, and a null face becomes an empty name.
HFONT CreateFontW(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, LPCWSTR faceName) {
  gdi::FontRequest request;
  request.face = faceName ? faceName : L"";
  request.height = height;
  request.weight = weight == FW_DONTCARE ? FW_NORMAL : weight;
  request.italic = italic != 0;
  request.underline = underline != 0;
  return MakeFont(request, false);
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (font == nullptr) return nullptr;
  // One element longer than lfFaceName, so the copy is terminated even when all 32 slots hold
  // characters.
  WCHAR face[LF_FACESIZE + 1] = {};
  for (int i = 0; i < LF_FACESIZE && font->lfFaceName[i]; ++i) face[i] = font->lfFaceName[i];
  return CreateFontW(font->lfHeight, font->lfWidth, font->lfEscapement, font->lfOrientation, font->lfWeight,
                     font->lfItalic, font->lfUnderline, font->lfStrikeOut, font->lfCharSet, font->lfOutPrecision,
                     font->lfClipPrecision, font->lfQuality, font->lfPitchAndFamily, face);
}

HGDIOBJ GetStockObject(int index) {
  // The system font: a bold sans face 16 pixels high, made once.
  if (index == SYSTEM_FONT || index == DEFAULT_GUI_FONT) {
    // Both statics are made on the first call for either index and marked stock, so DeleteObject
    // cannot destroy them.
    static HFONT system = MakeFont({L"DejaVu Sans", 16, FW_BOLD, false, false}, true);
    static HFONT gui = MakeFont({L"DejaVu Sans", -11, FW_NORMAL, false, false}, true);
    return index == SYSTEM_FONT ? system : gui;
  }
  return nullptr;
}

HDC CreateCompatibleDC(HDC) { return static_cast<HDC>(gdi::RegisterObject(std::make_unique<gdi::DcObject>())); }

BOOL DeleteDC(HDC dc) { return gdi::Lookup<gdi::DcObject>(dc) && gdi::DestroyObject(dc) ? TRUE : FALSE; }

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  // Cleared first so that every failure leaves the caller's pointer null.
  if (bits) *bits = nullptr;
  if (info == nullptr || usage != DIB_RGB_COLORS) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // Widened before negating, so a top-down height of the most negative LONG cannot overflow.
  const int64_t height = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
  if (h.biBitCount != 32 || h.biCompression != BI_RGB || h.biWidth <= 0 || height == 0) return nullptr;
  // At most 2^26 pixels (256 MiB at four bytes each): 8192 by 8192 passes, but 8193 by 8192 is
  // refused.
  if (int64_t{h.biWidth} * height > (int64_t{1} << 26)) return nullptr;
  auto object = std::make_unique<gdi::BitmapObject>();
  object->width = h.biWidth;
  object->height = static_cast<int>(height);
  object->bottomUp = h.biHeight > 0;
  object->bits.assign(static_cast<size_t>(object->width) * object->height * 4, 0);
  // Points into the object's own zero-filled vector, which the handle owns.
  if (bits) *bits = object->bits.data();
  return static_cast<HBITMAP>(gdi::RegisterObject(std::move(object)));
}

// Returns the previous object in the same slot. It returns null when the dc or object is not live,
// and HGDI_ERROR for kinds that cannot be selected, such as a device context. A dc with no font
// yet reports the stock system font as previous, matching DcObject's rule that null means that
// font.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  gdi::GdiObject* o = gdi::LookupAny(object);
  if (d == nullptr || o == nullptr) return nullptr;
  HGDIOBJ* slot = nullptr;
  if (dynamic_cast<gdi::FontObject*>(o)) slot = &d->font;
  if (dynamic_cast<gdi::BitmapObject*>(o)) slot = &d->bitmap;
  if (slot == nullptr) return HGDI_ERROR;
  HGDIOBJ previous = *slot ? *slot : (slot == &d->font ? GetStockObject(SYSTEM_FONT) : nullptr);
  *slot = object;
  return previous;
}

// Device contexts are refused here and must go through DeleteDC; DestroyObject also refuses stock
// objects and unknown handles.
BOOL DeleteObject(HGDIOBJ object) {
  if (gdi::Lookup<gdi::DcObject>(object)) return FALSE;
  return gdi::DestroyObject(object) ? TRUE : FALSE;
}

int SetMapMode(HDC dc, int mode) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  // Only MM_TEXT is accepted; a return of 0 reports failure.
  if (d == nullptr || mode != MM_TEXT) return 0;
  const int previous = d->mapMode;
  d->mapMode = mode;
  return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  if (d == nullptr) return CLR_INVALID;
  const COLORREF previous = d->textColor;
  d->textColor = color;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  if (d == nullptr) return CLR_INVALID;
  const COLORREF previous = d->bkColor;
  d->bkColor = color;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  if (d == nullptr || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
  const int previous = d->bkMode;
  d->bkMode = mode;
  return previous;
}

UINT SetTextAlign(HDC dc, UINT align) {
  auto* d = gdi::Lookup<gdi::DcObject>(dc);
  // All bits set reports an unknown dc.
  if (d == nullptr) return 0xFFFFFFFFu;
  const UINT previous = d->align;
  d->align = align;
  return previous;
}

// Does no work and always reports success.
BOOL GdiFlush() { return TRUE; }
