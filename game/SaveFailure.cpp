/*
 * Logs the failure, then shows a modal warning naming what was not saved; returns once the player
 * presses OK.
 */
#include "game/SaveFailure.h"

#include "platform/win32/WinMessageBox.h"
#include "shell/system/DebugStream.h"

void TellSaveFailed(const std::wstring& what) {
  zs::DebugStream() << L"save failed: " << what;
  const std::wstring text = L"Could not save " + what + L". The game goes on with what was saved before.";
  MessageBoxW(nullptr, text.c_str(), L"Save failed", MB_OK | MB_ICONWARNING);
}
