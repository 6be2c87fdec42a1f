// OLE's start and end on a thread. Nothing here needs OLE's services: the calls only keep the
// shape of the code that brackets an outside library's work with them, and are counted so that
// tests can see each start matched by an end.
#pragma once

#include "platform/win32/WinTypes.h"

// S_OK; E_INVALIDARG when the reserved argument is not null (nothing is counted then).
HRESULT OleInitialize(LPVOID reserved);
void OleUninitialize();

namespace zs::win32 {
// Calls so far in the process: successful starts and ends.
int GetOleInitializeCount();
int GetOleUninitializeCount();
}  // namespace zs::win32
