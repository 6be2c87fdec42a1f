// The objects behind GDI handles. Handles are looked up in a registry, so a stale or foreign
// handle is refused instead of being followed.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/FontEngine.h"
#include "platform/gdi/Gdi.h"

namespace gdi {

struct GdiObject {
  virtual ~GdiObject() = default;
  bool stock = false;
};

struct FontObject : GdiObject {
  FontRequest request;
  std::shared_ptr<SizedFont> font;  // null when no face could be found
};

struct BitmapObject : GdiObject {
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  std::vector<uint8_t> bits;  // 32-bit B, G, R, X
  uint8_t* Row(int y) { return bits.data() + static_cast<size_t>(bottomUp ? height - 1 - y : y) * width * 4; }
};

struct DcObject : GdiObject {
  HGDIOBJ font = nullptr;    // null: the stock system font
  HGDIOBJ bitmap = nullptr;  // null: nothing to draw into
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT align = TA_LEFT | TA_TOP;
  int mapMode = MM_TEXT;
};

// Takes ownership and returns the handle value.
void* RegisterObject(std::unique_ptr<GdiObject> object);
// Null for a handle that is not a live object of that kind.
template <class T>
T* Lookup(const void* handle);
GdiObject* LookupAny(const void* handle);
bool DestroyObject(const void* handle);

template <class T>
T* Lookup(const void* handle) {
  return dynamic_cast<T*>(LookupAny(handle));
}

}  // namespace gdi
