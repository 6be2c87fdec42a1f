// The shell's special folders and nested folder creation. The common documents folder is
// $XDG_DATA_HOME, or ~/.local/share when that is not set.
#pragma once

#include "platform/win32/WinTypes.h"
#include "platform/win32/files/FileApi.h"

constexpr int CSIDL_COMMON_DOCUMENTS = 0x002e;

// path must hold MAX_PATH characters; only CSIDL_COMMON_DOCUMENTS is known.
BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int folder, BOOL create);
// Creates the folder with every missing parent; ERROR_SUCCESS, ERROR_ALREADY_EXISTS or the error.
int SHCreateDirectoryExW(HWND owner, LPCWSTR path, const SECURITY_ATTRIBUTES* security);
