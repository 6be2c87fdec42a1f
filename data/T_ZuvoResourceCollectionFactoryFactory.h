// The factory of a basic list: one T from the attribute "value" of every child element (whatever
// its tag), held as a shared pointer to the vector. Children without "value" are skipped, except
// in a text list, where they add the empty text.
#pragma once

#include <memory>
#include <vector>

#include "data/ValueAttribute.h"
#include "data/ZuvoResourceFactory.h"
#include "framework/resources/XmlData.h"

namespace Helpers {

template <class Vector>
class T_ZuvoResourceCollectionFactoryFactory;

template <class T>
class T_ZuvoResourceCollectionFactoryFactory<std::vector<T>> : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override {
    auto list = std::make_shared<std::vector<T>>();
    std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(std::wstring()));
    for (; child; child.reset(element.CreateFromNextChild())) {
      T value{};
      if (GetValueAttribute(*child, L"value", value, T{})) list->push_back(value);
    }
    return std::make_shared<ZuvoResource>(std::shared_ptr<std::vector<T>>(std::move(list)));
  }
};

}  // namespace Helpers
