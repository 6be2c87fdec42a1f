// The Windows-shaped base types the game code is written against, sized for a 32-bit design
// running on 64-bit Linux: DWORD and LONG stay 32-bit, message parameters are pointer-sized.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using INT = int32_t;
using UINT = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using HRESULT = int32_t;
using WCHAR = wchar_t;
using CHAR = char;
using UINT_PTR = uintptr_t;
using INT_PTR = intptr_t;
using LONG_PTR = intptr_t;
using ULONG_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = uint16_t;

using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPDWORD = DWORD*;

static_assert(sizeof(DWORD) == 4 && sizeof(LONG) == 4, "DWORD and LONG are 32-bit, as stored files and Windows expect");
static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*),
              "message parameters carry pointers");

// Handles are opaque pointers to distinct incomplete types so they cannot be mixed up.
#define ZS_DECLARE_HANDLE(name) \
  struct name##__;              \
  using name = name##__*
// Each use declares an incomplete struct such as HWND__ and a pointer to it. HMODULE below is an
// alias of HINSTANCE, not a type of its own, and HANDLE and HGDIOBJ are plain void pointers.
ZS_DECLARE_HANDLE(HWND);
ZS_DECLARE_HANDLE(HINSTANCE);
ZS_DECLARE_HANDLE(HDC);
ZS_DECLARE_HANDLE(HFONT);
ZS_DECLARE_HANDLE(HBITMAP);
ZS_DECLARE_HANDLE(HGDIOBJ_);
ZS_DECLARE_HANDLE(HCURSOR);
ZS_DECLARE_HANDLE(HICON);
ZS_DECLARE_HANDLE(HMONITOR);
ZS_DECLARE_HANDLE(HMENU);
ZS_DECLARE_HANDLE(HBRUSH);
using HMODULE = HINSTANCE;
using HANDLE = void*;
using HGDIOBJ = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr int MAX_PATH = 260;
// The all-ones pointer, distinct from null; CreateFileW and FindFirstFileW return it on failure.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

struct POINT {
  LONG x;
  LONG y;
};
// Class and interface identifiers (GDI+ encoders and the like).
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
using CLSID = GUID;
// All 16 bytes must match field by field; GUIDs that differ only in the last Data4 byte compare
// unequal.
inline bool operator==(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
struct SIZE {
  LONG cx;
  LONG cy;
};

// Both views share storage. On a little-endian target LowPart is the low half of QuadPart: a
// QuadPart of 0x100000002 gives HighPart 1 and LowPart 2.
union LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  LONGLONG QuadPart;
};

// HRESULT values and tests.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
// Any negative value, meaning the top bit is set as in E_FAIL, is a failure; S_FALSE (1) counts as
// success.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Only the low 32 bits are read, though uintptr_t is 64-bit here; HIWORD of 0x12345678 is 0x1234.
constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(uintptr_t v) { return static_cast<BYTE>(v & 0xFF); }
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
// Example: MAKELPARAM(10, 20) is 0x0014000A.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }
// Signed coordinates packed in an LPARAM, as mouse messages carry them.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lp)))); }
// Each word goes through SHORT, so the sign comes back: with lp 0xFFFE0005, X is 5 and Y is -2. A
// point left of or above the window therefore stays negative.
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<int>(static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lp)))); }
