// The extension library's font object: draws wide text at a point in a colour through the
// device, from a GDI font (used by the display's statistics overlay).
#pragma once

#include "platform/d3d8/D3D8.h"

constexpr DWORD DT_TOP = 0x0;
constexpr DWORD DT_LEFT = 0x0;
constexpr DWORD DT_SINGLELINE = 0x20;
constexpr DWORD DT_NOCLIP = 0x100;
constexpr DWORD DT_CALCRECT = 0x400;

struct ID3DXFont {
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual HRESULT GetDevice(IDirect3DDevice8** device) = 0;
  virtual HRESULT Begin() = 0;
  // Lines split at "\n" (count -1: up to the terminator), drawn from the rectangle's top-left
  // corner; with DT_CALCRECT only the rectangle is computed. Returns the text height.
  virtual INT DrawTextW(LPCWSTR text, INT count, RECT* rect, DWORD format, D3DCOLOR color) = 0;
  virtual HRESULT End() = 0;
  virtual HRESULT OnLostDevice() = 0;
  virtual HRESULT OnResetDevice() = 0;

 protected:
  ~ID3DXFont() = default;
};
using LPD3DXFONT = ID3DXFont*;

// Takes a copy of the GDI font's description: the caller may delete the font afterwards.
HRESULT D3DXCreateFont(IDirect3DDevice8* device, HFONT font, ID3DXFont** result);
