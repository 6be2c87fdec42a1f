/*
 * Maps the fixed option table onto a ConfigSection of the options file: each index names a key in
 * section "main", and Get and Set go through that section once Load has created it. A
 * DamagedFileGuard, reset and possibly set by Load, decides whether Save may write.
 */
#include "shell/settings/OptionList.h"

#include <algorithm>

#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

// An option's position here is the index that GetValue and SetValue use.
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
  return index >= 0 && index < kOptionCount ? kOptionNames[index] : nullptr;
}

// An exact, case-sensitive match; -1 makes GetValue return empty and SetValue do nothing.
int OptionList::FindOption(const std::wstring& name) {
  for (int i = 0; i < kOptionCount; ++i) {
    if (name == kOptionNames[i]) return i;
  }
  return -1;
}

bool OptionList::Load() {
  // Each Load starts the guard afresh before anything is read.
  damage.Clear();
  if (path.empty()) return false;
  // Replaces any earlier section, and Save and the accessors use this one even when the load below
  // fails.
  section = std::make_unique<ConfigSection>(path, fileSystem, ConfigOwner::kPlayer);
  if (section->Load(L"main") && section->CountKeys() > 0) return true;
  // The game always writes its options under "main": a player's copy with text but no options
  // there did not come from it whole.
  FileSystem* files = fileSystem != nullptr ? fileSystem : FileSystem::GetDefault();
  ByteBuffer bytes;
  const auto blank = [](uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // The read buffer ends in an extra 0 of its own.
  if (files != nullptr && files->ReadUserFile(bytes, path, true) && !bytes.empty() &&
      !std::all_of(bytes.begin(), bytes.end() - 1, blank))
    damage.KeepAside(*files, path, bytes, "no options in section main");
  return false;
}

bool OptionList::Save() {
  if (section == nullptr) return false;
  if (!damage.MaySave()) {
    DebugStream() << "not saving options over their damaged copy: '" << path << "'";
    return false;
  }
  return section->Save();
}

std::wstring OptionList::GetValue(int index) const {
  const wchar_t* name = GetOptionName(index);
  // Before any Load the section is null, so every option reads empty.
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
