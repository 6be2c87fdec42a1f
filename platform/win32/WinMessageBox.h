// Message boxes: always logged and recorded (tests read the record), shown with SDL only when
// a real display exists, so a headless run never blocks on one.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

constexpr UINT MB_OK = 0x00000000u;
constexpr UINT MB_ICONERROR = 0x00000010u;
constexpr UINT MB_ICONHAND = MB_ICONERROR;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONWARNING = 0x00000030u;
constexpr UINT MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr UINT MB_ICONINFORMATION = 0x00000040u;
constexpr UINT MB_ICONMASK = 0x000000F0u;
constexpr int IDOK = 1;

// Only the OK button is offered (the program asks nothing else); the answer is IDOK.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

struct RecordedMessageBox {
  std::wstring text;
  std::wstring caption;
  UINT type;
};
std::vector<RecordedMessageBox> GetRecordedMessageBoxes();
void ClearRecordedMessageBoxes();
