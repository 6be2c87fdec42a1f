/*
 * Names the game's options by fixed index and keeps their values in a config section read from
 * path through the file system. Load reads the "main" section and replaces any earlier one. Values
 * are read and set by index or by name, and Save writes the section back. Before a Load, reads
 * give empty strings and writes are dropped.
 */
#include "shell/OptionList.h"

namespace zs {

namespace {

// The position of each name is its option index, and FindOption and GetOptionName both depend on
// this order.
constexpr const wchar_t* kOptionNames[OptionList::kOptionCount] = {
    L"musicVolume",  L"soundsVolume",    L"voiceVolume", L"musicMuted",       L"soundMuted",    L"voiceMuted",
    L"fullScreen",   L"highDetail",      L"scretchScreen", L"profanityFilter", L"appHeight",     L"appWidth",
    L"distributorName", L"productName", L"productShortName", L"productVersion", L"wideScreenSupport"};

}  // namespace

OptionList::OptionList(FileSystem* files) : fileSystem(files) {}

OptionList::~OptionList() = default;

const std::wstring& OptionList::GetPath() const { return path; }

void OptionList::SetPath(const std::wstring& newPath) { path = newPath; }

const wchar_t* OptionList::GetOptionName(int index) {
  // An index out of range gives nullptr, which turns the value calls into no-ops.
  return index >= 0 && index < kOptionCount ? kOptionNames[index] : nullptr;
}

int OptionList::FindOption(const std::wstring& name) {
  for (int i = 0; i < kOptionCount; ++i) {
    // Names must match exactly, case included. An unknown name gives -1, which GetOptionName
    // rejects.
    if (name == kOptionNames[i]) return i;
  }
  return -1;
}

bool OptionList::Load() {
  if (path.empty()) return false;
  // Each Load starts a new section, so unsaved changes in the old one are lost.
  section = std::make_unique<ConfigSection>(path, fileSystem);
  // A section that loads but holds no keys counts as a failure, although it is kept for later
  // sets.
  return section->Load(L"main") && section->CountKeys() > 0;
}

// False before any Load.
bool OptionList::Save() { return section != nullptr && section->Save(); }

std::wstring OptionList::GetValue(int index) const {
  const wchar_t* name = GetOptionName(index);
  if (name == nullptr || section == nullptr) return {};
  return section->GetString(name, L"");
}

std::wstring OptionList::GetValueByName(const std::wstring& name) const { return GetValue(FindOption(name)); }

void OptionList::SetValue(int index, const std::wstring& value) {
  const wchar_t* name = GetOptionName(index);
  if (name != nullptr && section != nullptr) section->SetString(name, value);
}

void OptionList::SetValueByName(const std::wstring& name, const std::wstring& value) {
  SetValue(FindOption(name), value);
}

}  // namespace zs
