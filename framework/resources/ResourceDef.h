// One resource definition: what an id means (type, file, permanence and ten type-dependent
// attribute texts, numbered 1 to 10).
#pragma once

#include <array>
#include <string>

namespace zs {

class ResourceDef {
 public:
  // Position 1 to 10; any other position reads as an empty text and cannot be set.
  const std::wstring& GetAttribute(int position) const;
  void SetAttribute(int position, const std::wstring& value);

  std::wstring type;  // "IMAGE", "SOUND", "FONT" or "XML"
  std::wstring id;
  std::wstring file;
  std::wstring perm;  // read with TextToBool
  std::array<std::wstring, 10> attributes;
  // Set by a resource that found files of this definition missing: later loads fail without
  // looking for them again, until the definitions are read anew.
  bool filesMissing = false;
};

}  // namespace zs
