// Screen items a test fixture builds by hand: each is named, shown under its parent and owned by
// it, so the parent's deletion takes it along.
#pragma once

#include <string>

#include "framework/Item.h"

namespace zs::test {

template <typename T>
T* AddOwnedChild(zs::Item* parent, const std::wstring& name) {
  auto* item = new T();
  item->SetName(name);
  parent->AddChild(item);
  parent->AddOwnedItem(item);
  return item;
}

}  // namespace zs::test
