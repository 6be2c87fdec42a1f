// The player's options: a fixed table of 17 option names kept in section "main" of one
// settings file ("options.cfg").
#pragma once

#include <memory>
#include <string>

#include "shell/files/DamagedFileGuard.h"
#include "shell/settings/ConfigSection.h"

namespace zs {

class FileSystem;

class OptionList {
 public:
  static constexpr int kOptionCount = 17;

  explicit OptionList(FileSystem* fileSystem = nullptr);
  virtual ~OptionList();

  virtual const std::wstring& GetPath() const;
  virtual void SetPath(const std::wstring& path);
  // True when section "main" was read and holds at least one option. A player's copy with
  // content but no such section is damaged: it is kept aside before anything may save over it.
  virtual bool Load();
  // Only after a Load; true when the file was written. False, writing nothing, while a damaged
  // copy could not be kept aside.
  virtual bool Save();
  // Empty when the option is absent, unknown, or nothing is loaded.
  virtual std::wstring GetValueByName(const std::wstring& name) const;
  virtual std::wstring GetValue(int index) const;
  virtual void SetValueByName(const std::wstring& name, const std::wstring& value);
  virtual void SetValue(int index, const std::wstring& value);

  // The option's name, or null outside 0..16; the index of a name, or -1.
  static const wchar_t* GetOptionName(int index);
  static int FindOption(const std::wstring& name);

 private:
  std::wstring path;
  std::unique_ptr<ConfigSection> section;
  FileSystem* fileSystem;
  DamagedFileGuard damage;
};

}  // namespace zs
