// Keeping names from players and data inside their folder: a check for relative names, and a
// reversible escape that makes any text a single safe file-name component.
#pragma once

#include <string>

namespace zs {

// True when name, taken relative to a folder, stays inside it: not absolute, no drive or
// stream ":", no control characters, and no ".." climbing above the folder.
bool IsContainedRelativeName(const std::wstring& name);
// True when the contained name is the folder itself (empty, or only "." and separators).
bool NamesTheFolderItself(const std::wstring& name);

// One path component for any text: separators, ":", "%", control characters and the other
// characters a file name cannot hold become "%" and two hexadecimal digits, and the names
// "." and ".." are escaped too. UnescapeFileName gives the text back.
std::wstring EscapeFileName(const std::wstring& text);
std::wstring UnescapeFileName(const std::wstring& name);

// A path as log lines show it: the folder and the name joined with "\" as the engine builds
// them, shown with the system's "/" throughout.
std::wstring PathForLog(std::wstring path);

}  // namespace zs
