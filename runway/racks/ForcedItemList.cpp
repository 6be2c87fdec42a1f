/*
 * Splits a constant's text into garment names and deals them like a deck. A copy of all the names
 * is shuffled and taken from its back one at a time. The copy is made again only when it is used
 * up. ForConstant keeps one list per constant name for the whole process.
 */
#include "runway/racks/ForcedItemList.h"

#include <map>
#include <memory>
#include <utility>

#include "data/RandomShuffle.h"
#include "data/TResourceHandle.h"
#include "data/ZuvoResourceRegistry.h"
#include "shell/system/TextConvert.h"

ForcedItemList::ForcedItemList(const std::wstring& text) : names_(zs::SplitText(text, L";,\t\n", false)) {}

std::wstring ForcedItemList::Next() {
  if (names_.empty()) return {};
  if (bag_.empty()) {
    // A fresh round starts only when every name of the last round has been handed out.
    bag_ = names_;
    RandomShuffle(bag_);
  }
  std::wstring name = std::move(bag_.back());
  bag_.pop_back();
  return name;
}

ForcedItemList* ForcedItemList::ForConstant(const istring& name) {
  // Keyed case-insensitively. An entry is made only for a defined constant.
  static std::map<istring, std::unique_ptr<ForcedItemList>, IStringLessOp> lists;
  const auto found = lists.find(name);
  if (found != lists.end()) return found->second.get();
  // An undefined constant is not cached, so a later call looks it up again.
  if (!GetResourceRegistry().FindResource(name)) return nullptr;
  // A constant of another type than text forces an empty list, as its text would be empty.
  const TResourceHandle<std::wstring> text{name};
  auto list = std::make_unique<ForcedItemList>(text ? *text : std::wstring());
  return lists.emplace(name, std::move(list)).first->second.get();
}
