// Key numbers carried by key events, the process-wide modifier bits, and the table from the
// system's virtual keys to key numbers.
#pragma once

namespace zs {

enum KeyCode : int {
  kKeyNone = 0,
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyPause = 19,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyDelete = 127,
  kKeyPadPeriod = 266,
  kKeyPadDivide = 267,
  kKeyPadMultiply = 268,
  kKeyPadMinus = 269,
  kKeyPadPlus = 270,
  kKeyUp = 273,
  kKeyDown = 274,
  kKeyRight = 275,
  kKeyLeft = 276,
  kKeyInsert = 277,
  kKeyHome = 278,
  kKeyEnd = 279,
  kKeyPageUp = 280,
  kKeyPageDown = 281,
  kKeyF1 = 282,
  kKeyF5 = 286,
  kKeyF15 = 296,
  kKeyNumLock = 300,
  kKeyCapsLock = 301,
  kKeyScrollLock = 302,
  kKeyRightShift = 303,
  kKeyLeftShift = 304,
  kKeyRightCtrl = 305,
  kKeyLeftCtrl = 306,
  kKeyRightAlt = 307,
  kKeyLeftAlt = 308,
  kKeyRightSuper = 309,
  kKeyLeftSuper = 310,
  kKeyMode = 313,
  kKeyPrint = 316,
  kKeyMenu = 319,
  kKeyBackquote = 323,
};

enum ModifierBits : int {
  kModLeftShift = 0x1,
  kModRightShift = 0x2,
  kModLeftCtrl = 0x40,
  kModRightCtrl = 0x80,
  kModLeftAlt = 0x100,
  kModRightAlt = 0x200,
  kModLeftSuper = 0x400,
  kModRightSuper = 0x800,
  kModNumLock = 0x1000,
  kModCapsLock = 0x2000,
  kModMode = 0x4000,
};

// 0 for a virtual key the game has no key for (such a key makes no key event).
int KeyCodeFromVirtualKey(int virtualKey);

// The process-wide modifier bits; they start at 0 and are never reset.
int GetModifierBits();
// Updates the bits for a key down or up and returns the value the event reports.
int UpdateModifierBits(int keyCode, bool down);

}  // namespace zs
