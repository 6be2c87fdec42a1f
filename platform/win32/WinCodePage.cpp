#include "platform/win32/WinCodePage.h"

UINT GetACP() { return 1252; }
