// The observable properties of the show's actors: a value with a change signal (the engine's
// ObservableValue) plus the one trace line they all write. SHOW_PROPERTY declares a property's
// five operations (Trace, Connect, Get, Set, Reset) inside its class.
#pragma once

#include <cstdint>
#include <string>

#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/ObservableValue.h"

namespace showprop {

inline std::wstring ValueText(int32_t value) { return zs::IntToText(value); }
inline std::wstring ValueText(bool value) { return zs::BoolToText(value); }
inline std::wstring ValueText(double value) { return zs::FloatToText(value); }
inline std::wstring ValueText(const std::wstring& value) { return value; }

// "<owner>.<Property> = <new>(was <old>)".
template <class T>
void TraceLine(const std::wstring& owner, const wchar_t* property, const T& newValue, const T& oldValue) {
  zs::DebugStream() << owner << L"." << property << L" = " << ValueText(newValue) << L"(was " << ValueText(oldValue)
                    << L")";
}

}  // namespace showprop

// Inside a class deriving from zs::Base: the five virtual operations of property Name of type
// Type, stored in member (a zs::ObservableValue<Type>). Setting an equal value does nothing;
// Reset sets the type's empty value (0, false, ""), not the property's starting value.
#define SHOW_PROPERTY(Type, Name, member)                                                                  \
  virtual void Trace##Name(const Type& newValue, const Type& oldValue) {                                  \
    showprop::TraceLine(this->GetName(), L## #Name, newValue, oldValue);                                  \
  }                                                                                                        \
  virtual boost::signals2::connection Connect##Name(const zs::ObservableValue<Type>::Signal::slot_type& slot) { \
    return member.Connect(slot);                                                                           \
  }                                                                                                        \
  virtual const Type& Get##Name() const { return member.Get(); }                                          \
  virtual void Set##Name(const Type& value) { member.Set(value); }                                        \
  virtual void Reset##Name() { Set##Name(Type()); }
