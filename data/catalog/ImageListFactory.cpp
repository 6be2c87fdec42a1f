/*
 * Reads each child's "src" attribute, in document order, into a shared list of wide texts and
 * wraps that list in a ZuvoResource.
 */
#include "data/catalog/ImageListFactory.h"

#include <string>
#include <vector>

#include "framework/resources/XmlData.h"

std::shared_ptr<ZuvoResource> ImageListFactory::Create(zs::XmlData& element) {
  auto list = std::make_shared<std::vector<std::wstring>>();
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
  // The loop ends when CreateFromNextChild yields null; reset frees each child before holding the
  // next.
  for (; child; child.reset(element.CreateFromNextChild())) {
    std::wstring source;
    child->GetString(L"src", source, std::wstring());
    list->push_back(source);
  }
  return std::make_shared<ZuvoResource>(std::shared_ptr<std::vector<std::wstring>>(std::move(list)));
}
