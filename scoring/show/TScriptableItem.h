// An item of any kind that runs the script its XML names under "script" as soon as its
// properties are applied: the show's small script-driven animations ("SimpleAnimation").
#pragma once

#include <string>

namespace Helpers {

template <class T>
class TScriptableItem : public T {
 public:
  TScriptableItem() = default;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override {
    if (name != L"script") return T::SetProperty(name, value);
    this->RunScript(value, std::wstring());
    return true;
  }
};

}  // namespace Helpers
