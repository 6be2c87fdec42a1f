/*
 * Reads and writes the ten attribute texts by one-based position, ignoring positions outside 1 to
 * 10.
 */
#include "framework/resources/ResourceDef.h"

namespace zs {

// Position 3 reads attributes[2]; a miss returns one shared static empty text.
const std::wstring& ResourceDef::GetAttribute(int position) const {
  static const std::wstring kEmpty;
  if (position < 1 || position > static_cast<int>(attributes.size())) return kEmpty;
  return attributes[static_cast<size_t>(position - 1)];
}

void ResourceDef::SetAttribute(int position, const std::wstring& value) {
  if (position < 1 || position > static_cast<int>(attributes.size())) return;
  attributes[static_cast<size_t>(position - 1)] = value;
}

}  // namespace zs
