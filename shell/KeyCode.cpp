/*
 * Maps system virtual keys to key codes through a table of runs, and keeps the process-wide
 * modifier bits in one atomic int. Key events update the bits on press and release. Lock keys flip
 * their bit on each press; other modifier keys set it on press and clear it on release.
 */
#include "shell/KeyCode.h"

#include <atomic>

namespace zs {

namespace {

// A run of consecutive virtual keys mapped to consecutive key codes, starting at firstKeyCode.
struct KeyRange {
  int firstVirtualKey;
  int lastVirtualKey;
  int firstKeyCode;
};

// Runs of virtual keys whose key codes follow each other.
constexpr KeyRange kRanges[] = {
    {8, 9, 8},       {13, 13, 13},    {19, 19, 19},    {27, 27, 27},    {32, 32, 32},
    {48, 57, 48},    {65, 90, 97},    {46, 46, 127},   {187, 187, 61},  {188, 190, 44},  {191, 191, 47},
    {220, 220, 92},  {226, 226, 60},  {192, 192, 323}, {110, 111, 266}, {106, 106, 268},
    {109, 109, 269}, {107, 107, 270}, {38, 38, 273},   {40, 40, 274},   {39, 39, 275},
    {37, 37, 276},   {45, 45, 277},   {36, 36, 278},   {35, 35, 279},   {33, 34, 280},
    {112, 126, 282}, {144, 144, 300}, {20, 20, 301},   {145, 145, 302}, {161, 161, 303},
    {160, 160, 304}, {16, 16, 304},   {163, 163, 305}, {162, 162, 306}, {17, 17, 306},
    {165, 165, 307}, {164, 164, 308}, {18, 18, 308},   {92, 92, 309},   {91, 91, 310},
    {44, 44, 316},   {93, 93, 319},
};

// The atomic read-modify-write calls return the old value, so each update and its reported result
// come from one step.
std::atomic<int> g_modifierBits{0};

int BitOf(int keyCode) {
  switch (keyCode) {
    case kKeyRightShift: return kModRightShift;
    case kKeyLeftShift: return kModLeftShift;
    case kKeyRightCtrl: return kModRightCtrl;
    case kKeyLeftCtrl: return kModLeftCtrl;
    case kKeyRightAlt: return kModRightAlt;
    case kKeyLeftAlt: return kModLeftAlt;
    case kKeyRightSuper: return kModRightSuper;
    case kKeyLeftSuper: return kModLeftSuper;
    case kKeyMode: return kModMode;
    default: return 0;
  }
}

}  // namespace

int KeyCodeFromVirtualKey(int virtualKey) {
  // The first run containing the key wins. For example, virtual key 116 falls in {112, 126, 282},
  // giving 282 + 4 = 286 (kKeyF5). Two runs may give one code, as 160 and 16 both give 304.
  for (const KeyRange& r : kRanges) {
    if (virtualKey >= r.firstVirtualKey && virtualKey <= r.lastVirtualKey) {
      return r.firstKeyCode + (virtualKey - r.firstVirtualKey);
    }
  }
  return kKeyNone;
}

int GetModifierBits() { return g_modifierBits.load(); }

int UpdateModifierBits(int keyCode, bool down) {
  if (keyCode == kKeyNumLock || keyCode == kKeyCapsLock) {
    if (!down) {
      return 0;  // lock keys toggle on the press; their release reports no modifiers
    }
    int bit = keyCode == kKeyNumLock ? kModNumLock : kModCapsLock;
    // fetch_xor returns the old bits, and xor with bit gives the new ones. From 0, a caps-lock
    // press stores and returns 0x2000, and the next press returns 0.
    return g_modifierBits.fetch_xor(bit) ^ bit;
  }
  int bit = BitOf(keyCode);
  if (bit == 0) {
    // A key that is not a modifier reports the current bits unchanged.
    return g_modifierBits.load();
  }
  // For example, with 0x80 held, a left-shift press returns 0x81, and its release returns 0x80.
  return down ? (g_modifierBits.fetch_or(bit) | bit) : (g_modifierBits.fetch_and(~bit) & ~bit);
}

}  // namespace zs
