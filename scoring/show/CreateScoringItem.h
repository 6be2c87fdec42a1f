// The scoring show's step of the game's item factory: the show's classes by their exact type
// names, so that its screens can be built from XML.
#pragma once

#include <string>

namespace zs {
class Item;
class XmlData;
}  // namespace zs

// A new item of the named class, or null for a name the show does not know. The XML node is not
// read: the caller applies its properties.
zs::Item* CreateScoringItem(const std::wstring& type, zs::XmlData* xml);
