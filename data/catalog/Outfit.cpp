/*
 * Implements the outfit's observable garments and its accessory list. Each setter calls Store,
 * which returns early on an unchanged value, then empties the garments the new value excludes,
 * then fires its own signal. A non-empty one-piece therefore first fires empty top and bottom
 * changes, and a non-empty top or bottom first fires an empty one-piece change. The copy
 * constructor and CopyFrom go through the same setters, so copying fires signals too.
 */
#include "data/catalog/Outfit.h"

#include <algorithm>

#include "shell/system/DebugStream.h"

// Base is default-built rather than copied from other; the new object's signals start with no
// slots.
Outfit::Outfit(const Outfit& other) : zs::Base() { CopyFrom(other); }

bool Outfit::Store(Property& property, const std::wstring& value, std::wstring& previous) {
  // An equal value leaves previous untouched and fires nothing, which also ends the chain of
  // clearing setters.
  if (property.value == value) return false;
  previous = property.value;
  property.value = value;
  return true;
}

void Outfit::Trace(const wchar_t* label, const std::wstring& newValue, const std::wstring& oldValue) {
  zs::DebugStream() << GetName() << label << " = " << newValue << "(was " << oldValue << ")";
}

void Outfit::TraceTop(const std::wstring& newValue, const std::wstring& oldValue) { Trace(L".Top", newValue, oldValue); }
boost::signals2::connection Outfit::ConnectTop(const Slot& slot) { return top_.changed.connect(slot); }
const std::wstring& Outfit::GetTop() const { return top_.value; }
void Outfit::ResetTop() { SetTop(std::wstring()); }

void Outfit::SetTop(const std::wstring& value) {
  std::wstring previous;
  if (!Store(top_, value, previous)) return;
  // Clearing the one-piece calls SetOnePiece with the empty text, which clears nothing back, so
  // the mutual calls stop after one step.
  if (!value.empty()) SetOnePiece(std::wstring());
  const std::wstring current = top_.value;  // a subscriber may set the property again
  top_.changed(current, previous);
}

void Outfit::TraceBottom(const std::wstring& newValue, const std::wstring& oldValue) {
  Trace(L".Bottom", newValue, oldValue);
}
boost::signals2::connection Outfit::ConnectBottom(const Slot& slot) { return bottom_.changed.connect(slot); }
const std::wstring& Outfit::GetBottom() const { return bottom_.value; }
void Outfit::ResetBottom() { SetBottom(std::wstring()); }

void Outfit::SetBottom(const std::wstring& value) {
  std::wstring previous;
  if (!Store(bottom_, value, previous)) return;
  if (!value.empty()) SetOnePiece(std::wstring());
  const std::wstring current = bottom_.value;
  bottom_.changed(current, previous);
}

void Outfit::TraceShoes(const std::wstring& newValue, const std::wstring& oldValue) {
  Trace(L".Shoes", newValue, oldValue);
}
boost::signals2::connection Outfit::ConnectShoes(const Slot& slot) { return shoes_.changed.connect(slot); }
const std::wstring& Outfit::GetShoes() const { return shoes_.value; }
void Outfit::ResetShoes() { SetShoes(std::wstring()); }

void Outfit::SetShoes(const std::wstring& value) {
  std::wstring previous;
  // Shoes exclude nothing, so only their own signal fires.
  if (!Store(shoes_, value, previous)) return;
  const std::wstring current = shoes_.value;
  shoes_.changed(current, previous);
}

void Outfit::TraceOnePiece(const std::wstring& newValue, const std::wstring& oldValue) {
  Trace(L".OnePiece", newValue, oldValue);
}
boost::signals2::connection Outfit::ConnectOnePiece(const Slot& slot) { return onePiece_.changed.connect(slot); }
const std::wstring& Outfit::GetOnePiece() const { return onePiece_.value; }
void Outfit::ResetOnePiece() { SetOnePiece(std::wstring()); }

void Outfit::SetOnePiece(const std::wstring& value) {
  std::wstring previous;
  if (!Store(onePiece_, value, previous)) return;
  // Top and bottom are emptied before the one-piece signal fires, so its subscribers already see
  // them empty.
  if (!value.empty()) {
    SetTop(std::wstring());
    SetBottom(std::wstring());
  }
  const std::wstring current = onePiece_.value;
  onePiece_.changed(current, previous);
}

void Outfit::CopyFrom(const Outfit& other) {
  // Copies first: setting a garment here may empty another before it is read when other is this.
  const std::wstring top = other.GetTop(), bottom = other.GetBottom(), shoes = other.GetShoes(),
                     onePiece = other.GetOnePiece();
  // Example: other wears only a one-piece; the empty top and bottom clear this outfit's, then
  // SetOnePiece stores the one-piece.
  SetTop(top);
  SetBottom(bottom);
  SetShoes(shoes);
  SetOnePiece(onePiece);
}

void Outfit::AddAccessory(const std::wstring& name) {
  // A linear search by exact text; the list keeps the order in which names were first added.
  if (name.empty() || std::find(accessories_.begin(), accessories_.end(), name) != accessories_.end()) return;
  accessories_.push_back(name);
}
