// The walk every level reader makes: each child element in document order, comments and text
// skipped, each child's handle deleted after its visit.
#pragma once

#include <memory>
#include <string>

#include "framework/resources/XmlData.h"

template <class Visit>
void ForEachChildElement(zs::XmlData& element, Visit visit) {
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  for (; child; child.reset(element.CreateFromNextChild())) visit(*child);
}
